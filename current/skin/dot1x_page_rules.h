// The rules of the skinned 802.1X pages (TLS, and PEAP with an inner TLS or MS-CHAPII method):
// the encryption choices of a security type, the inner-method layout for the network-properties
// entry, and the checks of Next.
#pragma once

#include <string>
#include <vector>

class SecurityNames;

// Skin language slots of the pages' texts.
constexpr int kSlotEncryptionLabel = 30;   // "IDS_LAB_ENC_TYPE"
constexpr int kSlotLoginNameLabel = 31;    // "IDS_LAB_LOGINNAME"
constexpr int kSlotPasswordLabel = 32;     // "IDS_LAB_PASSWORD"
constexpr int kSlotCertificateLabel = 33;  // "IDS_LAB_CERTIFICATE"
constexpr int kSlotInnerMethodLabel = 34;  // "IDS_LAB_PEAP_INEAP"
constexpr int kSlotSecurityPageTitle = 86; // "IDS_LAB_SECSET_PAGE"
constexpr int kSlotEapTypeLabel = 92;      // "IDS_LAB_AUTHEN_TYPE"

// The encryption entries (SecurityName indexes) offered for the security type chosen on the
// security type page: 802.1X WEP alone, WPA and WPA2 TKIP and AES; other types none.
std::vector<int> Dot1xEncryptionList(int securityType);
// The same, for the text the security type page shows selected.
std::vector<int> Dot1xEncryptionListOfText(const SecurityNames& names, const std::string& typeText);

// The PEAP page's inner method, from the network-properties inner-method entry (list 1149).
enum class InnerMethod { Tls, MsChapV2 };
struct InnerMethodOnShow {
    InnerMethod method;
    bool resetToTls; // the entry was neither: the page sets it to "TLS" first
};
InnerMethodOnShow InnerMethodOfEntry(const std::string& innerEntry);
// The inner-method list's entry (SecurityName::kInnerTls or kInnerMsChap2) and the
// network-properties entry of a method.
int InnerMethodListEntry(InnerMethod method);
const char* InnerMethodNetworkEntry(InnerMethod method);
// The language key of the label over the password or certificate field.
const char* InnerMethodLabelKey(InnerMethod method);

// Next's checks: nullptr when they pass, else the failure's language key. A certificate counts as
// chosen when one is selected (index >= 0) in a non-empty list.
const char* CheckTlsPage(const std::string& loginName, int certificateIndex, int certificateCount);
const char* CheckPeapPage(const std::string& loginName, InnerMethod method, int certificateIndex,
                          int certificateCount, const std::string& password);
