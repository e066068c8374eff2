// The Wi-Fi Protected Setup session loop that every WPS window runs on its own timers: start,
// 300 ms polls of the driver library, the walk and PIN time-outs, overlap, the adapter's WPS
// button, removal of the adapter, and the hand-over of the credential. One WpsSession is
// configured per window; the window calls one method per timer id and per button and carries
// out the effects through WpsWindow. No Win32 here.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "svllib/svllib.h" // WpsMethod, WpsCredential

// Timer ids and periods (fixed: other windows' timers share the message).
constexpr unsigned kWpsTimerStart = 10000; // one shot
constexpr unsigned kWpsTimerStartMs = 500;
constexpr unsigned kWpsTimerSkinPbcStart = 1000; // the skinned page's push-button start, one shot
constexpr unsigned kWpsTimerPoll = 98765;
constexpr unsigned kWpsTimerPollMs = 300;
constexpr unsigned kWpsTimerWalk = 14111;
constexpr unsigned kWpsTimerWalkMs = 1200;
constexpr unsigned kWpsTimerButton = 14112;
constexpr unsigned kWpsTimerButtonMs = 1200;
constexpr unsigned kWpsTimerProgress = 14123;
constexpr unsigned kWpsTimerProgressMs = 300;
constexpr unsigned kWpsTimerPinTimeout = 14003;
constexpr unsigned kWpsTimerPinTimeoutMs = 1000;
constexpr unsigned kWpsTimerRegPoll = 13000;
constexpr unsigned kWpsTimerRegPollMs = 300;
constexpr unsigned kWpsTimerRegProgress = 13001;
constexpr unsigned kWpsTimerRegProgressMs = 300;
constexpr unsigned kWpsTimerRegTimeout = 13002;
constexpr unsigned kWpsTimerRegTimeoutMs = 1000;

constexpr int kWpsWalkTicks = 100;       // the bar fills in 100 walk ticks; the 101st gives up
constexpr int kWpsPinTimeoutTicks = 124; // PIN and registrar sessions give up on this tick
constexpr int kWpsProgressStep = 3;
constexpr int kWpsProgressFull = 100;
constexpr int kWpsPinBufferSize = 9; // 8 digits and the terminator
constexpr int kWpsApNameSize = 33;

// The driver library's WPS family, one method per function.
class WpsDriver {
public:
    virtual ~WpsDriver() = default;
    virtual void SetMethod(int method) = 0;                                     // SV_Debug_Methodflag
    virtual bool StartWithDevicePin(char (&pin)[kWpsPinBufferSize]) = 0;        // SV_GetPIN_WS2
    virtual void SelectAccessPoint(const char* ssid, const uint8_t* bssid) = 0; // SV_WS2_init
    virtual void StartWithPin(const char* pin) = 0;                             // SV_WPS
    virtual void StartRegistrar(const char* pin) = 0;                           // SV_WPS_External_Registrar
    virtual void StartRegistrarAddDevice(const char* pin) = 0; // SV_WPS_External_Registrar_Add_New_Device
    // SV_WSC_Connect: its result as the library gave it (exactly 1 means finished).
    virtual int Connect(WpsCredential& credential, int& state, char (&apName)[kWpsApNameSize]) = 0;
    virtual int CheckOverlap() = 0;               // SV_Check_Session_Overlap (exactly 1 means overlap)
    virtual bool HardwareButtonPressed() = 0;     // SV_Get_HW_PBCStatus
    virtual void AcknowledgeHardwareButton() = 0; // SV_Set_HW_PBCStatus
    virtual void Stop() = 0;                      // SV_WS2_stop
};

// The message boxes of a session; the window gives them their texts (wps_texts.h).
enum class WpsBox {
    kSessionOverlap,
    kWalkTimeout,
    kPinTimeout,
    kRegistrarTimeout, // state 405
    kRegistrarError,   // any other state from 400 on
};

