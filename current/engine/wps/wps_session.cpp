/*
 * Runs a WPS session for a window, driven by that window's timers. Open arms a start timer, whose
 * tick selects the method, starts the driver and arms the poll, progress and time-out timers; the
 * Simple Config kind is started through StartSimple instead. Polls then read the driver until a
 * credential, an overlap or an error arrives. The phase decides which ticks still count, and the
 * rules looked up from the window kind decide how an end is shown. Most ends go through
 * EndSession, which stops the timers before boxes are shown or the window is closed.
 */
#include "current/engine/wps/wps_session.h"

#include <cstring>

#include "common/secure_wipe.h"

namespace {

// Clears the credential and the PIN copies a poll or a start left on the stack.
template <typename T> void Wipe(T& secret) {
    // The parameter is a reference, so sizeof gives the size of the whole array and not that of a
    // pointer.
    WipeSecretBytes(&secret, sizeof secret);
}

} // namespace

// A second call while held does nothing. Otherwise it would save this window's own value as the
// earlier holder, and Release could not restore the real one.
void WpsButtonHold::Take(uint8_t how) {
    if (m_held)
        return;
    m_before = m_holder.load();
    m_holder = how;
    m_held = true;
}

// Does nothing unless the button is held, so the ways a session ends can call it without checking.
void WpsButtonHold::Release() {
    if (!m_held)
        return;
    m_holder = m_before;
    m_held = false;
}

// The push-button windows take a press as a restart of their own session; the others have no
// use for it.
WpsLoopRules WpsLoopRulesOf(WpsWindowKind kind) {
    switch (kind) {
    case WpsWindowKind::kPushButton:
        return {kWpsTimerStart, true, true, true, false, kWpsButtonRestartsSession};
    case WpsWindowKind::kPin:
        return {kWpsTimerStart, false, true, true, false, kWpsButtonDropped};
    case WpsWindowKind::kRegistrarConfigureAp:
    case WpsWindowKind::kRegistrarAddDevice:
        return {kWpsTimerStart, false, true, false, false, kWpsButtonDropped};
    case WpsWindowKind::kSimpleConfig:
        // With a start timer of 0, Open arms nothing and leaves the button alone.
        return {0, false, false, false, false, kWpsButtonDropped};
    case WpsWindowKind::kSkinnedPushButton:
        return {kWpsTimerSkinPbcStart, true, false, false, true, kWpsButtonRestartsSession};
    case WpsWindowKind::kSkinnedPin:
        return {kWpsTimerStart, false, false, false, true, kWpsButtonDropped};
    }
    return {0, false, false, false, false, kWpsButtonDropped};
}

std::optional<WpsWindowKind> WpsSkinnedKindOf(int method) {
    switch (method) {
    case 0:
        return WpsWindowKind::kSkinnedPushButton;
    case 1:
    case 2:
        return WpsWindowKind::kSkinnedPin;
    default:
        return std::nullopt;
    }
}

// Without a chosen access point pinFromAp has no effect.
int WpsPinMethodOf(bool apChosen, bool pinFromAp) {
    if (!apChosen)
        return kWpsMethodPin;
    return pinFromAp ? kWpsMethodPinFromAp : kWpsMethodPinRegistrar;
}

// The button hold is built from m_flags, so m_flags must be declared before it in the class:
// members are initialised in declaration order.
WpsSession::WpsSession(WpsWindowKind kind, WpsDriver& driver, WpsWindow& window, const WpsSessionFlags& flags,
                       WpsSessionSetup setup)
    : m_kind(kind), m_rules(WpsLoopRulesOf(kind)), m_driver(driver), m_window(window), m_flags(flags),
      m_setup(std::move(setup)), m_buttonHold(m_flags.buttonHolder) {}

// The PIN is kept until here because the start happens on a later timer tick, not in the
// constructor.
WpsSession::~WpsSession() {
    WipeSecretBytes(m_setup.pin.data(), m_setup.pin.size());
}

// The button is taken before the start timer runs, so this window's rule already applies while the
// session waits. The driver is first used on the tick.
void WpsSession::Open() {
    if (m_rules.startTimer == 0)
        return;
    m_buttonHold.Take(m_rules.buttonHold);
    m_window.StartTimer(m_rules.startTimer, kWpsTimerStartMs);
}

