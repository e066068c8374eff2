// The classic wizard's security pages: which encryption choices the key page (L7) and the
// 802.1X page (L8) offer for a security type and which one they select, the 802.1X bits the
// choice puts into the working record, the 802.1X page's checks, the pages Back and Exit lead
// to, and the certificate names of the certificate list's slots.
#pragma once

#include "classic/core/page_table.h"
#include "common/profile_record.h"

#include <string>
#include <vector>

// What the encryption lists are set up from: the Authentication text, the network type and the
// wizard state.
struct EncryptionChoice {
    std::string
        security; // "DISABLE" caption, "WEP", "WPA-PSK", "WPA2-PSK", "WPA-None", "WPA", "WPA2", "802.1x"
    bool infrastructure = true;
    bool adding = false;
    bool editing = false;
    bool linkedFromSurvey = false;
    std::string cipher;               // the wizard's cipher word: "Open", "Shared", "TKIP", "AES" ...
    std::string disabled = "DISABLE"; // the captions the language file translates
    std::string open = "Open";
    std::string shared = "Shared";
};

// One drop-down list's new items and selection (-1: none, also for an index past the items).
struct ListChoice {
    bool filled = false; // false: the list is left as it is
    std::vector<std::string> items;
    int index = -1;
};

// How the key page's rows are arranged: WEP keys (without the encryption row for ad hoc), the
// pre-shared key alone, or as they are.
enum class KeyPageRows { Unchanged, WepAdHoc, WepInfrastructure, PreSharedKey };
// What the key page's second row is titled with: the authentication or the encryption caption.
enum class SecondRowCaption { Unchanged, Authentication, Encryption };

struct EncryptionLists {
    ListChoice encryption;  // the key page's (emptied for every type, filled for the key types)
    ListChoice encryption2; // the 802.1X page's
    bool dot1x = false;     // the 802.1X bit of the working record
    int dot1xKind = -1;     // kDot1xWpa, kDot1xWpa2, kDot1xWep; -1 leaves the kind bits
    KeyPageRows rows = KeyPageRows::Unchanged;
    SecondRowCaption caption = SecondRowCaption::Unchanged;
};

EncryptionLists PlanEncryptionLists(const EncryptionChoice& choice);

// The EAP type bits of the 802.1X page's type ("TLS" kEapTls, "PEAP" kEapPeap); -1 for other
// texts, which leave the bits as they are.
int EapTypeOfText(const std::string& eapType);

// The 802.1X page's entries its Next button checks.
struct Dot1xEntries {
    std::string eapType;  // "TLS", "PEAP" (or "TTLS")
    std::string tunnel;   // PEAP inner method text: "TLS", "MSCHAP-V2"
    std::string userName; // the login name
    std::string identity; // its hidden copy
    std::string password;
    std::string certificate; // the chosen certificate's text
};

// A failed check names its message label (Message_<n>); 0 passes. `tickCertificate` says the
// certificate check box is ticked, also when the check that follows the tick fails.
struct Dot1xVerdict {
    int message = 0;
    bool tickCertificate = false;
};
Dot1xVerdict CheckDot1xPage(const Dot1xEntries& entries);

// The security text the confirmation page shows for the 802.1X page's entries: " WEP+" and the
// type for a WEP cipher, else a blank and the type.
std::string Dot1xConfirmSecurity(const std::string& security, const std::string& encryption2);

// The pages the security pages' Back and Exit lead to, on the Site Survey path or not.
ClassicPage SecurityPageBack(bool fromSurvey);
ClassicPage SecurityPageExit(bool fromSurvey);

// The certificate list's block: 64 slots of 128 bytes, each a display name ended by a zero.
constexpr int kCertificateSlots = 64;
constexpr size_t kCertificateSlotSize = 128;
// The names of the first `count` slots (bounded to 0..64); a slot without its zero is cut at
// the slot's end.
std::vector<std::string> CertificateNamesOfSlots(const std::vector<char>& slots, int count);
