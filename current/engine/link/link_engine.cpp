#include "current/engine/link/link_engine.h"

#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/profile_table.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "platform/win/event.h"
#include "platform/win/message_loop.h"
#include "platform/win/worker_thread.h"
#include "svllib/netaddrlib.h"
#include "svllib/svllib.h"

#include <cstring>
#include <memory>
#include <mutex>

using sv::win::Event;
using sv::win::EventReset;
using sv::win::UniqueHandle;

namespace {

constexpr char kUiLinkLog[] = "============UILinkDefaultProfile===========";
constexpr char kCompanionAddress[] = "169.254.123.1";
constexpr char kCompanionMask[] = "255.255.255.0";
constexpr unsigned kCompanionSettleMs = 200;
constexpr unsigned kThreadWaitMs = 1000;
constexpr int kTcpipSettleSeconds = 2;

// One run of the link thread: its stop request, and whether it releases the default-link flag
// when it ends (a relink of an 802.1X profile holds that flag for the link's duration).
struct LinkRun {
    Event stop{EventReset::Manual, false};
    bool releasesDefaultLinkBusy = false;
};

std::recursive_mutex s_threadLock; // start and stop of the thread (window thread and mode workers)
UniqueHandle s_thread;
std::shared_ptr<LinkRun> s_run;

std::mutex s_stateLock; // the current profile and the link memory
unsigned s_currentGeneration = 0;
LinkMemory s_memory; // the Windows profile linked last and the access point's registered copy

std::mutex s_seamLock;
LinkWaitFunction s_wait;
DefaultProfilePicker s_picker;
std::atomic<OrvLink802_1xProfileFn> s_orvLink{nullptr};

thread_local HANDLE t_stop = nullptr; // the stop request of the link run on this thread

// A record's name as text, never reading past its field.
std::string NameOf(const ProfileRecord& record) {
    return std::string(record.ProfileName, ProfileTextLength(record.ProfileName));
}

bool RealWait(HANDLE stop, unsigned ms) {
    if (!stop) {
        sv::win::PumpUntil([] { return false; }, ms);
        return false;
    }
    return WaitForSingleObject(stop, ms) == WAIT_OBJECT_0;
}

LinkWaitFunction WaitFunction() {
    std::lock_guard<std::mutex> lock(s_seamLock);
    return s_wait ? s_wait : LinkWaitFunction(RealWait);
}

DefaultProfilePicker Picker() {
    std::lock_guard<std::mutex> lock(s_seamLock);
    return s_picker ? s_picker : DefaultProfilePicker(PickNetworkFromDriverSurvey);
}

SvlLibLinkDriver MakeDriver() {
    return SvlLibLinkDriver(t_stop, WaitFunction(), Picker(), s_orvLink.load());
}

bool IsApOperation() {
    return IsAccessPointMode(g_opMode);
}

bool ZeroConfigOwnsAdapter() {
    return g_wzcOwnsAdapter && g_isXpOrLater;
}

bool RadioOff() {
    return SV_GetIsRadioOff() || SV_GetStatusHardwareRadioOff();
}

bool StopRequested(unsigned ms) {
    return WaitFunction()(t_stop, ms);
}

// Links the current profile as it is now and keeps what the link changed in it (the placeholder's
// chosen network, the one-off profile's name), unless it was replaced meanwhile.
void LinkCurrentProfile() {
    ProfileRecord record;
    unsigned generation;
    {
        std::lock_guard<std::mutex> lock(s_stateLock);
        record = g_currentProfile;
        generation = s_currentGeneration;
    }
    std::string name = NameOf(record);
    LinkProfile(&record, 1, name.c_str());
    std::lock_guard<std::mutex> lock(s_stateLock);
    if (generation == s_currentGeneration)
        g_currentProfile = record;
}

void ApplyTcpipRequest() {
    const TcpipRequest& r = g_tcpipSetArgs;
    SV_SetNicTcpipAddr(r.nicName.c_str(), r.dhcp, r.ip.c_str(), r.mask.c_str(), r.gateway.c_str(),
                       r.dns.c_str());
}

// The address request prepared by the easy setup, served after the first link.
bool ServePendingTcpip() {
    if (!g_tcpipSetPending || g_adapterUnplugged || !g_adapterReady)
        return true;
    g_tcpipSetPending = 0;
    for (int i = 0; i < kTcpipSettleSeconds; ++i) {
        if (StopRequested(kThreadWaitMs))
            return false;
    }
    if (g_adapterUnplugged)
        return true;
    if (g_adapterReady && g_linked)
        ApplyTcpipRequest();
    else
        g_tcpipSetPending = 1;
    return true;
}

bool CurrentIsInfrastructure() {
    std::lock_guard<std::mutex> lock(s_stateLock);
    return g_currentProfile.Flags.Infrastructure();
}

bool CurrentIsDot1x() {
    std::lock_guard<std::mutex> lock(s_stateLock);
    return g_currentProfile.Flags.Dot1x();
}

enum class WatchdogEnd { Watchdog, Thread };

// Relinks an infrastructure profile every 60 seconds while the adapter stays unassociated.
WatchdogEnd RunWatchdog() {
    while (CurrentIsInfrastructure() && !IsApOperation()) {
        if (!g_adapterReady || SV_AP_GetIsAPMode() || CurrentIsDot1x() || g_adapterUnplugged)
            return WatchdogEnd::Watchdog;
        for (unsigned second = 0; second < kRelinkWatchdogSeconds; ++second) {
            if (!CurrentIsInfrastructure())
                return WatchdogEnd::Thread;
            if (IsApOperation())
                break;
            if (StopRequested(kThreadWaitMs) || g_adapterUnplugged)
                return WatchdogEnd::Thread;
        }
        if (!CurrentIsInfrastructure() || IsApOperation())
            return WatchdogEnd::Watchdog;
        if (g_propertyPageOpen || RadioOff() || g_linkStateBusy || g_linked)
            continue;
        g_linkInProgress = 1;
        if (!g_wpsSessionActive)
            LinkCurrentProfile();
        g_linkInProgress = 0;
        if (g_tcpipSetPending) {
            if (g_adapterUnplugged)
                return WatchdogEnd::Thread;
            g_tcpipSetPending = 0;
            if (g_adapterReady)
                ApplyTcpipRequest();
        }
    }
    return WatchdogEnd::Watchdog;
}

// The link thread: radio wait, first link, pending address, watchdog.
void RunLinkThread() {
    while (!g_adapterUnplugged && RadioOff()) {
        if (StopRequested(kThreadWaitMs))
            return;
    }
    while ((g_surveyRunning || g_linkStateBusy) && !g_adapterUnplugged) {
        if (StopRequested(kThreadWaitMs))
            return;
    }
    if (!g_adapterUnplugged) {
        g_linkInProgress = 1;
        LinkCurrentProfile();
        g_linkInProgress = 0;
    }
    if (!ServePendingTcpip())
        return;
    if (!IsApOperation())
        RunWatchdog();
}

DWORD LinkProfileThread(const std::shared_ptr<LinkRun>& run) {
    t_stop = run->stop.Handle();
    struct ReleaseDefaultLinkBusy {
        bool release;
        ~ReleaseDefaultLinkBusy() {
            if (release)
                g_defaultLinkBusy = 0;
        }
    } releaseAtEnd{run->releasesDefaultLinkBusy};
    if (g_linkInProgress || g_adapterUnplugged || !g_adapterReady)
        return 0;
    g_linkThreadIdle.ResetEvent();
    RunLinkThread();
    g_linkInProgress = 0;
    g_linkThreadIdle.SetEvent();
    return 0;
}

HANDLE StartLinkThread(const ProfileRecord* table, int count, const char* name,
                       bool releasesDefaultLinkBusy) {
    std::lock_guard<std::recursive_mutex> lock(s_threadLock);
    // No thread to end the link: the flag is released at once.
    auto notStarted = [releasesDefaultLinkBusy]() -> HANDLE {
        if (releasesDefaultLinkBusy)
            g_defaultLinkBusy = 0;
        return nullptr;
    };
    if (!table || count <= 0)
        return notStarted();
    int index = name ? FindProfileByName(table, count, name) : -1;
    if (index < 0)
        index = 0;
    if (LinkProfileThreadRunning()) {
        WriteLog(">> Terminate LinkProfileThread");
        StopLinkProfileThread();
        WriteLog("<< Terminate LinkProfileThread");
    }
    SetCurrentProfile(table[index]);
    auto run = std::make_shared<LinkRun>();
    run->releasesDefaultLinkBusy = releasesDefaultLinkBusy;
    if (WaitForSingleObject(g_linkThreadIdle, 0) != WAIT_OBJECT_0 || !run->stop.IsValid())
        return notStarted();
    UniqueHandle thread = sv::win::StartThread([run] { return LinkProfileThread(run); });
    if (!thread)
        return notStarted();
    s_thread = std::move(thread);
    s_run = run;
    return s_thread.Get();
}

LinkContext CurrentLinkContext() {
    LinkContext c;
    c.osCode = g_osCode;
    c.opMode = g_opMode;
    c.isXpOrLater = g_isXpOrLater != 0;
    c.wzcOwnsAdapter = g_wzcOwnsAdapter != 0;
    c.vwifiEnabled = g_vwifiEnabled != 0;
    c.classicApMode = g_classicApMode != 0;
    return c;
}

bool IsCompanionAddress(const IpInfoRecord& info) {
    return _stricmp(info.Entry[0].IpAddressText, kCompanionAddress) == 0;
}

// The companion of the other utility runs the adapter as an access point at a fixed address.
void LinkCompanionAccessPoint() {
    if (!SV_AP_GetIsAPMode())
        SV_AP_SwitchToAPMode();
    ProfileRecord record;
    LoadModeProfile(record);
    StartLinkProfileThread(&record, 1, g_apProfileName.c_str());
    unsigned char mac[kSvMacTextSize] = {};
    SV_GetMacAddress(mac);
    IpInfoRecord info;
    std::memset(&info, 0, sizeof info);
    if ((GetIpInformation(mac, &info) & 0xFF) != 0 && !IsCompanionAddress(info))
        SV_SetNicTcpipAddr(g_nicName, 0, kCompanionAddress, kCompanionMask, "", "");
    WaitFunction()(nullptr, kCompanionSettleMs);
}

bool AdapterAssociated() {
    int state = kSvLinkChecking, type = 0;
    char ssid[kSvSsidSize] = {};
    unsigned char bssid[6] = {};
    return SV_GetStatusLinkInfo(&state, &type, ssid, bssid) && state == kSvLinkAssociated;
}

void LinkStoredDefaultProfile() {
    std::string apName;
    {
        std::lock_guard<std::mutex> lock(s_stateLock);
        apName = NameOf(s_memory.apAcmProfile);
    }
    SV_ACM_Delete_Profile(apName.c_str());
    SV_ACM_Delete_Profile(g_apProfileName.c_str());
    if (SV_AP_GetIsAPMode() && g_opMode != kOpModeStation) {
        WriteLog("============UILinkDefaultProfile  (AP_Mode)===========");
        ProfileRecord record;
        LoadModeProfile(record);
        StartLinkProfileThread(&record, 1, g_apProfileName.c_str());
        return;
    }
    auto table = std::make_unique<ProfileRecord[]>(kMaxLinkTable);
    int count = LoadProfileTable(table.get());
    int index = FindDefaultProfile(table.get(), count);
    if (index < 0)
        index = 0;
    if (SV_ZeroConfigService() && SV_IsXPConfig()) {
        WriteLog("============UILinkDefaultProfile  (bWZCSVCRunning)===========");
        if (count > 0)
            StartLinkProfileThread(table.get(), count, table[index].ProfileName);
        return;
    }
    WriteLogOwnerNameValue(kUiLinkLog, "ProfileCount", count);
    if (count > 0) {
        // Linked again even when the adapter already reports this network.
        StartLinkProfileThread(table.get(), count, table[index].ProfileName);
        return;
    }
    bool associated = AdapterAssociated();
    WriteLog("============UILinkDefaultProfile  (LinkANY)===========");
    if (!associated && g_linkAnyEnabled)
        LinkANY();
}

} // namespace