bool WpsSession::OnTimer(unsigned id) {
    switch (id) {
    case kWpsTimerStart:
    case kWpsTimerSkinPbcStart:
        // The skinned push-button page has a start timer of its own. The other start id is
        // reported as not handled.
        if (id != m_rules.startTimer)
            return false;
        OnStartTick(id);
        return true;
    case kWpsTimerPoll:
        if (m_kind == WpsWindowKind::kSimpleConfig)
            OnSimplePollTick();
        else
            OnPollTick();
        return true;
    case kWpsTimerWalk:
        OnWalkTick();
        return true;
    case kWpsTimerButton:
        OnButtonTick();
        return true;
    case kWpsTimerProgress:
        OnProgressTick();
        return true;
    case kWpsTimerPinTimeout:
        OnPinTimeoutTick();
        return true;
    case kWpsTimerRegPoll:
        OnRegistrarPollTick();
        return true;
    case kWpsTimerRegProgress:
        OnRegistrarProgressTick();
        return true;
    case kWpsTimerRegTimeout:
        OnRegistrarTimeoutTick();
        return true;
    default:
        return false;
    }
}

// ---- Starting ----

void WpsSession::SelectMethod(int method, bool pauseRefresh) {
    // The refresh is paused only while the method is being set. Afterwards the flag is cleared,
    // not restored to its earlier value.
    if (pauseRefresh)
        m_flags.refreshPaused = 1;
    m_driver.SetMethod(method);
    if (pauseRefresh)
        m_flags.refreshPaused = 0;
}

void WpsSession::OnStartTick(unsigned id) {
    // The start happens once, so its timer is stopped first. A tick that comes after a cancel
    // finds the phase changed and starts nothing.
    m_window.StopTimer(id);
    if (m_phase != Phase::kWaiting)
        return;
    switch (m_kind) {
    case WpsWindowKind::kPushButton:
    case WpsWindowKind::kSkinnedPushButton:
        StartPushButton();
        break;
    case WpsWindowKind::kPin:
    case WpsWindowKind::kSkinnedPin:
        StartPin();
        break;
    case WpsWindowKind::kRegistrarConfigureAp:
    case WpsWindowKind::kRegistrarAddDevice:
        StartRegistrar();
        break;
    case WpsWindowKind::kSimpleConfig:
        break;
    }
}

void WpsSession::StartPushButton() {
    // If the driver refuses the start, no timer is armed and the phase stays kWaiting, from which
    // OnPushButton can try again.
    SelectMethod(kWpsMethodPushButton, true);
    char pin[kWpsPinBufferSize] = {};
    if (m_driver.StartWithDevicePin(pin))
        StartSessionTimers();
}

void WpsSession::StartSessionTimers() {
    m_flags.sessionActive = 1;
    m_phase = Phase::kRunning;
    m_credentialReceived = false;
    m_window.StartTimer(kWpsTimerPoll, kWpsTimerPollMs);
    m_window.StartTimer(kWpsTimerButton, kWpsTimerButtonMs);
    // The walk timer also moves the progress bar here, so the separate progress timer is not
    // started.
    m_window.StartTimer(kWpsTimerWalk, kWpsTimerWalkMs);
}

void WpsSession::RestartPushButton() {
    SelectMethod(kWpsMethodPushButton, true);
    // The old timers go before the new start, so a refused start leaves none of them running. The
    // cleared tick count gives the new session the full walk time.
    StopTimers({kWpsTimerPoll, kWpsTimerProgress, kWpsTimerWalk, kWpsTimerButton});
    m_walkTicks = 0;
    m_progress = 0;
    m_phase = Phase::kWaiting;
    char pin[kWpsPinBufferSize] = {};
    if (m_driver.StartWithDevicePin(pin))
        StartSessionTimers();
}

void WpsSession::OnPushButton() {
    // A restart is possible while waiting, running or after a walk time-out, but not once the
    // session has ended.
    if (!m_rules.pushButtonLoop || m_phase == Phase::kEnded)
        return;
    RestartPushButton();
}

void WpsSession::StartPin() {
    m_window.StartTimer(kWpsTimerPinTimeout, kWpsTimerPinTimeoutMs);
    if (m_setup.apChosen)
        m_driver.SelectAccessPoint(m_setup.ssid.c_str(), m_setup.bssid.data());
    SelectMethod(WpsPinMethodOf(m_setup.apChosen, m_setup.pinFromAp), true);
    // The session counts as running from here on; if no credential follows, OnPinTimeoutTick ends
    // it.
    m_driver.StartWithPin(m_setup.pin.c_str());
    m_flags.sessionActive = 1;
    m_phase = Phase::kRunning;
    m_credentialReceived = false;
    m_window.StartTimer(kWpsTimerPoll, kWpsTimerPollMs);
    m_window.StartTimer(kWpsTimerProgress, kWpsTimerProgressMs);
}

