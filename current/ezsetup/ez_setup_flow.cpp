/*
 * Decides which wizard step follows which, and reaches the adapter and the dialogs only through
 * EzSetupHost. Run starts at the operation-mode step and keeps calling Next, whose handlers show a
 * step through Show, read its result code and return the step to go to, until kEnd comes or the
 * program closes. The handlers share three flags: m_wasAp, set on entering either path and read by
 * Restore; m_advanced, set after the user-mode step and read by the connection and finish steps;
 * and m_gone, refreshed after each shown step and each mode switch.
 */
#include "current/ezsetup/ez_setup_flow.h"

ModeProfileAnswers AccessPointAnswers(bool advanced, const EzApSettings& settings, const EzKeyAnswer& key) {
    ModeProfileAnswers a;
    a.ssid = settings.ssid;
    a.cipher = static_cast<uint32_t>(settings.cipher);
    if (advanced) {
        // The index counts from 0 and channels from 1: index 0 gives channel 1, index 10 gives
        // channel 11.
        a.channel = static_cast<uint16_t>(settings.channelIndex + 1);
        a.authentication = static_cast<uint32_t>(settings.authIndex);
    } else {
        a.channel = 1;
        // The normal path never asks for an authentication, so the cipher decides it: TKIP gives
        // WPA-PSK, AES gives WPA2-PSK, and both no cipher and WEP give open.
        a.authentication = settings.cipher == kCipherTkip  ? kAuthWpaPsk
                           : settings.cipher == kCipherAes ? kAuthWpa2Psk
                                                           : kAuthOpen;
    }
    a.key = key.keyBuffer;
    a.fourKeys = key.fourKeys;
    // The four WEP keys are copied only when the key step made four; otherwise keyBuffer alone
    // carries the key.
    if (key.fourKeys)
        for (int i = 0; i < 4; ++i)
            a.wepKeys[i] = key.wepKeys[i];
    return a;
}

namespace {

// One run of the wizard; each handler shows its step and returns the next one.
class Flow {
public:
    // The host is kept by reference and must outlive the flow; the environment is copied.
    Flow(EzSetupHost& host, const EzSetupEnvironment& env) : m_host(host), m_env(env) {}

    void Run() {
        EzStep step = EzStep::kOpMode;
        while (step != EzStep::kEnd && !m_gone)
            step = Next(step);
    }

private:
    // Shows the step. A closing program ends the flow at once: the step's answer is replaced by
    // kGone, which every handler takes for "end" without reading a step or acting.
    int Show(EzStep step) {
        const int result = m_host.ShowStep(step);
        // Asked only after the modal step has returned, because the program may start closing
        // while the step is open.
        m_gone = m_host.FrameGone();
        return m_gone ? kGone : result;
    }
    static constexpr int kGone = -1;

    EzStep Next(EzStep step) {
        switch (step) {
        case EzStep::kOpMode:
            return OpMode();
        case EzStep::kNetwork:
            return Network();
        case EzStep::kTcpip:
            return Tcpip();
        case EzStep::kUserMode:
            return UserMode();
        case EzStep::kAdvSet:
            return SettingsStep(true);
        case EzStep::kNormSet:
            return SettingsStep(false);
        case EzStep::kAdvKey:
            return KeyStep(true);
        case EzStep::kNormKey:
            return KeyStep(false);
        case EzStep::kAdvSummary:
            return Summary(true);
        case EzStep::kNormSummary:
            return Summary(false);
        case EzStep::kConnection:
            return Connection();
        case EzStep::kFinish:
            return Finish();
        case EzStep::kEnd:
            break;
        }
        return EzStep::kEnd;
    }

    EzStep OpMode() {
        const int r = Show(EzStep::kOpMode);
        if (r == kEzResultCancel || r == kGone)
            return EzStep::kEnd;
        // Enter (OK) takes the station path whatever was chosen.
        if (r == kEzResultNext && m_host.OpModeChoice() == kEzChoiceAccessPoint)
            return EzStep::kUserMode;
        return EzStep::kNetwork;
    }

    EzStep Network() {
        // Noted before the switch below, since afterwards IsApMode would no longer tell what
        // Restore has to bring back.
        m_wasAp = m_host.IsApMode();
        if (m_wasAp) {
            m_host.SwitchToStation();
            if ((m_gone = m_host.FrameGone()))
                return EzStep::kEnd;
        }
        const int r = Show(EzStep::kNetwork);
        if (r == kEzResultBack)
            return EzStep::kOpMode;
        // Code 106 still goes on to the TCP/IP step, while 107 and above end here. Cancel, Enter
        // and a closing program also fall through to the end, without Restore.
        if (r == kEzResultNext && m_env.osCode < kEzNoTcpipStepOsCode)
            return EzStep::kTcpip;
        return EzStep::kEnd;
    }

    EzStep Tcpip() {
        const int r = Show(EzStep::kTcpip);
        if (r == kEzResultBack)
            return EzStep::kNetwork;
        if (r == kEzResultCancel || r == kGone)
            return EzStep::kEnd;
        // Only OK hands the settings over. The station profile or access point is relinked
        // afterwards in either case, so the handover comes first.
        if (r == kEzResultOk)
            m_host.HandOverTcpip();
        Restore();
        return EzStep::kEnd;
    }

