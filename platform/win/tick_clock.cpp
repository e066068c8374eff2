#include "platform/win/tick_clock.h"

#include <windows.h>

#include <atomic>

namespace sv::win {

uint64_t TickCountMs() {
    constexpr uint64_t kWrap = uint64_t{1} << 32;
    static std::atomic<uint64_t> s_last{0};
    uint64_t last = s_last.load();
    for (;;) {
        uint64_t now = (last & ~(kWrap - 1)) | GetTickCount();
        if (now < last) {
            // A reading from just before another thread's is not a wrap.
            if (last - now < kWrap / 2)
                return last;
            now += kWrap;
        }
        if (s_last.compare_exchange_weak(last, now))
            return now;
    }
}

} // namespace sv::win