void WpsSession::StartRegistrar() {
    if (m_kind == WpsWindowKind::kRegistrarConfigureAp) {
        m_driver.SelectAccessPoint(m_setup.ssid.c_str(), m_setup.bssid.data());
        SelectMethod(kWpsMethodConfigureAp, true);
        m_driver.StartRegistrar(m_setup.pin.c_str());
    } else {
        SelectMethod(kWpsMethodAddDevice, false);
        m_driver.StartRegistrarAddDevice(m_setup.pin.c_str());
    }
    m_phase = Phase::kRunning;
    m_window.StartTimer(kWpsTimerRegPoll, kWpsTimerRegPollMs);
    m_window.StartTimer(kWpsTimerRegProgress, kWpsTimerRegProgressMs);
    // Adding a device has no time-out of its own: it lasts until a poll brings a result or an
    // error, the adapter goes, or the window cancels or aborts.
    if (m_kind == WpsWindowKind::kRegistrarConfigureAp)
        m_window.StartTimer(kWpsTimerRegTimeout, kWpsTimerRegTimeoutMs);
}

bool WpsSession::StartSimple(WpsSimpleStart how) {
    if (m_kind != WpsWindowKind::kSimpleConfig)
        return false;
    switch (how) {
    case WpsSimpleStart::kPushButton:
        SelectMethod(kWpsMethodPushButton, true);
        break;
    case WpsSimpleStart::kDevicePin:
        SelectMethod(kWpsMethodPin, true);
        break;
    case WpsSimpleStart::kDevicePinAnyAp:
        m_driver.SelectAccessPoint(nullptr, nullptr);
        SelectMethod(kWpsMethodPinRegistrar, false);
        break;
    }
    char pin[kWpsPinBufferSize] = {};
    const bool started = m_driver.StartWithDevicePin(pin);
    // The driver filled the buffer, so it is terminated before being shown as text.
    pin[kWpsPinBufferSize - 1] = '\0';
    if (how != WpsSimpleStart::kPushButton)
        m_window.ShowDevicePin(pin);
    // Wiped before the result is tested, so the PIN is also cleared when the start failed.
    Wipe(pin);
    if (!started)
        return false;
    m_phase = Phase::kRunning;
    m_credentialReceived = false;
    // Taken only after a successful start, so a failed one does not change the holder.
    m_buttonHold.Take(m_rules.buttonHold);
    m_window.StartTimer(kWpsTimerPoll, kWpsTimerPollMs);
    return true;
}

void WpsSession::StopSimple() {
    if (m_kind != WpsWindowKind::kSimpleConfig)
        return;
    m_driver.Stop();
    m_flags.sessionActive = 0;
    m_window.StopTimer(kWpsTimerPoll);
    // The phase goes back to kWaiting and not to kEnded: the tab stays open and may start another
    // session.
    m_phase = Phase::kWaiting;
    m_buttonHold.Release();
}

// ---- Polls ----

WpsSession::WpsPoll::~WpsPoll() {
    // Being in the destructor, the wipe covers every way out of a poll tick.
    Wipe(credential);
}

int WpsSession::Connect(WpsPoll& poll) {
    const int result = m_driver.Connect(poll.credential, poll.state, poll.apName);
    // Both texts are later used as C strings, so their last byte is forced to zero whatever the
    // driver wrote.
    poll.apName[kWpsApNameSize - 1] = '\0';
    poll.credential.Ssid[sizeof poll.credential.Ssid - 1] = '\0';
    return result;
}

void WpsSession::OnPollTick() {
    // Ticks that arrive after the end, or during a walk time-out, are dropped without asking the
    // driver.
    if (m_phase != Phase::kRunning || m_credentialReceived)
        return;
    WpsPoll poll;
    const int result = Connect(poll);
    const WpsCredential& credential = poll.credential;
    // An overlap wins over a credential on the same tick: it may come from another access
    // point than the one pressed.
    if (m_rules.pushButtonLoop && m_driver.CheckOverlap() == 1)
        EndOnOverlap();
    else if (result == 1)
        Succeed(credential);
    else
        m_window.ShowState(poll.state, poll.apName);
}