ProfileRecord CurrentProfile() {
    std::lock_guard<std::mutex> lock(s_stateLock);
    return g_currentProfile;
}

void SetCurrentProfile(const ProfileRecord& record) {
    std::lock_guard<std::mutex> lock(s_stateLock);
    g_currentProfile = record;
    ++s_currentGeneration;
}

void SetProfileEditorInUse(bool inUse) {
    g_propertyPageOpen = inUse ? 1 : 0;
}

void BindOrvMediaLink(HMODULE orvMedia) {
    OrvLink802_1xProfileFn link = nullptr;
    if (orvMedia)
        link = reinterpret_cast<OrvLink802_1xProfileFn>(
            reinterpret_cast<void*>(GetProcAddress(orvMedia, "OrvLink802_1xProfile")));
    s_orvLink = link;
}

bool OrvMediaLinkBound() {
    return s_orvLink.load() != nullptr;
}

void SetLinkWaitFunction(LinkWaitFunction wait) {
    std::lock_guard<std::mutex> lock(s_seamLock);
    s_wait = std::move(wait);
}

void SetDefaultProfilePicker(DefaultProfilePicker picker) {
    std::lock_guard<std::mutex> lock(s_seamLock);
    s_picker = std::move(picker);
}

bool LinkProfileThreadRunning() {
    std::lock_guard<std::recursive_mutex> lock(s_threadLock);
    return s_thread && WaitForSingleObject(s_thread.Get(), 0) == WAIT_TIMEOUT;
}

