// The network-properties editor without a window: the state of its controls as data (texts,
// checks, lists, enabled and shown), the record it edits and the rules that keep them
// consistent. CNetworkProperty copies its controls in, calls the same-named operation and
// copies the state back; the tests drive the rules directly.
#pragma once

#include "common/profile_record.h"
#include "current/pages/res/pages_resource.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A drop-down list: its entries and the selected position (-1: none).
struct ChoiceList {
    std::vector<std::string> items;
    int selection = -1;

    const std::string& SelectedText() const;
    bool HasSelection() const { return selection >= 0 && selection < static_cast<int>(items.size()); }
    // Selects the first entry equal to `text`; false (selection -1) when there is none.
    bool SelectText(const std::string& text);
    // Selects `position`, or nothing when it is out of range.
    void Select(int position);
    void Reset(std::vector<std::string> entries);
};

struct ControlState {
    bool enabled = true;
    bool shown = true;
    bool operator==(const ControlState& other) const {
        return enabled == other.enabled && shown == other.shown;
    }
};

// Everything the page's controls show.
struct EditorView {
    std::string profileName;       // 11055
    std::string ssid;              // 11043
    std::string keyEntry;          // 11052, ASCII key or WEP passphrase
    std::string key;               // 11047
    std::string keyConfirm;        // 11048
    std::string passphrase;        // 11057
    std::string passphraseConfirm; // 11058
    std::string identity;          // 11095
    std::string password;          // 1150
    std::string userName;          // 11094
    bool adHoc = false;            // 11046
    bool autoChannel = false;      // 1274
    bool asciiKey = false;         // 11050
    bool passphraseKey = false;    // 11051
    bool asterisk = false;         // 11059: keys shown as '*'
    bool useCertificate = false;   // 1154
    int keyEntryLimit = 0;         // text limit of 11052; 0 = none
    bool hexClearOnType = false;   // the hex edits show a stored key masked
    ChoiceList channel;            // 11056
    ChoiceList authentication;     // 11079
    ChoiceList encryption;         // 11080
    ChoiceList keyIndex;           // 11049
    ChoiceList keyLength;          // 11053
    ChoiceList eapType;            // 1148
    ChoiceList tunnel;             // 1149
    ChoiceList certificate;        // 1151
    // Enabled and shown state by control id; a control not listed is enabled and shown.
    std::map<int, ControlState> controls;
    int focus = 0; // the control the last check asked to focus, 0 for none

    ControlState Control(int id) const;
    void Enable(int id, bool enabled) { controls[id].enabled = enabled; }
    void Show(int id, bool shown) { controls[id].shown = shown; }
};

// A message box the editor asks for.
struct EditorBox {
    std::string title;
    std::string text;
    bool closeSameTitle = true; // close an open window of that title first
    bool ownedByDialog = false; // owned by the editor instead of the main window
};

// The feature switches read once at set-up.
struct EditorSwitches {
    bool wpa2Disabled = false;
    bool apWpa2Disabled = true;
    bool apWpaPskDisabled = false;
};

// The localized security names shared by every list and by AuthKind.
struct SecurityTexts {
    std::string openSystem = "Open System";
    std::string sharedKey = "Shared Key";
    std::string disabled = "Disabled";
};

// What the editor asks of the outside world.
class EditorEnvironment {
public:
    virtual bool ApMode() = 0;
    virtual int ChipCode() = 0;
    virtual int OsCode() = 0;
    virtual int CurrentChannel() = 0;
    virtual bool AutoChannel() = 0;
    // The asterisk box is offered (the settings allow it and the profile page did not hide it).
    virtual bool AsteriskOffered() = 0;
    // Four 5-byte keys; one 13-byte key.
    virtual void Passphrase64(const std::string& passphrase, uint8_t keys[4][16]) = 0;
    virtual void Passphrase128(const std::string& passphrase, uint8_t key[13]) = 0;
    virtual std::vector<std::string> CertificateNames() = 0;
    // A text of the language file, or `fallback`.
    virtual std::string Text(const char* section, const char* key, const char* fallback) = 0;
    virtual void ShowBox(const EditorBox& box) = 0;

protected:
    ~EditorEnvironment() = default;
};

