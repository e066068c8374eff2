/*
 * Holds the decisions of the 802.1X pages as plain functions without windows or state: values go
 * in, and a list, an entry or a language key comes out. The checks of Next stop at the first
 * failure, so their order decides which warning the user sees.
 */
#include "current/skin/dot1x_page_rules.h"

#include "current/skin/network_property_texts.h"
#include "current/skin/security_names.h"

using namespace SecurityName;

namespace {
bool CertificateChosen(int index, int count) {
    // With two certificates, indexes 0 and 1 pass; 2 fails, and so does -1, the value for no
    // selection.
    return count > 0 && index >= 0 && index < count;
}
} // namespace

std::vector<int> Dot1xEncryptionList(int securityType) {
    if (securityType == kType8021x)
        return {kCipherWep};
    if (securityType == kTypeWpa || securityType == kTypeWpa2)
        return {kCipherTkip, kCipherAes};
    return {};
}

std::vector<int> Dot1xEncryptionListOfText(const SecurityNames& names, const std::string& typeText) {
    // The shown text is matched against the names table, so it must be exactly the same string.
    // Text that matches none of the three types gives an empty list.
    for (int type : {kType8021x, kTypeWpa, kTypeWpa2})
        if (names[type] == typeText)
            return Dot1xEncryptionList(type);
    return {};
}

InnerMethodOnShow InnerMethodOfEntry(const std::string& innerEntry) {
    if (innerEntry == kNpInnerTls)
        return {InnerMethod::Tls, false};
    if (innerEntry == kNpInnerMsChapV2)
        return {InnerMethod::MsChapV2, false};
    // Any other entry, an empty one included, falls back to TLS, and the flag tells the page to
    // correct the stored entry too.
    return {InnerMethod::Tls, true};
}

int InnerMethodListEntry(InnerMethod method) {
    return method == InnerMethod::Tls ? kInnerTls : kInnerMsChap2;
}

const char* InnerMethodNetworkEntry(InnerMethod method) {
    return method == InnerMethod::Tls ? kNpInnerTls : kNpInnerMsChapV2;
}

const char* InnerMethodLabelKey(InnerMethod method) {
    return method == InnerMethod::Tls ? "IDS_LAB_CERTIFICATE" : "IDS_LAB_PASSWORD";
}

const char* CheckTlsPage(const std::string& loginName, int certificateIndex, int certificateCount) {
    if (loginName.empty())
        return "IDS_MSG_LOGIN_NAME_EMPTY";
    if (!CertificateChosen(certificateIndex, certificateCount))
        return "IDS_MSG_CERTIFICATION_EMPTY";
    return nullptr;
}

const char* CheckPeapPage(const std::string& loginName, InnerMethod method, int certificateIndex,
                          int certificateCount, const std::string& password) {
    if (loginName.empty())
        return "IDS_MSG_LOGIN_NAME_EMPTY";
    // Just the chosen method's credential is checked: TLS passes with an empty password, MS-CHAPV2
    // without a certificate.
    if (method == InnerMethod::Tls && !CertificateChosen(certificateIndex, certificateCount))
        return "IDS_MSG_CERTIFICATION_EMPTY";
    if (method == InnerMethod::MsChapV2 && password.empty())
        return "IDS_MSG_PASSWORD_EMPTY";
    return nullptr;
}
