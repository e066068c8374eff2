// The Native Wifi stand-in's service: the simulated world it fronts, the client handles
// with their notification threads, timed actions, the connection it made and the stored
// documents of its profiles.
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

#include "sim/world/journal.h"
#include "sim/world/world.h"
#include "sim/wlanapi/profile_document.h"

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
    // Stops the thread after a callback in flight; queued notifications are discarded.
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

// The connection the stand-in made, as WlanQueryInterface reports it.
struct StandInConnection {
    DWORD mode = 0;
    std::wstring profileName;
    std::string ssid;
    bool infrastructure = true;
    bool securityEnabled = false;
    bool oneX = false;
    DOT11_AUTH_ALGORITHM auth = DOT11_AUTH_ALGO_80211_OPEN;
    DOT11_CIPHER_ALGORITHM cipher = DOT11_CIPHER_ALGO_NONE;
};

class StandInService {
public:
    static StandInService& Get();

    // The world, under the service lock.
    std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(lock_); }
    World& world() { return *world_; }
    CallJournal& journal() { return journal_; }
    bool Stopped() const { return stopped_; }

    // Interfaces: one per scenario adapter, in scenario order.
    size_t InterfaceCount() const;
    GUID InterfaceGuid(size_t index) const;
    std::wstring InterfaceDescription(size_t index) const;
    // The adapter index of a GUID, or -1.
    int InterfaceOf(const GUID* guid) const;

    StandInClient* Open();
    bool Close(StandInClient* client);
    bool Valid(HANDLE handle);

    // Sends to every client's thread.
    void Broadcast(const StandInNotification& notification);
    StandInNotification Connection(DWORD code, const StandInConnection& c, DWORD reason) const;
    // Runs action on the service's timer thread after delayMs.
    void After(uint32_t delayMs, std::function<void()> action);

    // ---- connection (service lock held) ----
    std::optional<StandInConnection> connection;
    uint32_t failNextConnect = 0;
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

private:
    StandInService();
    void TimerThread();

    std::mutex lock_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<SharedState> shared_;
    std::unique_ptr<World> world_;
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
