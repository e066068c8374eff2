// Overwriting of secrets (passwords, keys, documents that hold them) before their memory is
// released or reused.
#pragma once

#include <cstddef>

// Overwrites `size` bytes with zeros in a way the compiler may not drop.
void WipeBytes(void* data, size_t size);