void WpsSession::Succeed(const WpsCredential& credential) {
    m_credentialReceived = true;
    // EndSession resets the progress count but does not draw it, so the full bar set next stays
    // visible.
    EndSession(m_rules.stopsLibraryOnSuccess);
    m_window.SetProgress(kWpsProgressFull);
    if (m_rules.endsWindow) {
        m_window.ShowStationFirstTab();
        m_window.EndWindow();
    }
    // The credential belongs to the poll in OnPollTick and is still alive here. This object and
    // its window interface must also outlive EndWindow, as they are used after it.
    m_window.StoreCredential(credential);
}

void WpsSession::EndOnOverlap() {
    // The session ends before the box appears, so a tick handled while the box is open finds
    // kEnded and does nothing.
    EndSession(true);
    m_flags.overlapSeen = 1;
    m_window.SetProgress(0);
    if (m_rules.relinksOnFailure)
        m_window.RelinkDefault();
    m_window.ShowBox(WpsBox::kSessionOverlap);
    EndWindowIfDialog();
}

void WpsSession::OnRegistrarPollTick() {
    if (m_phase != Phase::kRunning)
        return;
    WpsPoll poll;
    if (Connect(poll) == 1) {
        EndSession(false);
        // Only configuring an access point yields a credential to keep; adding a device just ends
        // the window.
        if (m_kind == WpsWindowKind::kRegistrarConfigureAp)
            m_window.StoreCredential(poll.credential);
        m_window.ShowStationFirstTab();
        m_window.EndWindow();
    } else {
        m_window.ShowState(poll.state, poll.apName);
        // States from this value upwards are failures. The state line is shown first, then the
        // session ends and the box tells a time-out from other errors.
        if (poll.state >= kWpsStateRegistrarError) {
            EndSession(false);
            m_window.ShowBox(poll.state == kWpsStateRegistrarTimeout ? WpsBox::kRegistrarTimeout
                                                                     : WpsBox::kRegistrarError);
            m_window.EndWindow();
        }
    }
}

void WpsSession::OnSimplePollTick() {
    if (m_phase != Phase::kRunning || m_credentialReceived)
        return;
    WpsPoll poll;
    if (Connect(poll) == 1) {
        // Blocks further polls until StartSimple clears it. The session returns to kWaiting
        // without EndSession, so the tab remains usable.
        m_credentialReceived = true;
        m_window.ShowReceivedSsid(poll.credential.Ssid);
        m_window.StoreCredential(poll.credential);
        m_window.StopTimer(kWpsTimerPoll);
        m_phase = Phase::kWaiting;
        m_buttonHold.Release();
    } else {
        m_window.ShowPollCount(++m_pollCount);
    }
}

// ---- Time-outs, progress, the hardware button and the adapter ----

void WpsSession::OnWalkTick() {
    if (m_phase != Phase::kRunning)
        return;
    // Ticks 1 to kWpsWalkTicks move the bar; the one after them is the time-out.
    if (++m_walkTicks <= kWpsWalkTicks) {
        m_window.SetProgress(m_walkTicks);
        return;
    }
    // The dialog stays: PBC starts again, Cancel closes it; the button timer keeps running.
    m_phase = Phase::kWalkTimeout;
    // The phase has already changed, so poll and walk ticks are ignored while the box is open. The
    // button can still restart the session from this phase.
    m_driver.Stop();
    StopTimers({kWpsTimerPoll, kWpsTimerProgress, kWpsTimerWalk});
    m_walkTicks = 0;
    m_flags.sessionActive = 0;
    m_window.SetProgress(0);
    m_window.ShowBox(WpsBox::kWalkTimeout);
}

void WpsSession::OnButtonTick() {
    if (m_phase == Phase::kEnded)
        return;
    if (m_driver.HardwareButtonPressed()) {
        // Acknowledged before the restart, so the press is used up even if the new session does
        // not start.
        m_driver.AcknowledgeHardwareButton();
        RestartPushButton();
    }
    // Tested after the button, so a missing adapter also ends a session that was restarted on this
    // same tick.
    if (m_flags.adapterUnplugged)
        EndOnAdapterGone();
}

void WpsSession::EndOnAdapterGone() {
    // Unlike an overlap or a time-out, this end shows no box and does not relink.
    EndSession(true);
    m_window.SetProgress(0);
    EndWindowIfDialog();
}