HANDLE StartLinkProfileThread(const ProfileRecord* table, int count, const char* name) {
    return StartLinkThread(table, count, name, false);
}

bool StopLinkProfileThread() {
    std::lock_guard<std::recursive_mutex> lock(s_threadLock);
    if (!s_thread)
        return true;
    s_run->stop.Set();
    bool ended = sv::win::JoinThread(s_thread.Get(), kLinkThreadStopWaitMs);
    if (!ended) {
        WriteLog("StopLinkProfileThread: the link thread did not end in time");
        return false;
    }
    s_thread.Reset();
    s_run.reset();
    g_linkInProgress = 0;
    g_linkThreadIdle.SetEvent();
    return true;
}

void TerminateLinkWorker() {
    if (!LinkProfileThreadRunning())
        return;
    WriteLog(">> Terminate LinkProfileThread");
    StopLinkProfileThread();
    WriteLog("<< Terminate LinkProfileThread");
}

void LinkProfile(ProfileRecord* table, int count, const char* name) {
    LinkContext context = CurrentLinkContext();
    std::string displayName = PlaceholderProfileDisplayName();
    context.placeholderDisplayName = displayName.c_str();
    LinkMemory memory;
    {
        std::lock_guard<std::mutex> lock(s_stateLock);
        memory = s_memory;
    }
    SvlLibLinkDriver driver = MakeDriver();
    LinkProfileWith(table, count, name, context, memory, driver);
    std::lock_guard<std::mutex> lock(s_stateLock);
    s_memory = memory;
}

