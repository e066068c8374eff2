/*
 * Applies wireless profiles, on one background thread or on the caller's, and keeps the profile
 * being applied. A start stops the previous run, stores the record as the current profile and
 * launches a thread, which reads that profile back through ProgramLinkHost and drives the link
 * with SvlLibLinkDriver. Three locks split the shared state: s_threadLock for starting and
 * stopping, s_stateLock for the current profile and link memory, s_seamLock for the replaceable
 * functions. Driver calls are made outside s_stateLock, with copies taken before and results
 * written back after.
 */
#include "current/engine/link/link_engine.h"

#include "common/wipe_on_exit.h"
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

// One run of the link thread: its stop request, and whether it releases the default-link flag
// when it ends (a relink of an 802.1X profile holds that flag for the link's duration).
struct LinkRun {
    // Manual reset keeps the request visible to every later wait of the run, not just the first
    // one.
    Event stop{EventReset::Manual, false};
    bool releasesDefaultLinkBusy = false;
};

// Recursive because StartLinkRun holds it while it calls LinkProfileThreadRunning and
// StopLinkProfileThread, which take it again.
std::recursive_mutex s_threadLock; // start and stop of the thread (window thread and mode workers)
UniqueHandle s_thread;
std::shared_ptr<LinkRun> s_run;

std::mutex s_stateLock; // the current profile and the link memory
// Raised by each SetCurrentProfile, so a finished link can tell whether its profile was replaced
// meanwhile.
unsigned s_currentGeneration = 0;
LinkMemory s_memory; // the Windows profile linked last and the access point's registered copy

std::mutex s_seamLock;
LinkWaitFunction s_wait;
DefaultProfilePicker s_picker;
std::atomic<OrvLink802_1xProfileFn> s_orvLink{nullptr};

// Null on a thread that runs no link; the default wait there has no stop request to watch and
// pumps messages instead.
thread_local HANDLE t_stop = nullptr; // the stop request of the link run on this thread

// A record's name as text, never reading past its field.
std::string NameOf(const ProfileRecord& record) {
    return std::string(record.ProfileName, ProfileTextLength(record.ProfileName));
}

// True means that a stop was requested, false that the time passed. Without a stop event the
// predicate stays false, so just the time limit ends the pumping.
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

// Takes the stop request of the calling thread, so on the link thread a driver must be made after
// t_stop is set.
SvlLibLinkDriver MakeDriver() {
    return SvlLibLinkDriver(t_stop, WaitFunction(), Picker(), s_orvLink.load());
}