// What the window running the session does for it.
class WpsWindow {
public:
    virtual ~WpsWindow() = default;
    virtual void StartTimer(unsigned id, unsigned periodMs) = 0;
    virtual void StopTimer(unsigned id) = 0;
    virtual void SetProgress(int percent) = 0;
    // The library's state while the session runs, with the access point it talks to.
    virtual void ShowState(int state, const char* apName) = 0;
    virtual void ShowBox(WpsBox box) = 0;
    // Ends the window (a dialog with IDCANCEL).
    virtual void EndWindow() = 0;
    // Brings the station set view's first tab forward.
    virtual void ShowStationFirstTab() = 0;
    // Converts and stores the credential with the window's form.
    virtual void StoreCredential(const WpsCredential& credential) = 0;
    // Links the default profile again (the opener deleted the Windows profiles).
    virtual void RelinkDefault() = 0;
    // Simple config only: the PIN of a started session, the poll count, the received SSID.
    virtual void ShowDevicePin(const char* pin) {}
    virtual void ShowPollCount(int count) {}
    virtual void ShowReceivedSsid(const char* ssid) {}
};

// Who holds the adapter's WPS button, the one value every WPS window shares (g_hwPbcDialogOpen).
// While a window holds it, a press opens no push-button dialog: the library runs one session.
constexpr uint8_t kWpsButtonFree = 0;            // no WPS window: a press opens the push-button dialog
constexpr uint8_t kWpsButtonRestartsSession = 1; // a push-button window: a press restarts its session
constexpr uint8_t kWpsButtonDropped = 2;         // any other WPS window: a press is taken and dropped

// One window's hold on that value. Windows open one from another (a dialog from a page), so
// holds nest: each puts back the value it found. Window thread only; the value is atomic for
// the readers elsewhere.
class WpsButtonHold {
public:
    explicit WpsButtonHold(std::atomic<uint8_t>& holder) : m_holder(holder) {}
    ~WpsButtonHold() { Release(); }
    WpsButtonHold(const WpsButtonHold&) = delete;
    WpsButtonHold& operator=(const WpsButtonHold&) = delete;

    // Does nothing while held.
    void Take(uint8_t how);
    // Does nothing unless held.
    void Release();

private:
    std::atomic<uint8_t>& m_holder;
    uint8_t m_before = kWpsButtonFree;
    bool m_held = false;
};

// The process-wide values a session shares with the rest of the program.
struct WpsSessionFlags {
    std::atomic<uint8_t>& sessionActive;    // the link engine does not relink while set
    std::atomic<uint8_t>& refreshPaused;    // set around the method selection
    std::atomic<uint8_t>& buttonHolder;     // who holds the hardware button (kWpsButton...)
    std::atomic<uint8_t>& overlapSeen;      // set on an overlap, for the WPS page
    std::atomic<uint8_t>& adapterUnplugged; // every session ends on it
};

enum class WpsWindowKind {
    kPushButton,           // the push-button dialog
    kPin,                  // the PIN dialog
    kRegistrarConfigureAp, // the registrar dialog configuring the access point
    kRegistrarAddDevice,   // the registrar dialog adding a device
    kSimpleConfig,         // the Simple Config tab (no dialog, no time-outs)
    kSkinnedPushButton,    // the skinned progress page running the push-button loop
    kSkinnedPin,           // the skinned progress page running the PIN loop
};

// Where the windows' loops part ways. The dialogs end on every end of their session; the
// skinned page stays and shows the outcome, so it neither ends nor relinks, and it stops the
// library on success too.
struct WpsLoopRules {
    unsigned startTimer;        // the one-shot timer that starts the session; 0: started by a button
    bool pushButtonLoop;        // walk, hardware button and overlap; otherwise the PIN loop's timers
    bool endsWindow;            // the window ends on success, overlap, time-out, adapter gone, cancel
    bool relinksOnFailure;      // cancel, overlap and PIN time-out link the default profile again
    bool stopsLibraryOnSuccess; // SV_WS2_stop after the credential arrived
    uint8_t buttonHold;         // how the window holds the hardware button while its session runs
};
WpsLoopRules WpsLoopRulesOf(WpsWindowKind kind);

// The loop the skinned progress page runs for its method field: 0 push button, 1 or 2 PIN;
// none for any other value.
std::optional<WpsWindowKind> WpsSkinnedKindOf(int method);

// The method a PIN session selects: the access point's own PIN (6) or this device's (3) for a
// chosen access point, this device's PIN with any access point (1) otherwise.
int WpsPinMethodOf(bool apChosen, bool pinFromAp);