    EzStep UserMode() {
        m_wasAp = m_host.IsApMode();
        if (!m_wasAp) {
            m_host.SwitchToAccessPoint();
            if ((m_gone = m_host.FrameGone()))
                return EzStep::kEnd;
        }
        const int r = Show(EzStep::kUserMode);
        if (r == kEzResultBack)
            return EzStep::kOpMode;
        // Enter is not enough here: anything but Next or Back ends the wizard without reading the
        // choice.
        if (r != kEzResultNext)
            return EzStep::kEnd;
        // Kept in a member because the connection and finish steps are shared by both paths and
        // get no path argument.
        m_advanced = m_host.UserModeChoice() == kEzChoiceAdvanced;
        return m_advanced ? EzStep::kAdvSet : EzStep::kNormSet;
    }

    EzStep SettingsStep(bool advanced) {
        const int r = Show(advanced ? EzStep::kAdvSet : EzStep::kNormSet);
        if (r == kEzResultBack)
            return EzStep::kUserMode;
        if (r != kEzResultNext)
            return EzStep::kEnd;
        return KeyOrSummary(advanced);
    }

    EzStep KeyOrSummary(bool advanced) {
        // Cipher 0 needs no key, so the key step is skipped. Summary makes the same test for Back;
        // the two must agree, or Back would open a key step that was never passed on the way
        // forward.
        if (m_host.Settings(advanced).cipher != 0)
            return advanced ? EzStep::kAdvKey : EzStep::kNormKey;
        return advanced ? EzStep::kAdvSummary : EzStep::kNormSummary;
    }

    EzStep KeyStep(bool advanced) {
        const int r = Show(advanced ? EzStep::kAdvKey : EzStep::kNormKey);
        if (r == kEzResultBack)
            return advanced ? EzStep::kAdvSet : EzStep::kNormSet;
        if (r != kEzResultNext)
            return EzStep::kEnd;
        return advanced ? EzStep::kAdvSummary : EzStep::kNormSummary;
    }

    EzStep Summary(bool advanced) {
        // Must come before the early return below, because the finish step also shows the name and
        // key text of the source chosen here.
        m_host.SetSummarySource(advanced);
        // Before Windows XP there is no sharing: no summary, no connection step.
        if (!m_env.xpOrLater)
            return EzStep::kFinish;
        const int r = Show(advanced ? EzStep::kAdvSummary : EzStep::kNormSummary);
        if (r == kEzResultNext)
            return EzStep::kConnection;
        if (r != kEzResultBack)
            return EzStep::kEnd;
        if (m_host.Settings(advanced).cipher != 0)
            return advanced ? EzStep::kAdvKey : EzStep::kNormKey;
        return advanced ? EzStep::kAdvSet : EzStep::kNormSet;
    }

    EzStep Connection() {
        const int r = Show(EzStep::kConnection);
        if (r == kEzResultNext)
            return EzStep::kFinish;
        // The way back depends on the path taken, which is only known from m_advanced.
        if (r == kEzResultBack)
            return m_advanced ? EzStep::kAdvSummary : EzStep::kNormSummary;
        return EzStep::kEnd;
    }

    EzStep Finish() {
        const int r = Show(EzStep::kFinish);
        // Tested before all else, because the code at the end of this method treats an unknown
        // result as Cancel and would turn sharing off and relink a profile while the program
        // closes.
        if (r == kGone)
            return EzStep::kEnd;
        // Back from the finish step returns to the very first step, not to the one before it.
        if (r == kEzResultBack)
            return EzStep::kOpMode;
        if (r == kEzResultOk) {
            ApplyAccessPoint();
            return EzStep::kEnd;
        }
        // Reached by Cancel: sharing is turned off where the system has it, then the earlier link
        // is restored.
        if (m_env.xpOrLater)
            m_host.DisableIcs();
        Restore();
        return EzStep::kEnd;
    }

    void ApplyAccessPoint() {
        m_host.SetModeProfile(
            AccessPointAnswers(m_advanced, m_host.Settings(m_advanced), m_host.Key(m_advanced)));
        // The profile must be stored first, as this call reads it back from the store and links it
        // by storing it again.
        m_host.RestoreModeProfile();
        const int selected = m_host.SelectedConnection();
        // Sharing starts only when a connection was picked; a selection of -1 leaves the access
        // point without it.
        if (m_env.xpOrLater && selected >= 0)
            m_host.StartIcsSetup(m_host.ConnectionName(selected));
    }

    // Relinks what was linked before: the access-point profile when the path began in
    // access-point mode, else the default station profile.
    void Restore() {
        if (m_wasAp) {
            m_host.RestoreModeProfile();
            return;
        }
        const int index = m_host.DefaultProfileIndex();
        // An index of -1 means there is no default profile, and nothing is relinked.
        if (index != -1)
            m_host.ConnectProfileAt(index);
    }

    EzSetupHost& m_host;
    const EzSetupEnvironment m_env;
    bool m_wasAp = false;
    bool m_advanced = false;
    bool m_gone = false;
};

} // namespace

void RunEzSetupFlow(EzSetupHost& host, const EzSetupEnvironment& env) {
    Flow(host, env).Run();
}
