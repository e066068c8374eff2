/*
 * Defines the values that the profile operations, the connection engine and the wizard share, each
 * with its start-up value; apart from the atomic g_expectedEncryption they carry no protection of
 * their own against use from two threads at once.
 */
#include "classic/profiles/classic_profile_globals.h"

int g_fromSurveyConnect = 0;
int g_linkedFromSurvey = 0;
int g_profileListDirty = 1;
int g_makeDefaultOnSave = 1;
std::string g_editProfileName;

int g_linked8021x = 0;
std::string g_linkAuthText;
int g_linkedAny = 0;
std::atomic<int> g_expectedEncryption{kExpectedEncryptionOpen};
int g_defaultLinkBusy = 0;

std::string g_selName;
std::string g_selSsid;
std::string g_selChannel;
std::string g_selNetType;
int g_selKeyIndex = 0;
std::string g_selCipher;
std::string g_selSecurity;
std::string g_selKeys[kWizardKeyCount];
int g_selKeyLengths[kWizardKeyCount] = {};
std::string g_selEapType;
int g_selTunnel = 0;
std::string g_selUserName;
std::string g_selIdentity;
std::string g_selPassword;
int g_selCertIndex = 0;
std::string g_selCertificate;
