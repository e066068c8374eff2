// Copies of records that hold keys (profiles, key requests, the 802.1X arguments) are wiped
// when the scope that made them ends, on every way out of it.
#pragma once

#include "common/secure_wipe.h"

#include <cstddef>
#include <type_traits>

class WipeOnExit {
public:
    WipeOnExit(void* bytes, size_t count) : m_bytes(bytes), m_count(count) {}
    // A plain record; a container's own bytes are not its contents, so it is named by its data.
    template <typename T> explicit WipeOnExit(T& object) : WipeOnExit(&object, sizeof object) {
        static_assert(std::is_trivially_copyable_v<T>, "wipe a container through its data");
    }
    ~WipeOnExit() { WipeSecretBytes(m_bytes, m_count); }
    WipeOnExit(const WipeOnExit&) = delete;
    WipeOnExit& operator=(const WipeOnExit&) = delete;

private:
    void* m_bytes;
    size_t m_count;
};