bool ZeroConfigOwnsAdapter() {
    return g_wzcOwnsAdapter && g_isXpOrLater;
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

// One link of the plan with the program's context, the engine's memory and the driver library.
template <typename Link> void LinkWithEngineState(const Link& link) {
    // The link works on a copy of the memory, and s_stateLock is free while it runs. That lock is
    // not recursive, so a link that reached CurrentProfile() with it held would block itself, and
    // other threads would wait for the whole link.
    LinkContext context = CurrentLinkContext();
    // The context holds just the pointer, so this string has to live until the link returns.
    std::string displayName = PlaceholderProfileDisplayName();
    context.placeholderDisplayName = displayName.c_str();
    LinkMemory memory; // the access point's registered copy holds its keys
    WipeOnExit wipeMemory(memory);
    {
        std::lock_guard<std::mutex> lock(s_stateLock);
        memory = s_memory;
    }
    SvlLibLinkDriver driver = MakeDriver();
    link(context, memory, driver);
    std::lock_guard<std::mutex> lock(s_stateLock);
    s_memory = memory;
}

bool CurrentIsInfrastructure() {
    std::lock_guard<std::mutex> lock(s_stateLock);
    return g_currentProfile.Flags.Infrastructure();
}

bool CurrentIsDot1x() {
    std::lock_guard<std::mutex> lock(s_stateLock);
    return g_currentProfile.Flags.Dot1x();
}

HANDLE StartLinkRun(const ProfileRecord& record, bool releasesDefaultLinkBusy);

// The link thread's rules and the relink over the program's process-wide values.
class ProgramLinkHost : public LinkEngineHost {
public:
    // Each call reads the live value, so two calls within one run may differ. The two questions
    // about the current profile take s_stateLock and must not be asked while it is held.
    bool Read(LinkValue value) override {
        switch (value) {
        case LinkValue::AdapterReady:
            return g_adapterReady != 0;
        case LinkValue::AdapterUnplugged:
            return g_adapterUnplugged != 0;
        case LinkValue::ApOperation:
            return IsAccessPointMode(g_opMode);
        case LinkValue::SurveyRunning:
            return g_surveyRunning != 0;
        case LinkValue::LinkStateBusy:
            return g_linkStateBusy != 0;
        case LinkValue::Linked:
            return g_linked != 0;
        case LinkValue::EditorInUse:
            return g_propertyPageOpen != 0;
        case LinkValue::WpsSessionActive:
            return g_wpsSessionActive != 0;
        case LinkValue::TcpipSetPending:
            return g_tcpipSetPending != 0;
        case LinkValue::CurrentInfrastructure:
            return CurrentIsInfrastructure();
        case LinkValue::CurrentDot1x:
            return CurrentIsDot1x();
        case LinkValue::ZeroConfigOwnsAdapter:
            return ZeroConfigOwnsAdapter();
        case LinkValue::SoftApRunning:
            return g_softApRunning != 0;
        case LinkValue::VirtualWifiInUse:
            return g_vwifiEnabled && !g_classicApMode;
        }
        return false;
    }
    void SetLinkInProgress(bool on) override { g_linkInProgress = on ? 1 : 0; }
    void SetTcpipSetPending(bool on) override { g_tcpipSetPending = on ? 1 : 0; }
    void ApplyTcpipRequest(LinkDriver& driver) override {
        const TcpipRequest r = g_tcpipSetArgs.Get();
        driver.SV_SetNicTcpipAddr(r.nicName.c_str(), r.dhcp, r.ip.c_str(), r.mask.c_str(), r.gateway.c_str(),
                                  r.dns.c_str());
    }
    // Keeps what the link changed in the current profile (the placeholder's chosen network, the
    // one-off profile's name), unless it was replaced meanwhile.
    void LinkCurrentProfile() override {
        ProfileRecord record;
        WipeOnExit wipeRecord(record);
        unsigned generation;
        {
            std::lock_guard<std::mutex> lock(s_stateLock);
            record = g_currentProfile;
            generation = s_currentGeneration;
        }
        LinkWithEngineState([&record](const LinkContext& context, LinkMemory& memory, LinkDriver& driver) {
            LinkRecordWith(record, context, memory, driver);
        });
        std::lock_guard<std::mutex> lock(s_stateLock);
        // If the copy was taken at generation 4 and SetCurrentProfile raised it to 5 during the
        // link, the newer profile stays and this result is dropped.
        if (generation == s_currentGeneration)
            g_currentProfile = record;
    }
    ProfileRecord CurrentProfile() override { return ::CurrentProfile(); }
    void SetDefaultLinkBusy() override { g_defaultLinkBusy = 1; }
    void StartLinkThread(const ProfileRecord& record, bool releasesDefaultLinkBusy) override {
        StartLinkRun(record, releasesDefaultLinkBusy);
    }
    void LinkAny() override { LinkANY(); }
};

// The stop request is published before a driver is made here. The guard object clears the
// default-link flag on every way out, including the early return.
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
    ProgramLinkHost host;
    SvlLibLinkDriver driver = MakeDriver();
    RunLinkThreadWith(host, driver);
    g_linkInProgress = 0;
    g_linkThreadIdle.SetEvent();
    return 0;
}

