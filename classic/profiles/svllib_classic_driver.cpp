/*
 * Forwards the calls of the driver interface to the global functions of the driver library and
 * runs the IP renew loop on detached threads. The export pointer, the started check and the worker
 * count are process-wide because the threads use them too. A started worker is counted, loops over
 * the one shared driver with a clock that asks the started check, and is counted out at its end,
 * which is what the shutdown waits for.
 */
#include "classic/profiles/svllib_classic_driver.h"

#define SVLLIB_CLASSIC
#include "classic/profiles/classic_link_plan.h"
#include "classic/profiles/classic_profiles.h"
#include "platform/win/message_loop.h"
#include "svllib/svllib.h"
#include "svllib/svllib_station_calls.h"

#include <windows.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

std::atomic<OrvLink802_1xProfileFn> orvLinkEntry{nullptr};
std::mutex startedMutex;
std::function<bool()> startedCheck;
std::atomic<int> runningWorkers{0};

bool DriverStartedNow() {
    // The check runs with the mutex held, so it must not call SetDriverStartedCheck itself: the
    // mutex is not recursive.
    std::lock_guard<std::mutex> lock(startedMutex);
    return !startedCheck || startedCheck();
}

class WorkerClock : public RenewIpClock {
public:
    bool DriverStarted() override { return DriverStartedNow(); }
    void Sleep(unsigned ms) override { ::Sleep(ms); }
};

class SvlLibDriver : public SvlLibStationCalls<ClassicDriver> {
public:
    bool OrvLink802_1xProfile(const Dot1xLinkArguments& a) override {
        return CallOrvLink802_1xProfile(orvLinkEntry, a);
    }
    void StartRenewIpWorker() override {
        // Counted before the thread exists, so a wait that begins right after this call already
        // sees the worker.
        ++runningWorkers;
        std::thread([] {
            RenewIpWorker();
            --runningWorkers;
        }).detach();
    }

    // The leading :: picks the library function; without it these overrides would call themselves.
    int SV_ACM_Disconnect() override { return ::SV_ACM_Disconnect(); }
    int SV_ACM_LinkSvlProfileAndSave(ProfileRecord* record, const char* name, const char* ssid,
                                     int infrastructure) override {
        return ::SV_ACM_LinkSvlProfileAndSave(record, name, ssid, infrastructure);
    }
    int SV_GetSSID(char* ssid) override { return ::SV_GetSSID(ssid); }
    int SV_ReNewIPAddress() override { return ::SV_ReNewIPAddress(); }
    int SV_GetStatusLinkInfo(int* state, int* type, char* ssid, unsigned char* bssid) override {
        return ::SV_GetStatusLinkInfo(state, type, ssid, bssid);
    }
    int SV_GetStatusSignalInfo(int* signal, int* quality) override {
        return ::SV_GetStatusSignalInfo(signal, quality);
    }
    int SV_GetStatusSecurityInfo(int* encryption, int* authentication) override {
        return ::SV_GetStatusSecurityInfo(encryption, authentication);
    }
};

} // namespace

void SetOrvLink802_1xEntry(OrvLink802_1xProfileFn entry) {
    orvLinkEntry = entry;
}

void SetDriverStartedCheck(std::function<bool()> started) {
    std::lock_guard<std::mutex> lock(startedMutex);
    startedCheck = std::move(started);
}

bool WaitForRenewIpWorkers(unsigned timeoutMs) {
    // Pumps: the shutdown waits on the window thread.
    return sv::win::PumpUntil([] { return runningWorkers == 0; }, timeoutMs);
}

void RenewIpWorker() {
    WorkerClock clock;
    RunRenewIp(SvlLibClassicDriver(), clock);
}

ClassicDriver& SvlLibClassicDriver() {
    static SvlLibDriver driver;
    return driver;
}
