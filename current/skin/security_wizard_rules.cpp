/*
 * Steers the security wizard with constant tables and small functions that keep no state.
 * kTypeRows leads from a type to its entries and next page, while kPreselection leads back from an
 * authentication text to a type. A new type therefore needs a row in both and a place in
 * SecurityTypeList.
 */
#include "current/skin/security_wizard_rules.h"

#include "current/skin/network_property_texts.h"
#include "current/skin/security_names.h"

using namespace SecurityName;

namespace {

struct TypeRow {
    int type;
    const char* authentication; // set by Next; nullptr: nothing
    const char* encryption;
    WizardPage next;
};
constexpr TypeRow kTypeRows[] = {
    {kTypeDisabled, kNpAuthOpenSystem, kNpEncryptionDisabled, WizardPage::Confirmation},
    {kTypeWep, nullptr, nullptr, WizardPage::Wep},
    {kTypeWpaPsk, kNpAuthWpaPsk, nullptr, WizardPage::PreSharedKey},
    {kTypeWpa2Psk, kNpAuthWpa2Psk, nullptr, WizardPage::PreSharedKey},
    {kTypeWpa, kNpAuthWpa8021x, nullptr, WizardPage::Tls},
    {kTypeWpa2, kNpAuthWpa28021x, nullptr, WizardPage::Tls},
    {kType8021x, kNpAuthWep8021x, nullptr, WizardPage::Tls},
};

// Authentication entries that decide the type whatever the encryption.
struct AuthRow {
    const char* authentication;
    int type;
};
// Open system has no row, since its type depends on the encryption too; PreselectedSecurityType
// settles it before searching here.
constexpr AuthRow kPreselection[] = {
    {kNpAuthSharedKey, kTypeWep}, {kNpAuthWpaPsk, kTypeWpaPsk},  {kNpAuthWpa2Psk, kTypeWpa2Psk},
    {kNpAuthWpa8021x, kTypeWpa},  {kNpAuthWpa28021x, kTypeWpa2}, {kNpAuthWep8021x, kType8021x},
};

const TypeRow* FindType(int type) {
    for (const TypeRow& row : kTypeRows)
        if (row.type == type)
            return &row;
    return nullptr;
}

} // namespace

std::vector<int> SecurityTypeList(bool adHoc) {
    if (adHoc)
        return {kTypeDisabled, kTypeWep};
    // A list position is not a type value: position 3 holds kTypeWpa2Psk (16) and position 4 holds
    // kTypeWpa (15).
    return {kTypeDisabled, kTypeWep, kTypeWpaPsk, kTypeWpa2Psk, kTypeWpa, kTypeWpa2, kType8021x};
}

int PreselectedSecurityType(const std::string& authentication, const std::string& encryption) {
    // Open system with WEP encryption gives kTypeWep, with any other text kTypeDisabled. Shared
    // key gives kTypeWep whatever the encryption.
    if (authentication == kNpAuthOpenSystem)
        return encryption == kNpEncryptionWep ? kTypeWep : kTypeDisabled;
    for (const AuthRow& row : kPreselection)
        if (authentication == row.authentication)
            return row.type;
    return kTypeDisabled;
}

SecurityTypeEntries EntriesOfSecurityType(int type) {
    const TypeRow* row = FindType(type);
    // A type without a row yields two null pointers, so neither list is touched.
    return row ? SecurityTypeEntries{row->authentication, row->encryption} : SecurityTypeEntries{};
}

WizardPage PageAfterSecurityType(int type) {
    const TypeRow* row = FindType(type);
    // A type without a row goes straight to the confirmation page, as kTypeDisabled does.
    return row ? row->next : WizardPage::Confirmation;
}

WizardPage PageAfterProfileEditor(bool infrastructure) {
    return infrastructure ? WizardPage::SecurityType : WizardPage::WirelessSetting;
}

SaveStep SaveStepOf(WizardStart start) {
    switch (start) {
    case WizardStart::ProfileList:
        return SaveStep::ShowActivation;
    case WizardStart::SiteSurvey:
        return SaveStep::StoreAndLink;
    case WizardStart::Other:
        break;
    }
    return SaveStep::Stay;
}

const char* ConfirmNetworkTypeKey(bool adHoc) {
    return adHoc ? "IDS_VAL_ADHOC" : "IDS_VAL_INFRA";
}