void WpsSession::AdvanceProgress() {
    m_progress += kWpsProgressStep;
    // The full value itself is still shown; only a step beyond it starts the bar again at 0.
    if (m_progress > kWpsProgressFull)
        m_progress = 0;
    m_window.SetProgress(m_progress);
}

void WpsSession::OnProgressTick() {
    if (m_phase == Phase::kRunning)
        AdvanceProgress();
}

void WpsSession::OnPinTimeoutTick() {
    if (m_phase != Phase::kRunning)
        return;
    ++m_timeoutTicks;
    // The PIN windows run no button timer, so this tick is where they notice that the adapter is
    // gone.
    if (m_flags.adapterUnplugged) {
        EndOnAdapterGone();
        return;
    }
    // The session ends on tick number kWpsPinTimeoutTicks itself, not on the one after it.
    if (m_timeoutTicks < kWpsPinTimeoutTicks)
        return;
    EndSession(true);
    if (m_rules.relinksOnFailure)
        m_window.RelinkDefault();
    m_window.ShowBox(WpsBox::kPinTimeout);
    EndWindowIfDialog();
}

void WpsSession::OnRegistrarProgressTick() {
    if (m_phase != Phase::kRunning)
        return;
    // The registrar windows notice a missing adapter here, as they run neither the button timer
    // nor the PIN time-out timer.
    if (m_flags.adapterUnplugged) {
        EndOnAdapterGone();
        return;
    }
    AdvanceProgress();
}

void WpsSession::OnRegistrarTimeoutTick() {
    if (m_phase != Phase::kRunning)
        return;
    if (++m_timeoutTicks < kWpsPinTimeoutTicks)
        return;
    // The tick count is reset by EndSession, and the box is the one the PIN windows use for their
    // time-out.
    EndSession(true);
    m_window.ShowBox(WpsBox::kPinTimeout);
    m_window.EndWindow();
}

// ---- Ends ----

void WpsSession::StopTimers(std::initializer_list<unsigned> ids) {
    for (unsigned id : ids)
        m_window.StopTimer(id);
}

void WpsSession::EndWindowIfDialog() {
    if (m_rules.endsWindow)
        m_window.EndWindow();
}

void WpsSession::EndSession(bool stopLibrary) {
    // Set before the driver and the timers are touched, so a call that comes back into the session
    // meanwhile finds it ended. Outside the Simple Config kind the phase does not leave kEnded
    // again.
    m_phase = Phase::kEnded;
    if (stopLibrary)
        m_driver.Stop();
    // Each kind stops the timers it can have armed; a timer newly used by a kind must be added to
    // its list as well.
    switch (m_kind) {
    case WpsWindowKind::kPushButton:
        StopTimers({kWpsTimerPoll, kWpsTimerProgress, kWpsTimerWalk, kWpsTimerButton});
        break;
    case WpsWindowKind::kPin:
        StopTimers({kWpsTimerPoll, kWpsTimerProgress, kWpsTimerPinTimeout});
        break;
    // The page ends a session that may not have started yet: its start timer goes too.
    case WpsWindowKind::kSkinnedPushButton:
        StopTimers({kWpsTimerSkinPbcStart, kWpsTimerPoll, kWpsTimerProgress, kWpsTimerWalk, kWpsTimerButton});
        break;
    case WpsWindowKind::kSkinnedPin:
        StopTimers({kWpsTimerStart, kWpsTimerPoll, kWpsTimerProgress, kWpsTimerPinTimeout});
        break;
    case WpsWindowKind::kRegistrarConfigureAp:
    case WpsWindowKind::kRegistrarAddDevice:
        StopTimers({kWpsTimerRegPoll, kWpsTimerRegProgress, kWpsTimerRegTimeout});
        break;
    case WpsWindowKind::kSimpleConfig:
        StopTimers({kWpsTimerPoll});
        break;
    }
    m_walkTicks = 0;
    m_timeoutTicks = 0;
    m_progress = 0;
    m_flags.sessionActive = 0;
    m_buttonHold.Release();
}

void WpsSession::OnCancel() {
    // A second cancel, or one after the session ended by itself, must not stop the driver or close
    // the window again.
    if (m_phase == Phase::kEnded)
        return;
    EndSession(true);
    if (m_rules.relinksOnFailure)
        m_window.RelinkDefault();
    EndWindowIfDialog();
}

// Ends the session like OnCancel but without relinking to the default network, whatever the
// window's rules say.
void WpsSession::Abort() {
    if (m_phase == Phase::kEnded)
        return;
    EndSession(true);
    EndWindowIfDialog();
}
