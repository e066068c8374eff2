/*
 * Decides what the wizard's security pages offer, accept and lead to, without touching any
 * control. PlanEncryptionLists turns the wizard state into a plan whose untouched fields mean
 * "leave as it is", and CheckDot1xPage reports the first failed check as a message number. The
 * remaining functions translate single values or read the certificate block. No state is kept
 * between calls.
 */
#include "classic/core/key_page_rules.h"

#include <algorithm>

namespace {

// Message labels of the main window.
constexpr int kMsgLoginEmpty = 9;
constexpr int kMsgCertificateEmpty = 10;
constexpr int kMsgPasswordEmpty = 11;

constexpr const char* kTkip = "TKIP";
constexpr const char* kAes = "AES";
constexpr int kTkipItem = 0;
constexpr int kAesItem = 1;

// The list item the wizard's cipher word selects in a "TKIP", "AES" list.
int CipherItem(const std::string& cipher) {
    // Every word but "AES" selects TKIP, including "Open" or an empty one.
    return cipher == kAes ? kAesItem : kTkipItem;
}

ListChoice Filled(std::vector<std::string> items, int index) {
    ListChoice list;
    list.filled = true;
    // The index is checked against the size before items is moved from; afterwards the size would
    // no longer be reliable.
    list.index = index >= 0 && index < static_cast<int>(items.size()) ? index : -1;
    list.items = std::move(items);
    return list;
}

} // namespace

EncryptionLists PlanEncryptionLists(const EncryptionChoice& choice) {
    EncryptionLists plan;
    // Security types that set no key-page list below keep this empty one, which clears the box;
    // encryption2 stays unfilled and so leaves its box alone.
    plan.encryption = Filled({}, -1);
    const std::string& security = choice.security;
    const bool chosenBefore = choice.adding || choice.editing;
    if (security == choice.disabled) {
        // The list has one item, so index 1 is out of range and Filled makes it -1: a stored
        // shared cipher leaves nothing selected.
        const int index = chosenBefore && choice.cipher == choice.shared ? 1 : 0;
        plan.encryption = Filled({choice.open}, index);
    } else if (security == "WEP") {
        plan.caption = SecondRowCaption::Authentication;
        std::vector<std::string> items{choice.open};
        if (choice.infrastructure)
            items.push_back(choice.shared);
        // Ad hoc offers no shared item, so index 1 is used for infrastructure only. Unlike the
        // other types, adding alone does not bring back the earlier choice here.
        const int index = choice.editing && choice.infrastructure && choice.cipher == choice.shared ? 1 : 0;
        plan.encryption = Filled(std::move(items), index);
        plan.rows = choice.infrastructure ? KeyPageRows::WepInfrastructure : KeyPageRows::WepAdHoc;
    } else if (security == "WPA-PSK" || security == "WPA-None") {
        plan.caption = SecondRowCaption::Encryption;
        if (choice.infrastructure) {
            // A network taken over from the survey also selects by its cipher here; for WPA2-PSK
            // below it does not count.
            const bool byCipher = chosenBefore || choice.linkedFromSurvey;
            plan.encryption = Filled({kTkip, kAes}, byCipher ? CipherItem(choice.cipher) : kTkipItem);
            plan.rows = KeyPageRows::PreSharedKey;
        } else {
            // An ad hoc network gets TKIP alone, and the rows keep their arrangement.
            plan.encryption = Filled({kTkip}, 0);
        }
    } else if (security == "WPA2-PSK") {
        plan.caption = SecondRowCaption::Encryption;
        plan.encryption = choice.infrastructure
                              ? Filled({kTkip, kAes}, chosenBefore ? CipherItem(choice.cipher) : kAesItem)
                              : Filled({kAes}, 0);
        // Differs from the default -1, which would leave the kind bits of an earlier choice
        // standing.
        plan.dot1xKind = 0; // a pre-shared key has no 802.1X kind
        plan.rows = KeyPageRows::PreSharedKey;
    } else if (security == "WPA" || security == "WPA2") {
        const bool wpa2 = security == "WPA2";
        plan.caption = SecondRowCaption::Encryption;
        plan.dot1x = true;
        plan.dot1xKind = wpa2 ? kDot1xWpa2 : kDot1xWpa;
        // An earlier choice wins; otherwise WPA2 starts on AES and WPA on TKIP.
        plan.encryption2 = Filled({kTkip, kAes}, chosenBefore ? CipherItem(choice.cipher)
                                                 : wpa2       ? kAesItem
                                                              : kTkipItem);
    } else if (security == "802.1x") {
        plan.caption = SecondRowCaption::Encryption;
        plan.dot1x = true;
        plan.dot1xKind = kDot1xWep;
        plan.encryption2 = Filled({"WEP"}, 0);
    }
    return plan;
}

int EapTypeOfText(const std::string& eapType) {
    if (eapType == "TLS")
        return kEapTls;
    if (eapType == "PEAP")
        return kEapPeap;
    // "TTLS" ends here too, although CheckDot1xPage has checks for it.
    return -1;
}

Dot1xVerdict CheckDot1xPage(const Dot1xEntries& entries) {
    Dot1xVerdict verdict;
    // For TLS the tick comes only after both checks pass, so a failure here returns it as false.
    if (entries.eapType == "TLS") {
        if (entries.identity.empty())
            return {kMsgLoginEmpty, false};
        if (entries.certificate.empty())
            return {kMsgCertificateEmpty, false};
        verdict.tickCertificate = true;
    }
    if (entries.eapType == "TTLS" || entries.eapType == "PEAP") {
        if (entries.userName.empty())
            return {kMsgLoginEmpty, verdict.tickCertificate};
        // An inner method of TLS needs no password, so the check is skipped for it.
        if (entries.tunnel != "TLS" && entries.password.empty())
            return {kMsgPasswordEmpty, verdict.tickCertificate};
        if (entries.eapType == "PEAP" && entries.tunnel == "TLS") {
            // Here the tick comes before the certificate check, so it is reported even when that
            // check fails.
            verdict.tickCertificate = true;
            if (entries.certificate.empty())
                return {kMsgCertificateEmpty, true};
        }
    }
    return verdict;
}

std::string Dot1xConfirmSecurity(const std::string& security, const std::string& encryption2) {
    // A WEP cipher with "802.1x" gives " WEP+802.1x"; both forms begin with a blank.
    return (encryption2 == "WEP" ? " WEP+" : " ") + security;
}

ClassicPage SecurityPageBack(bool fromSurvey) {
    return fromSurvey ? kPageSiteSurvey : kPageWizardSecurity;
}

ClassicPage SecurityPageExit(bool fromSurvey) {
    return fromSurvey ? kPageSiteSurvey : kPageProfile;
}

std::vector<std::string> CertificateNamesOfSlots(const std::vector<char>& slots, int count) {
    // The division drops an incomplete last slot: 300 bytes hold 2 slots, so a count of 5 yields 2
    // names and no read passes the block's end.
    const int available = static_cast<int>(slots.size() / kCertificateSlotSize);
    int bounded = count < 0 ? 0 : count > kCertificateSlots ? kCertificateSlots : count;
    bounded = bounded > available ? available : bounded;
    std::vector<std::string> names;
    for (int i = 0; i < bounded; ++i) {
        const char* slot = slots.data() + static_cast<size_t>(i) * kCertificateSlotSize;
        // An empty slot still adds an empty name, so a name's position stays equal to its slot
        // number.
        names.emplace_back(slot, std::find(slot, slot + kCertificateSlotSize, '\0'));
    }
    return names;
}
