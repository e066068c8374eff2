// The SHA-1 compression function, in a portable form and, where the processor has them,
// through the x86 SHA extensions. Internal to the digest module; exposed for its tests.
#pragma once

#include <cstdint>

// Compresses one block, given as 16 message words already in big-endian order, into state.
using Sha1CompressFn = void (*)(uint32_t state[5], const uint32_t words[16]);

void Sha1CompressPortable(uint32_t state[5], const uint32_t words[16]);

// True when this processor has the SHA extensions (and the SSE4.1 they are used with).
bool Sha1CpuHasShaExtensions();

// Only to be called when Sha1CpuHasShaExtensions() is true.
void Sha1CompressShaNi(uint32_t state[5], const uint32_t words[16]);

// The fastest compression this processor runs, chosen once.
Sha1CompressFn Sha1BestCompress();