// How a Simple Config session starts.
enum class WpsSimpleStart {
    kPushButton,     // method 2
    kDevicePin,      // method 1, any access point
    kDevicePinAnyAp, // method 3 with no access point chosen
};

// What the window knows before its session starts (PIN and registrar windows).
struct WpsSessionSetup {
    bool apChosen = false;
    std::string ssid;
    std::array<uint8_t, 6> bssid{};
    bool pinFromAp = false; // the PIN was read from the access point's label (method 6)
    std::string pin;        // the PIN of the session (PIN and registrar windows)
};

class WpsSession {
public:
    WpsSession(WpsWindowKind kind, WpsDriver& driver, WpsWindow& window, const WpsSessionFlags& flags,
               WpsSessionSetup setup = {});
    ~WpsSession();
    WpsSession(const WpsSession&) = delete;
    WpsSession& operator=(const WpsSession&) = delete;

    // The dialog opened: the start timer runs and the window holds the hardware button (not
    // for Simple Config, which holds it from a start to the session's end).
    void Open();
    // One call per timer tick; ids of other timers are ignored (false).
    bool OnTimer(unsigned id);
    // The PBC button of the push-button dialog: a new session, walk from 0.
    void OnPushButton();
    // Cancel: the session stops; PIN and push-button dialogs relink the default.
    void OnCancel();
    // The program closes: the session stops and the window ends, without a relink.
    void Abort();
    // Simple Config's buttons. StartSimple: false when the library did not start the session.
    // StopSimple also ends the polls, so that no credential is stored after Stop.
    bool StartSimple(WpsSimpleStart how);
    void StopSimple();

    bool Ended() const { return m_phase == Phase::kEnded; }
    bool Running() const { return m_phase == Phase::kRunning; }
    int WalkTicks() const { return m_walkTicks; }
    int TimeoutTicks() const { return m_timeoutTicks; }
    int Progress() const { return m_progress; }

private:
    enum class Phase {
        kWaiting,     // before the start tick, or a start the library refused
        kRunning,     // the library polls
        kWalkTimeout, // push button gave up; the dialog waits for PBC or Cancel
        kEnded,       // the window is ending: every later tick does nothing
    };

    // One SV_WSC_Connect's buffers, zeroed before and wiped after the call.
    struct WpsPoll {
        WpsCredential credential{};
        int state = 0;
        char apName[kWpsApNameSize] = {};
        WpsPoll() = default;
        ~WpsPoll();
        WpsPoll(const WpsPoll&) = delete;
        WpsPoll& operator=(const WpsPoll&) = delete;
    };
    int Connect(WpsPoll& poll);

    void OnStartTick(unsigned id);
    void StartPushButton();
    void RestartPushButton();
    void StartPin();
    void StartRegistrar();
    void StartSessionTimers();
    void OnPollTick();
    void OnRegistrarPollTick();
    void OnSimplePollTick();
    void OnWalkTick();
    void OnButtonTick();
    void OnProgressTick();
    void OnPinTimeoutTick();
    void OnRegistrarProgressTick();
    void OnRegistrarTimeoutTick();
    void Succeed(const WpsCredential& credential);
    void EndOnOverlap();
    void EndOnAdapterGone();
    // Marks the end, stops every timer of the window, clears the counters and the flags and
    // lets the hardware button go.
    void EndSession(bool stopLibrary);
    void StopTimers(std::initializer_list<unsigned> ids);
    void SelectMethod(int method, bool pauseRefresh);
    void AdvanceProgress();
    void EndWindowIfDialog();

    WpsWindowKind m_kind;
    WpsLoopRules m_rules;
    WpsDriver& m_driver;
    WpsWindow& m_window;
    WpsSessionFlags m_flags;
    WpsSessionSetup m_setup;
    Phase m_phase = Phase::kWaiting;
    bool m_credentialReceived = false;
    int m_walkTicks = 0;
    int m_timeoutTicks = 0;
    int m_progress = 0;
    int m_pollCount = 0; // Simple Config's polls, never reset
    // Holds m_flags' button holder; a session that goes with its window lets the button go.
    WpsButtonHold m_buttonHold;
};
