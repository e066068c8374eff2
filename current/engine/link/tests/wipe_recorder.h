// The link tests link this file's WipeSecretBytes in place of the common one (the linker takes
// the program's own definition before the library's): it wipes as the common one does and notes
// every range, so a test can tell whether a buffer that held a key was wiped after a given moment.
#pragma once

#include <cstddef>
#include <cstdint>

// Wipes noted so far; a moment to compare with.
uint64_t WipeCount();
// True when a wipe noted at or after `since` covered all `count` bytes at `address`.
bool WipedSince(uint64_t since, uintptr_t address, size_t count);
// Wipes noted at or after `since` of exactly `count` bytes that held `secret` when they were
// wiped.
int WipesHolding(uint64_t since, size_t count, const char* secret);
