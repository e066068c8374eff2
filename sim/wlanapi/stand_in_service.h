// The Native Wifi stand-in's service over the process's one simulated world (simworld.dll,
// shared with SvlLib.dll): the client handles with their notification threads, timed
// actions, the connection it made and the stored documents of its profiles.
#pragma once

#include "orvmedia/wlan_compat.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sim/simworld/simworld.h"
#include "sim/wlanapi/profile_document.h"
#include "sim/world/journal.h"
#include "sim/world/world.h"

struct StandInNotification {
    DWORD source = 0;
    DWORD code = 0;
    GUID guid{};
    std::vector<uint8_t> data;
};

// One WlanOpenHandle: its registration and the thread that calls its callback, one
// notification at a time, never on a caller's thread.
class StandInClient {
public:
    StandInClient();
    ~StandInClient();

    void Register(DWORD sources, bool ignoreDuplicates, WLAN_NOTIFICATION_CALLBACK callback, void* context,
                  DWORD* previous);
    void Post(const StandInNotification& notification);
    // No notification is delivered after this; queued ones are discarded.
    void RequestStop();
    // Stops the thread after a callback in flight.
    void Stop();
    bool OnOwnThread() const { return GetCurrentThreadId() == threadId_; }

private:
    void Run();

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<StandInNotification> queue_;
    DWORD sources_ = 0;
    bool ignoreDuplicates_ = false;
    WLAN_NOTIFICATION_CALLBACK callback_ = nullptr;
    void* context_ = nullptr;
    std::optional<StandInNotification> last_;
    bool stop_ = false;
    std::atomic<DWORD> threadId_{0};
    std::thread thread_;
};

// A connection as WlanQueryInterface reports it: the one the stand-in made, or one another
// front made in the same world.
struct StandInConnection {
    DWORD mode = 0;
    std::wstring profileName;
    std::string ssid;
    bool infrastructure = true;
    bool securityEnabled = false;
    bool oneX = false;
    DOT11_AUTH_ALGORITHM auth = DOT11_AUTH_ALGO_80211_OPEN;
    DOT11_CIPHER_ALGORITHM cipher = DOT11_CIPHER_ALGO_NONE;
    uint64_t linkedSinceMs = 0; // the world's link it belongs to
};

class StandInService;

// The service lock: the world lock, with the service brought up to date with the world.
class StandInLock {
public:
    explicit StandInLock(StandInService& service);
    StandInLock(const StandInLock&) = delete;
    StandInLock& operator=(const StandInLock&) = delete;

private:
    WorldLock hold_;
};

class StandInService {
public:
    static StandInService& Get();

    // The world, under the service lock.
    StandInLock Lock() { return StandInLock(*this); }
    World& world() { return *SimWorld_Held(); }
    CallJournal& journal() { return journal_; }
    bool Stopped() const { return stopped_; }

    // Interfaces: one per scenario adapter, in scenario order.
    size_t InterfaceCount();
    GUID InterfaceGuid(size_t index);
    std::wstring InterfaceDescription(size_t index);
    // The adapter index of a GUID, or -1 (takes the service lock).
    int InterfaceOf(const GUID* guid);

    StandInClient* Open();
    bool Close(StandInClient* client);
    bool Valid(HANDLE handle);

    // Sends to every client's thread.
    void Broadcast(const StandInNotification& notification);
    StandInNotification Connection(DWORD code, const StandInConnection& c, DWORD reason);
    // Runs action on the service's timer thread after delayMs.
    void After(uint32_t delayMs, std::function<void()> action);

    // ---- connection (service lock held) ----
    std::optional<StandInConnection> connection;
    // The world's link as a connection: the stand-in's own when it made it, otherwise
    // described from the world's link request; none when not linked.
    std::optional<StandInConnection> Linked();
    uint32_t failNextConnect = 0;
    // Counts connects and disconnects: the link watcher of an earlier connect stands down, so
    // it never claims a link a later connect made.
    uint64_t connectAttempt = 0;
    // The connect whose link its watcher has not reported yet: a link the world already made
    // for it is described as this connection, not as a discovery.
    std::optional<StandInConnection> pending;
    uint32_t scanDelayMs = 30;
    uint32_t eventDelayMs = 10;
    bool failNextScan = false;
    int ihvFailures = 0;
    std::vector<std::vector<uint8_t>> ihvInputs;

    // ---- stored documents of profiles (service lock held) ----
    std::vector<std::string> ProfileOrder();
    void SetProfileOrder(const std::vector<std::string>& names);
    std::optional<std::string> ProfileXml(const std::string& name);
    void SetProfileXml(const std::string& name, const std::string& xml);
    std::optional<std::string> UserData(const std::string& name);
    void SetUserData(const std::string& name, const std::string& xml);
    // WlanSetProfile's flags (0: all users, WLAN_PROFILE_USER: the caller only); 0 for a
    // profile another front wrote.
    DWORD ProfileFlags(const std::string& name);
    void SetProfileFlags(const std::string& name, DWORD flags);

private:
    friend class StandInLock;
    StandInService();
    void TimerThread();
    // Starts the service's state over for a world built since it last looked (lock held).
    void Adopt();

    unsigned generation_ = 0;
    CallJournal journal_;
    bool stopped_ = false;

    std::mutex clientsLock_;
    std::vector<StandInClient*> clients_;

    std::mutex timerLock_;
    std::condition_variable timerWake_;
    std::multimap<uint64_t, std::function<void()>> timers_;
    std::thread timerThread_;
};

std::string Utf8Of(const std::wstring& text);
std::wstring WideOf(const std::string& utf8);