// Kind of an authentication entry, judged by its text (never its position): 0 open, 1 shared,
// 2 WPA-PSK, 3 WPA2-PSK (ad hoc: WPA2-Personal), 4 WPA 802.1X, 5 WPA2 802.1X, 6 WEP 802.1x;
// -1 for none.
int AuthKind(const std::string& entry, bool adHoc, const SecurityTexts& texts);

constexpr int kMaxCertificates = 64;
constexpr int kCertificateSlotSize = 128;

class NetworkPropertyModel {
public:
    NetworkPropertyModel(EditorEnvironment& environment, const SecurityTexts& texts,
                         const EditorSwitches& switches);
    ~NetworkPropertyModel();
    NetworkPropertyModel(const NetworkPropertyModel&) = delete;
    NetworkPropertyModel& operator=(const NetworkPropertyModel&) = delete;

    // Set-up: the fixed lists and the channel list, then a new profile.
    void Initialize(const std::vector<uint8_t>& channels);
    void ResetToNewProfile();
    void LoadProfile(const ProfileRecord* record, bool apProfile, bool nameEditable, bool ssidEditable);
    // The WEP key check and key switch; its result is also kept (KeyCheckPassed).
    bool OnKeyIndexSelChange();
    // Validates the entries and builds the record; true when the record is complete.
    bool OnOK();

    void OnAdHoc();
    void OnAuthenticationSelChange();
    void OnEncryptionSelChange();
    void OnEapTypeSelChange();
    void OnTunnelSelChange();
    void OnCertificateSelChange();
    void OnUseCertificate();
    void FillCertificateList();
    void OnAsciiKey();
    void OnPassphraseKey();
    void OnKeyChange();
    void OnKeyLengthSelChange() { OnKeyChange(); }
    void OnAsteriskKey() {}
    void OnAutoChannel();
    void OnPassphraseSetFocus();

    EditorView& View() { return m_view; }
    const EditorView& View() const { return m_view; }
    const ProfileRecord& Record() const { return m_record; }
    bool KeyCheckPassed() const { return m_keyCheckPassed; }
    int CurrentKeyIndex() const { return m_currentKeyIndex; }
    const std::string& KeyText(int index) const { return m_keyTexts[index]; }
    bool ApProfile() const { return m_apProfile; }
    // Set once the lists are filled (the program's g_propertyPageReady).
    bool m_pageReady = false;

private:
    bool Wpa2Enabled();
    bool ApList();
    std::vector<std::string> InfrastructureAuthNames();
    void FillAuthenticationList();
    void SelectLoadedAuthentication();
    void SelectSurveyAuthentication();
    void SetDot1xControls();
    void ApplyHostedNetworkRule();
    void ShowKeyOfCurrentIndex();
    std::string Text(const char* key, const char* fallback);
    void Box(const char* titleKey, const char* titleDefault, const std::string& text,
             bool closeSameTitle = true);
    std::string Joined(const char* key1, const char* default1, const char* key2, const char* default2);
    std::string KeyLengthText(bool ascii);
    std::string PassphraseInvalidText();
    bool CipherIsTkip() const;

    EditorEnvironment& m_env;
    SecurityTexts m_texts;
    EditorSwitches m_switches;
    EditorView m_view;
    ProfileRecord m_record{};
    std::vector<uint8_t> m_channels;
    bool m_keyCheckPassed = false;
    int m_currentKeyIndex = 0;
    std::string m_keyTexts[4];
    bool m_nameEditable = true;
    bool m_ssidEditable = true;
    bool m_apProfile = false;
};

// The message-box keys and texts of the editor's checks.
constexpr char kEapNotSupportedKey[] = "Msg30_Value";
constexpr char kEapNotSupportedText[] = "This EAP type is not supported; choose TLS or PEAP.";
constexpr char kSsidTooLongKey[] = "Msg31_Value";
constexpr char kSsidTooLongText[] = "SSID can not be more than 32 characters !";
