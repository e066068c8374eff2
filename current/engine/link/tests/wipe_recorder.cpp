/*
 * Zeroes memory and keeps a list of each range with a copy of its former bytes, so that tests can
 * ask later what was wiped and when. WipeSecretBytes adds to the list before it clears; the
 * queries read the same list under the same lock. The list only grows, so its length at one moment
 * is the index where later wipes start.
 */
#include "current/engine/link/tests/wipe_recorder.h"

#include "common/secure_wipe.h"

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Wipe {
    uintptr_t address;
    size_t count;
    std::string bytes; // what was wiped
};

struct Noted {
    std::mutex lock; // the link thread wipes too
    std::vector<Wipe> wipes;
};

// Never destroyed: wipes may come while the program's other statics are torn down.
Noted& Notes() {
    static Noted* notes = new Noted;
    return *notes;
}

} // namespace

void WipeSecretBytes(void* bytes, size_t count) {
    {
        Noted& n = Notes();
        std::lock_guard<std::mutex> lock(n.lock);
        n.wipes.push_back(
            {reinterpret_cast<uintptr_t>(bytes), count, std::string(static_cast<const char*>(bytes), count)});
    }
    // Writing through volatile keeps the compiler from dropping the stores when the buffer is not
    // read again.
    volatile uint8_t* p = static_cast<volatile uint8_t*>(bytes);
    while (count-- != 0) {
        *p++ = 0;
    }
}

uint64_t WipeCount() {
    Noted& n = Notes();
    std::lock_guard<std::mutex> lock(n.lock);
    return n.wipes.size();
}

bool WipedSince(uint64_t since, uintptr_t address, size_t count) {
    Noted& n = Notes();
    std::lock_guard<std::mutex> lock(n.lock);
    for (size_t i = size_t(since); i < n.wipes.size(); ++i) {
        const Wipe& w = n.wipes[i];
        // One wipe must cover the whole range: 64 bytes at 1000 cover 16 at 1040, but two wipes of
        // half each do not count.
        if (w.address <= address && address + count <= w.address + w.count)
            return true;
    }
    return false;
}

int WipesHolding(uint64_t since, size_t count, const char* secret) {
    Noted& n = Notes();
    std::lock_guard<std::mutex> lock(n.lock);
    int found = 0;
    for (size_t i = size_t(since); i < n.wipes.size(); ++i) {
        if (n.wipes[i].count == count && n.wipes[i].bytes.find(secret) != std::string::npos)
            ++found;
    }
    return found;
}
