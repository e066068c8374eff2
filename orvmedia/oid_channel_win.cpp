/*
 * Binds the OID channel to Win32 and exports it. Queries and sets go to one library-wide
 * OidChannel, which opens the adapter through CreateFileA, or through a substituted device, and
 * sends both kinds of request with the same control code. Failed sets are retried from a thread
 * timer whose procedure calls back into that channel, so the issuing thread must dispatch messages
 * for its retries to run. The connect settings and the disconnect and BSSID requests use the path
 * stored by OrvDeviceName, which therefore has to be called first.
 */
#include "orvmedia/oid_channel_win.h"

#include <atomic>
#include <cstring>

#include "orvmedia/library_state.h"
#include "orvmedia/orvmedia_api.h"

namespace orv {
namespace {

constexpr DWORD kIoctlNdisQueryGlobalStats = 0x00170002;
constexpr uint32_t kDisconnectOid = 0x0E01018E;
constexpr uint32_t kDesiredBssidOid = 0x0E01017E;
// Already holds kOidSetBits, so Set sends it unchanged; kAdhocChannelOid is queried as 0xFF0C003B
// but set as 0xFF8C003B.
constexpr uint32_t kTxPowerOid = 0xFF8C0007;
constexpr uint32_t kAdhocChannelOid = 0xFF0C003B;
constexpr size_t kAdhocConfigSize = 32;
constexpr size_t kAdhocDsConfigOffset = 12;

class Win32OidHandle : public OidHandle {
public:
    explicit Win32OidHandle(HANDLE handle) : handle_(handle) {}
    ~Win32OidHandle() override { CloseHandle(handle_); }
    bool Control(uint32_t oid, void* buffer, uint32_t length, uint32_t* bytesReturned) override {
        DWORD returned = 0;
        DWORD code = oid;
        const BOOL ok = DeviceIoControl(handle_, kIoctlNdisQueryGlobalStats, &code, sizeof code, buffer,
                                        length, &returned, nullptr);
        *bytesReturned = returned;
        return ok != FALSE;
    }

private:
    HANDLE handle_;
};

class Win32OidDevice : public OidDevice {
public:
    std::unique_ptr<OidHandle> Open(const std::string& path) override {
        // Neither read nor write access is requested; Windows still accepts control codes that
        // require none.
        HANDLE handle = CreateFileA(path.c_str(), 0, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            return nullptr;
        }
        return std::make_unique<Win32OidHandle>(handle);
    }
};

// Forwards to the device in use, so tests can put a recording fake behind the library.
class SwitchableDevice : public OidDevice {
public:
    std::unique_ptr<OidHandle> Open(const std::string& path) override {
        // The pointer is loaded once, so a concurrent Use cannot change it between the test and
        // the call. The replacement is not owned and must outlive its use.
        OidDevice* device = replacement_.load();
        return device != nullptr ? device->Open(path) : win32_.Open(path);
    }
    void Use(OidDevice* device) { replacement_.store(device); }

private:
    Win32OidDevice win32_;
    std::atomic<OidDevice*> replacement_{nullptr};
};

VOID CALLBACK OidRetryTimerProc(HWND, UINT, UINT_PTR timer, DWORD);

class Win32Timers : public OidTimers {
public:
    uint32_t CurrentThread() override { return GetCurrentThreadId(); }
    // With a null window Windows ignores the requested id and returns a new one, which the timer
    // procedure receives and KillTimer needs.
    uintptr_t Start() override { return SetTimer(nullptr, 0, kOidRetryPeriodMs, OidRetryTimerProc); }
    void Kill(uintptr_t timer) override { KillTimer(nullptr, timer); }
    bool ThreadAlive(uint32_t thread) override {
        HANDLE handle = OpenThread(SYNCHRONIZE, FALSE, thread);
        if (handle == nullptr) {
            return false;
        }
        // A thread object is signalled once its thread ends, so a zero wait that times out means
        // it still runs.
        const bool alive = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
        CloseHandle(handle);
        return alive;
    }
};

SwitchableDevice& Device() {
    static SwitchableDevice device;
    return device;
}

VOID CALLBACK OidRetryTimerProc(HWND, UINT, UINT_PTR timer, DWORD) {
    OidChannelOfLibrary().OnTimer(timer);
}

static_assert(sizeof(ULONG) == sizeof(uint32_t), "bytes-returned word");
uint32_t* AsU32(ULONG* word) {
    return reinterpret_cast<uint32_t*>(word);
}

// The text OrvDeviceName hands out stays valid until the next call.
char g_devicePathText[256];

BOOL SetWithLibraryPath(uint32_t oid, void* data, ULONG length) {
    // Retries write their byte count into the queue entry, not here, so this local may end with
    // the call.
    ULONG bytes = 0;
    return OidSetInformation(oid, OidChannelOfLibrary().DevicePath().c_str(), data, length, &bytes,
                             kOidAttempts);
}

} // namespace

OidChannel& OidChannelOfLibrary() {
    // The channel keeps references to the device and the timers; both are constructed before it
    // and so destroyed after it.
    static Win32Timers timers;
    static OidChannel channel(Device(), timers);
    return channel;
}

void UseOidDevice(OidDevice* device) {
    Device().Use(device);
}

void SetTxPowerLevel(int level) {
    static const int kPercent[] = {-1, 100, 75, 50, 25, 10, 6};
    // Level 1 gives 100 and level 4 gives 25; a level outside 1 to 6 gives -1. Entry 0 only lets
    // the level serve as index.
    int32_t percent = level >= 1 && level <= 6 ? kPercent[level] : -1;
    SetWithLibraryPath(kTxPowerOid, &percent, sizeof percent);
}

void SetAdhocChannel(int channel) {
    uint8_t config[kAdhocConfigSize] = {};
    ULONG bytes = 0;
    // Reading the current 32 bytes first lets the set keep the surrounding fields; only bytes 12
    // to 15 are replaced by the channel.
    OidQueryInformation(kAdhocChannelOid, OidChannelOfLibrary().DevicePath().c_str(), config, sizeof config,
                        &bytes);
    const uint32_t value = static_cast<uint32_t>(channel);
    std::memcpy(config + kAdhocDsConfigOffset, &value, sizeof value);
    SetWithLibraryPath(kAdhocChannelOid, config, sizeof config);
}

} // namespace orv