// Replaces the running link, if there is one, by a link of this record. The lock is held
// throughout, so two starts cannot interleave. Gives null when no thread was started; otherwise
// the handle still belongs to s_thread and the caller must not close it.
HANDLE StartLinkRun(const ProfileRecord& record, bool releasesDefaultLinkBusy) {
    std::lock_guard<std::recursive_mutex> lock(s_threadLock);
    // No thread to end the link: the flag is released at once.
    auto notStarted = [releasesDefaultLinkBusy]() -> HANDLE {
        if (releasesDefaultLinkBusy)
            g_defaultLinkBusy = 0;
        return nullptr;
    };
    if (LinkProfileThreadRunning()) {
        WriteLog(">> Terminate LinkProfileThread");
        StopLinkProfileThread();
        WriteLog("<< Terminate LinkProfileThread");
    }
    // The thread gets no record of its own and reads the current profile, so this must come before
    // StartThread. The profile stays stored even when no thread can be started.
    SetCurrentProfile(record);
    auto run = std::make_shared<LinkRun>();
    run->releasesDefaultLinkBusy = releasesDefaultLinkBusy;
    // A zero timeout only polls. An old run that outlasted the stop wait in the middle of its link
    // keeps the event reset, and then no second link is started beside it.
    if (WaitForSingleObject(g_linkThreadIdle, 0) != WAIT_OBJECT_0 || !run->stop.IsValid())
        return notStarted();
    // The captured pointer keeps the run and its stop event alive for the thread, even after s_run
    // is reset.
    UniqueHandle thread = sv::win::StartThread([run] { return LinkProfileThread(run); });
    if (!thread)
        return notStarted();
    s_thread = std::move(thread);
    s_run = run;
    return s_thread.Get();
}

bool IsCompanionAddress(const IpInfoRecord& info) {
    return _stricmp(info.Entry[0].IpAddressText, kCompanionAddress) == 0;
}

// The companion of the other utility runs the adapter as an access point at a fixed address.
void LinkCompanionAccessPoint(LinkDriver& d) {
    if (!d.SV_AP_GetIsAPMode())
        d.SV_AP_SwitchToAPMode();
    ProfileRecord record;
    WipeOnExit wipeRecord(record);
    LoadModeProfile(record);
    StartLinkProfileThread(&record, 1, g_apProfileName.c_str());
    unsigned char mac[kSvMacTextSize] = {};
    d.SV_GetMacAddress(mac);
    IpInfoRecord info;
    std::memset(&info, 0, sizeof info);
    // Just the low byte of the result is tested. The fixed address is set when that byte is
    // nonzero and the first entry differs, so a repeated call leaves a matching address alone.
    if ((GetIpInformation(mac, &info) & 0xFF) != 0 && !IsCompanionAddress(info))
        d.SV_SetNicTcpipAddr(g_nicName.Get().c_str(), 0, kCompanionAddress, kCompanionMask, "", "");
    WaitFunction()(nullptr, kCompanionSettleMs);
}

bool AdapterAssociated(LinkDriver& d) {
    int state = kSvLinkChecking;
    return d.SV_GetStatusLinkInfo(&state) && state == kSvLinkAssociated;
}

// The Windows profiles of access-point operation: the registered copy's and the mode profile's.
void DeleteAccessPointProfilesWith(LinkDriver& d) {
    std::string apName;
    {
        std::lock_guard<std::mutex> lock(s_stateLock);
        apName = NameOf(s_memory.apAcmProfile);
    }
    d.SV_ACM_Delete_Profile(apName.c_str());
    d.SV_ACM_Delete_Profile(g_apProfileName.c_str());
}

// Tries the sources in order: the mode profile in access-point operation, then the stored table,
// then LinkANY. When both zero-config checks hold, an empty table ends the search without LinkANY.
void LinkStoredDefaultProfile(LinkDriver& d) {
    DeleteAccessPointProfilesWith(d);
    if (d.SV_AP_GetIsAPMode() && g_opMode != kOpModeStation) {
        WriteLog("============UILinkDefaultProfile  (AP_Mode)===========");
        ProfileRecord record;
        WipeOnExit wipeRecord(record);
        LoadModeProfile(record);
        StartLinkProfileThread(&record, 1, g_apProfileName.c_str());
        return;
    }
    auto table = std::make_unique<ProfileRecord[]>(kMaxLinkTable);
    // Declared after the table, so it is destroyed first and wipes the records before their memory
    // is freed.
    WipeOnExit wipeTable(table.get(), sizeof(ProfileRecord) * kMaxLinkTable);
    int count = LoadProfileTable(table.get());
    int index = FindDefaultProfile(table.get(), count);
    if (index < 0)
        index = 0;
    if (d.SV_ZeroConfigService() && d.SV_IsXPConfig()) {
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
    bool associated = AdapterAssociated(d);
    WriteLog("============UILinkDefaultProfile  (LinkANY)===========");
    if (!associated && g_linkAnyEnabled)
        LinkANY();
}

} // namespace

