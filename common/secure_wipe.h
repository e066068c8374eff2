// Overwriting of secrets (keys, passwords, documents that hold them) before their memory is
// released or reused.
#pragma once

#include <cstddef>

// Clears memory that held keys or passwords so the compiler cannot drop the stores.
void WipeSecretBytes(void* bytes, size_t count);
