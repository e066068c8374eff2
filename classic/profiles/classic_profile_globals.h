// The classic client's process-wide values around its profile store and connection engine, and
// the profile wizard's state that loading a profile for editing fills.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

// The wizard was entered from the Site Survey page's Connect button: SaveProfile links at once.
extern int g_fromSurveyConnect;
// The current link was made from a Site Survey entry: no in-use question when deleting.
extern int g_linkedFromSurvey;
// The Profile page's list is rebuilt on the next profile-timer tick (the first one too).
extern int g_profileListDirty;
// While 1, MarkDefaultProfile makes the saved profile the default (initially 1).
extern int g_makeDefaultOnSave;
// The stored profile being edited; SaveProfile replaces the record of this name.
extern std::string g_editProfileName;

// 1 after the last link was handed to the WLAN service library; g_linkAuthText is then shown.
extern int g_linked8021x;
extern std::string g_linkAuthText;
// 1 while the linked profile is the "ANY" fall-back.
extern int g_linkedAny;
// The encryption status the IP renew worker waits for: 7 open (no check), 0 WEP, 4 TKIP, 6 AES.
// Written by the window thread, read by the workers.
extern std::atomic<int> g_expectedEncryption;
// Guards UILinkDefaultProfile against re-entry while it pumps messages.
extern int g_defaultLinkBusy;

// The profile wizard's state.
constexpr int kWizardKeyCount = 4;
// A key text of the wizard holds at most 99 characters (100 bytes with its end).
constexpr size_t kWizardKeyTextMax = 99;
extern std::string g_selName;
extern std::string g_selSsid;
extern std::string g_selChannel;
extern std::string g_selNetType;
extern int g_selKeyIndex;
extern std::string g_selCipher;
extern std::string g_selSecurity;
extern std::string g_selKeys[kWizardKeyCount];
extern int g_selKeyLengths[kWizardKeyCount];
extern std::string g_selEapType;
extern int g_selTunnel;
extern std::string g_selUserName;
extern std::string g_selIdentity;
extern std::string g_selPassword;
extern int g_selCertIndex;
extern std::string g_selCertificate;

constexpr int kExpectedEncryptionOpen = 7;
constexpr int kExpectedEncryptionWep = 0;
constexpr int kExpectedEncryptionTkip = 4;
constexpr int kExpectedEncryptionAes = 6;