ProfileRecord CurrentProfile() {
    std::lock_guard<std::mutex> lock(s_stateLock);
    return g_currentProfile;
}

// Storing and counting happen under one lock; a store without the count would let a running link
// overwrite the new profile.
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

// An empty function brings back RealWait.
void SetLinkWaitFunction(LinkWaitFunction wait) {
    std::lock_guard<std::mutex> lock(s_seamLock);
    s_wait = std::move(wait);
}

void SetDefaultProfilePicker(DefaultProfilePicker picker) {
    std::lock_guard<std::mutex> lock(s_seamLock);
    s_picker = std::move(picker);
}

// A thread handle is signalled once its thread has ended, so a timeout means it is still running.
// An ended thread may remain in s_thread and counts as not running.
bool LinkProfileThreadRunning() {
    std::lock_guard<std::recursive_mutex> lock(s_threadLock);
    return s_thread && WaitForSingleObject(s_thread.Get(), 0) == WAIT_TIMEOUT;
}

// A null name or a negative search result falls back to the first record. The record is copied
// before the return, so the caller may wipe or free its table at once.
HANDLE StartLinkProfileThread(const ProfileRecord* table, int count, const char* name) {
    if (!table || count <= 0)
        return nullptr;
    int index = name ? FindProfileByName(table, count, name) : -1;
    return StartLinkRun(table[index < 0 ? 0 : index], false);
}

// Asks the run to stop and waits up to kLinkThreadStopWaitMs with the lock held. On a timeout it
// returns false and keeps thread and run, so a later call can try again; a missing thread counts
// as stopped.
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
    LinkWithEngineState([=](const LinkContext& context, LinkMemory& memory, LinkDriver& driver) {
        LinkProfileWith(table, count, name, context, memory, driver);
    });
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
    WipeOnExit wipeRecord(record);
    SvlLibLinkDriver driver = MakeDriver();
    int result = LinkAnyWith(context, record, driver);
    // Storing raises the generation, so a LinkCurrentProfile that is under way does not write its
    // older copy over this record.
    if (result && context.linkAnyEnabled)
        SetCurrentProfile(record);
    return result;
}

void RelinkCurrentProfile() {
    ProgramLinkHost host;
    SvlLibLinkDriver driver = MakeDriver();
    RelinkCurrentProfileWith(host, driver);
}

void ApplySoftApModeProfile(const ProfileRecord& record) {
    SvlLibLinkDriver driver = MakeDriver();
    ApplySoftApProfile(record, driver);
}

void ApplyModeProfileSsid(const char* text) {
    ProfileRecord record;
    WipeOnExit wipeRecord(record);
    LoadModeProfile(record);
    if (text && *text) {
        char ssid[kLinkTextCopySize] = {};
        // The buffer starts zeroed and its last byte is never written, so a cut text still ends in
        // a terminator.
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
    SvlLibLinkDriver driver = MakeDriver();
    if (g_uiType == 1) {
        LinkCompanionAccessPoint(driver);
        return 0;
    }
    // An 802.1X relink also holds this flag until its thread ends, so a default link is not begun
    // on top of it.
    if (g_defaultLinkBusy) {
        WriteLog("============In UILinkDefaultProfile===========");
        return 0;
    }
    g_defaultLinkBusy = 1;
    // The destructor clears the flag on return, which can be before the link thread has finished.
    struct ClearOnExit {
        ~ClearOnExit() { g_defaultLinkBusy = 0; }
    } clearOnExit;
    LinkStoredDefaultProfile(driver);
    return 0;
}

void DeleteAccessPointProfiles() {
    SvlLibLinkDriver driver = MakeDriver();
    DeleteAccessPointProfilesWith(driver);
}
