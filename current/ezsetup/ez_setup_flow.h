// The easy setup wizard's order of steps, without windows: which step follows which result, when
// the adapter's mode is switched, and what the wizard does at its end (apply the access point,
// hand the TCP/IP settings over, turn sharing off, relink what was there). The main frame runs it
// over its modal steps; tests run it over scripted fake steps.
#pragma once

#include "current/pages/mode_profile_answers.h"

#include <string>

// The steps as the flow knows them. The key and summary steps appear once per access-point path
// (advanced V, normal N): each path has its own key step.
enum class EzStep {
    kOpMode,      // S1: operation mode
    kNetwork,     // T1: station network
    kTcpip,       // T2: station TCP/IP
    kUserMode,    // A1: access-point user mode
    kAdvSet,      // V1: advanced settings
    kAdvKey,      // V2: advanced path's key
    kAdvSummary,  // V3: advanced path's summary
    kNormSet,     // N1: normal settings
    kNormKey,     // N2: normal path's key
    kNormSummary, // N3: normal path's summary
    kConnection,  // C: the connection to share
    kFinish,      // F: finish
    kEnd,
};

// The codes a step ends with.
constexpr int kEzResultOk = 1;
constexpr int kEzResultCancel = 2;
constexpr int kEzResultNext = 21006;
constexpr int kEzResultBack = 21010;

// The operation-mode choice of the access point, and the user-mode choice of the advanced user.
constexpr int kEzChoiceAccessPoint = 2;
constexpr int kEzChoiceAdvanced = 1;
// From this Windows version code on, the station path ends after its network step.
constexpr int kEzNoTcpipStepOsCode = 107;

// What the settings step of a path answered.
struct EzApSettings {
    std::string ssid;
    int cipher = 0;       // 0 none, 1 WEP, 2 TKIP, 3 AES
    int channelIndex = 0; // advanced only: channel - 1
    int authIndex = 0;    // advanced only: 0 open, 1 shared, 2 WPA-PSK, 3 WPA2-PSK
};

// What a key step produced.
struct EzKeyAnswer {
    std::string keyBuffer; // WEP key as hex digits, or the passphrase
    bool fourKeys = false;
    std::string wepKeys[4];
};

// The access-point profile's answers from a path's settings and key: the advanced user's
// channel and authentication, the normal user's channel 1 and the authentication of the cipher.
ModeProfileAnswers AccessPointAnswers(bool advanced, const EzApSettings& settings, const EzKeyAnswer& key);

struct EzSetupEnvironment {
    int osCode = 0;
    bool xpOrLater = true;
};

// Everything the flow asks of the program: the steps, their answers, the mode switches and the
// end actions.
class EzSetupHost {
public:
    virtual ~EzSetupHost() = default;
    // Shows one step modally and returns the code it ended with. The host gives the step what
    // it needs first (the key step its path's cipher, the finish step its texts).
    virtual int ShowStep(EzStep step) = 0;
    // The program is closing or its frame is gone: the flow ends at once, touching nothing.
    virtual bool FrameGone() = 0;
    virtual bool IsApMode() = 0;
    virtual void SwitchToStation() = 0;
    virtual void SwitchToAccessPoint() = 0;
    virtual int OpModeChoice() = 0;
    virtual int UserModeChoice() = 0;
    virtual EzApSettings Settings(bool advanced) = 0;
    virtual EzKeyAnswer Key(bool advanced) = 0;
    // The summary and finish steps show the path's network name and key text.
    virtual void SetSummarySource(bool advanced) = 0;
    // The chosen connection's index (-1 none) and its connection name.
    virtual int SelectedConnection() = 0;
    virtual std::string ConnectionName(int index) = 0;
    // End actions.
    virtual void HandOverTcpip() = 0;
    virtual bool SetModeProfile(const ModeProfileAnswers& answers) = 0;
    // Reads the stored access-point profile and stores it again, which links it.
    virtual void RestoreModeProfile() = 0;
    virtual int DefaultProfileIndex() = 0;
    virtual void ConnectProfileAt(int index) = 0;
    virtual void StartIcsSetup(const std::string& connectionName) = 0;
    virtual void DisableIcs() = 0;
};

// Runs the steps from the operation-mode step until the wizard ends.
void RunEzSetupFlow(EzSetupHost& host, const EzSetupEnvironment& env);