int LinkANY() {
    LinkAnyContext context;
    context.osCode = g_osCode;
    context.adapterReady = g_adapterReady != 0;
    context.linkAnyEnabled = g_linkAnyEnabled != 0;
    context.softApRunning = g_softApRunning != 0;
    context.vwifiEnabled = g_vwifiEnabled != 0;
    context.classicApMode = g_classicApMode != 0;
    ProfileRecord record = CurrentProfile();
    SvlLibLinkDriver driver = MakeDriver();
    int result = LinkAnyWith(context, record, driver);
    if (result && context.linkAnyEnabled)
        SetCurrentProfile(record);
    return result;
}

void RelinkCurrentProfile() {
    if (ZeroConfigOwnsAdapter())
        return;
    bool softApStopped = false;
    if (g_softApRunning) {
        SV_ACM_SoftAP_Stop();
        softApStopped = true;
    }
    ProfileRecord record = CurrentProfile();
    if (record.Ssid[0] != '\0') {
        // An 802.1X relink keeps default links away until its link thread ends.
        bool dot1x = record.Flags.Dot1x();
        if (dot1x)
            g_defaultLinkBusy = 1;
        StartLinkThread(&record, 1, NameOf(record).c_str(), dot1x);
    } else {
        LinkANY();
    }
    if (softApStopped && g_vwifiEnabled && !g_classicApMode)
        SV_ACM_SoftAP_Start();
}

void ApplyModeProfileSsid(const char* text) {
    ProfileRecord record;
    LoadModeProfile(record);
    if (text && *text) {
        char ssid[kLinkTextCopySize] = {};
        std::strncpy(ssid, text, sizeof ssid - 1);
        SetProfileText(record.Ssid, ssid);
    }
    StartLinkProfileThread(&record, 1, g_apProfileName.c_str());
    SaveModeProfile(record);
}

int UILinkDefaultProfile() {
    WriteLog(kUiLinkLog);
    if (ZeroConfigOwnsAdapter() || !g_adapterReady || g_hwRadioOff || g_swRadioOff)
        return 0;
    if (g_uiType == 1) {
        LinkCompanionAccessPoint();
        return 0;
    }
    if (g_defaultLinkBusy) {
        WriteLog("============In UILinkDefaultProfile===========");
        return 0;
    }
    g_defaultLinkBusy = 1;
    struct ClearOnExit {
        ~ClearOnExit() { g_defaultLinkBusy = 0; }
    } clearOnExit;
    LinkStoredDefaultProfile();
    return 0;
}
