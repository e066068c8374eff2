// The driver OID channel without Win32: one query or set on the adapter's device object
// through a small device interface, and the queue of failed sets that a thread timer of
// the issuing thread retries.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace orv {

constexpr uint32_t kOidSetBits = 0xFF800000;
constexpr uint32_t kOidRetryPeriodMs = 500;
constexpr int kOidAttempts = 3;

// An open device object; closed when destroyed.
class OidHandle {
public:
    virtual ~OidHandle() = default;
    // The NDIS query IOCTL with the 4-byte OID as input and buffer as output.
    virtual bool Control(uint32_t oid, void* buffer, uint32_t length, uint32_t* bytesReturned) = 0;
};

class OidDevice {
public:
    virtual ~OidDevice() = default;
    virtual std::unique_ptr<OidHandle> Open(const std::string& path) = 0;
};

// The thread that issues a set owns its retry timer; only that thread can serve it.
class OidTimers {
public:
    virtual ~OidTimers() = default;
    virtual uint32_t CurrentThread() = 0;
    virtual uintptr_t Start() = 0; // a periodic timer of the current thread; 0 on failure
    virtual void Kill(uintptr_t timer) = 0;
    virtual bool ThreadAlive(uint32_t thread) = 0;
};

struct OidRetryEntry {
    uint32_t oid = 0; // as sent, set bits included
    std::vector<uint8_t> data;
    uint32_t bytesReturned = 0;
    int attemptsLeft = 0;
    uintptr_t timer = 0;
    uint32_t ownerThread = 0;
};

class OidChannel {
public:
    OidChannel(OidDevice& device, OidTimers& timers) : device_(device), timers_(timers) {}

    // "\\.\" followed by the name; the path every library caller passes.
    std::string SetDeviceName(const std::string& name);
    std::string DevicePath() const;

    bool Query(uint32_t oid, const std::string& path, void* buffer, uint32_t length, uint32_t* bytesReturned);
    // copyData: hand the driver a fresh copy of the data rather than the caller's buffer.
    bool Set(uint32_t oid, const std::string& path, void* buffer, uint32_t length, uint32_t* bytesReturned,
             int attempts, bool copyData);
    // One tick of a retry timer on the current thread.
    void OnTimer(uintptr_t timer);

    std::vector<OidRetryEntry> Pending() const;

private:
    void DropAllLocked(uint32_t thread);

    OidDevice& device_;
    OidTimers& timers_;
    mutable std::mutex lock_;
    std::string deviceName_;
    std::string devicePath_;
    std::vector<OidRetryEntry> queue_;
};

} // namespace orv