using namespace orv;

extern "C" char* OrvDeviceName(const char* deviceName, const char*) {
    const std::string path = OidChannelOfLibrary().SetDeviceName(deviceName != nullptr ? deviceName : "");
    std::memset(g_devicePathText, 0, sizeof g_devicePathText);
    // SetDeviceName caps the path at 255 characters, so the last byte of the zeroed buffer remains
    // as terminator.
    std::memcpy(g_devicePathText, path.c_str(), path.size() < sizeof g_devicePathText ? path.size() : 255);
    return g_devicePathText;
}

extern "C" BOOL OidQueryInformation(ULONG oid, const char* path, void* buffer, ULONG length,
                                    ULONG* bytesReturned) {
    if (path == nullptr || bytesReturned == nullptr) {
        return FALSE;
    }
    return OidChannelOfLibrary().Query(oid, path, buffer, length, AsU32(bytesReturned)) ? TRUE : FALSE;
}

extern "C" BOOL OidSetInformation(ULONG oid, const char* path, void* buffer, ULONG length,
                                  ULONG* bytesReturned, int attempts) {
    if (path == nullptr || bytesReturned == nullptr) {
        return FALSE;
    }
    // This flag affects the first attempt only; retries send the queued copy in either case.
    const bool copyData = Library().osVersionCode == kOsVersionXpX64;
    return OidChannelOfLibrary().Set(oid, path, buffer, length, AsU32(bytesReturned), attempts, copyData)
               ? TRUE
               : FALSE;
}

extern "C" BOOL OrvDisconnectRequest(void) {
    return SetWithLibraryPath(kDisconnectOid, nullptr, 0);
}

extern "C" BOOL OrvSetDesiredBSSIDList(const unsigned char* bssid) {
    if (bssid == nullptr) {
        return FALSE;
    }
    uint8_t list[20] = {0x80, 0x01, 0x14, 0x00, 1, 0, 0, 0, 1, 0, 0, 0};
    // The address fills bytes 12 to 17, and the last two of the twenty stay zero.
    std::memcpy(list + 12, bssid, 6);
    return SetWithLibraryPath(kDesiredBssidOid, list, sizeof list);
}
