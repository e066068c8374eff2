/*
 * Sends OID queries and sets to a device opened anew for each request, and retries failed sets
 * from timer ticks. Set makes the first attempt on the calling thread and, if the driver call
 * fails with attempts left, queues a copy of the data under a new timer. OnTimer takes that entry
 * out, tries again and puts it back while attempts remain. The mutex guards the names and the
 * queue but is not held during device calls. A false from Set can therefore mean that a retry is
 * still pending.
 */
#include "orvmedia/oid_channel_core.h"

#include <algorithm>
#include <cstring>

namespace orv {

std::string OidChannel::SetDeviceName(const std::string& name) {
    std::lock_guard<std::mutex> guard(lock_);
    // The four-character prefix counts towards the 255 limit, so at most 251 characters of a long
    // name reach the path.
    deviceName_ = name.substr(0, 255);
    devicePath_ = "\\\\.\\" + deviceName_;
    devicePath_.resize(std::min<size_t>(devicePath_.size(), 255));
    return devicePath_;
}

std::string OidChannel::DevicePath() const {
    std::lock_guard<std::mutex> guard(lock_);
    return devicePath_;
}

bool OidChannel::Query(uint32_t oid, const std::string& path, void* buffer, uint32_t length,
                       uint32_t* bytesReturned) {
    std::unique_ptr<OidHandle> handle = device_.Open(path);
    if (!handle) {
        return false;
    }
    *bytesReturned = 0;
    return handle->Control(oid, buffer, length, bytesReturned);
}

bool OidChannel::Set(uint32_t oid, const std::string& path, void* buffer, uint32_t length,
                     uint32_t* bytesReturned, int attempts, bool copyData) {
    std::unique_ptr<OidHandle> handle = device_.Open(path);
    if (!handle) {
        return false;
    }
    // The queue entry keeps the OID with these bits, so retries need not add them: 0x0E01018E goes
    // out as 0xFF81018E.
    const uint32_t sent = oid | kOidSetBits;
    const int attemptsLeft = attempts - 1;
    *bytesReturned = 0;
    const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
    std::vector<uint8_t> copy;
    // Copied before the driver sees the buffer, so a retry sends the original bytes and does not
    // depend on the caller's memory.
    if (length != 0 && buffer != nullptr) {
        copy.assign(bytes, bytes + length);
    }
    bool ok;
    if (copyData) {
        std::vector<uint8_t> fresh = copy;
        ok = handle->Control(sent, fresh.empty() ? nullptr : fresh.data(), length, bytesReturned);
    } else {
        ok = handle->Control(sent, buffer, length, bytesReturned);
    }
    handle.reset();
    // With attempts at 3, two remain after a failure here: a failing first tick leaves one and
    // requeues, a failing second reaches zero and ends the timer.
    if (ok || attemptsLeft <= 0) {
        return ok;
    }

    const uintptr_t timer = timers_.Start();
    if (timer == 0) {
        return false;
    }
    OidRetryEntry entry;
    entry.oid = sent;
    entry.data = std::move(copy);
    entry.bytesReturned = *bytesReturned;
    entry.attemptsLeft = attemptsLeft;
    entry.timer = timer;
    entry.ownerThread = timers_.CurrentThread();
    std::lock_guard<std::mutex> guard(lock_);
    // Entries of threads that have ended can never be served again.
    queue_.erase(
        std::remove_if(queue_.begin(), queue_.end(),
                       [this](const OidRetryEntry& e) { return !timers_.ThreadAlive(e.ownerThread); }),
        queue_.end());
    queue_.push_back(std::move(entry));
    return false;
}

// The caller must hold lock_.
void OidChannel::DropAllLocked(uint32_t thread) {
    // Timers of other threads cannot be killed here; they find no entry and end themselves.
    for (const OidRetryEntry& e : queue_) {
        if (e.ownerThread == thread) {
            timers_.Kill(e.timer);
        }
    }
    queue_.clear();
}

void OidChannel::OnTimer(uintptr_t timer) {
    const uint32_t thread = timers_.CurrentThread();
    OidRetryEntry entry;
    std::string path;
    {
        std::lock_guard<std::mutex> guard(lock_);
        auto it = std::find_if(queue_.begin(), queue_.end(), [&](const OidRetryEntry& e) {
            return e.timer == timer && e.ownerThread == thread;
        });
        if (it == queue_.end()) {
            timers_.Kill(timer);
            return;
        }
        if (it->attemptsLeft <= 0) {
            queue_.erase(it);
            timers_.Kill(timer);
            return;
        }
        // Taking the entry out lets the device call run without the lock; until it is put back,
        // Pending does not show it.
        entry = std::move(*it);
        queue_.erase(it);
        // The retry goes to the channel's current path, which may differ from the one passed to
        // Set.
        path = devicePath_;
    }

    std::unique_ptr<OidHandle> handle = device_.Open(path);
    if (!handle) {
        std::lock_guard<std::mutex> guard(lock_);
        // This entry has already left the queue, so DropAllLocked would miss its timer.
        timers_.Kill(timer);
        DropAllLocked(thread);
        return;
    }
    const bool ok = handle->Control(entry.oid, entry.data.empty() ? nullptr : entry.data.data(),
                                    static_cast<uint32_t>(entry.data.size()), &entry.bytesReturned);
    handle.reset();
    if (!ok && --entry.attemptsLeft > 0) {
        std::lock_guard<std::mutex> guard(lock_);
        queue_.push_back(std::move(entry));
        return;
    }
    timers_.Kill(timer);
}

std::vector<OidRetryEntry> OidChannel::Pending() const {
    std::lock_guard<std::mutex> guard(lock_);
    return queue_;
}

} // namespace orv
