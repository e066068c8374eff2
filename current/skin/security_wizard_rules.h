// The rules of the skinned security wizard: the security types it offers, the one it preselects
// for the profile being edited, the network-properties entries a choice sets, and where Next
// and Save lead.
#pragma once

#include <string>
#include <vector>

// The security types offered (SecurityName::kTypeDisabled..kType8021x, in list order): seven
// for an infrastructure profile, Disable and WEP for an ad hoc one.
std::vector<int> SecurityTypeList(bool adHoc);

// The type preselected for the network-properties authentication and encryption texts.
int PreselectedSecurityType(const std::string& authentication, const std::string& encryption);

// The network-properties entries Next sets for a type before it moves on; nullptr leaves a list
// (and its handler) alone. WEP sets nothing here: the WEP page does.
struct SecurityTypeEntries {
    const char* authentication;
    const char* encryption;
};
SecurityTypeEntries EntriesOfSecurityType(int type);

// The page after the security type page, and the page after the profile editor.
enum class WizardPage { SecurityType, WirelessSetting, Wep, PreSharedKey, Tls, Confirmation };
WizardPage PageAfterSecurityType(int type);
WizardPage PageAfterProfileEditor(bool infrastructure);

// Save on the confirmation page, by the page the wizard started from.
enum class WizardStart { ProfileList, SiteSurvey, Other };
enum class SaveStep {
    ShowActivation, // nothing stored yet: Activate Now or Later decides
    StoreAndLink,   // store, link, refill the list, show Link Info
    Stay,           // only the back-stack is emptied
};
SaveStep SaveStepOf(WizardStart start);

// The confirmation page's texts: the network type's language key, and whether the channel shows
// the chosen channel (ad hoc) or the "IDS_VAL_AUTO" text.
const char* ConfirmNetworkTypeKey(bool adHoc);
constexpr const char* kConfirmAutoChannelKey = "IDS_VAL_AUTO";
