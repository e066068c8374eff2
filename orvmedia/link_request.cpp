/*
 * Turns plain integer and text arguments into a ConnectRequest, and checks requests for a usable
 * SSID and for the need of a user certificate. BuildLinkRequest settles the SSID first, then the
 * mapped codes, then the credentials, so a refused call leaves nothing but zeros behind.
 */
#include "orvmedia/link_request.h"

#include <cstring>

namespace {

constexpr uint32_t kEapTypeTls = 13;
constexpr uint32_t kEapTypeMsChapV2 = 26;

uint32_t EncryptionOfCipher(int cipher) {
    switch (cipher) {
    case 0:
        return 4; // TKIP
    case 1:
        return 6; // AES
    default:
        return 0; // WEP, and what the clients pass for "none"
    }
}

uint32_t AuthModeOf(int auth) {
    switch (auth) {
    case 0:
        return 3; // WPA
    case 1:
        return 6; // WPA2
    default:
        return 0; // open with WEP and 802.1X
    }
}

} // namespace

bool NeedsUserCertificate(const ConnectRequest& request) {
    return request.EapMethod == 1 || request.PeapInnerMethod == kEapTypeTls;
}

bool HasValidSsid(const ConnectRequest& request) {
    return request.SsidLength >= 1 && request.SsidLength <= kMaxSsidLength;
}

bool BuildLinkRequest(const LinkArguments& args, ConnectRequest& request) {
    std::memset(&request, 0, sizeof request);
    // Scanning one byte past the limit tells a 32-byte SSID (result 32, accepted) from a longer
    // one (result 33, refused) without reading further.
    const size_t ssidLength = args.ssid ? strnlen(args.ssid, kMaxSsidLength + 1) : 0;
    if (ssidLength == 0 || ssidLength > kMaxSsidLength) {
        return false;
    }
    request.Infrastructure = 1;
    request.Use8021x = 1;
    request.RequestComplete = 1;
    request.AuthMode = AuthModeOf(args.auth);
    request.EapMethod = args.eapOuter == 0 ? 1 : 0;
    request.PeapInnerMethod = args.eapInner == 0 ? kEapTypeTls : (args.eapInner == 1 ? kEapTypeMsChapV2 : 0);
    request.Encryption = EncryptionOfCipher(args.cipher);
    // Reads EapMethod and PeapInnerMethod, so it must follow their assignment.
    if (NeedsUserCertificate(request)) {
        request.UserCertChosen = 1;
    }
    if (args.identity != nullptr) {
        CopyRequestText(request.RoutingIdentity, args.identity);
        CopyRequestText(request.UserName, args.identity);
    }
    if (args.password != nullptr) {
        CopyRequestText(request.Password, args.password);
        CopyRequestText(request.PasswordCopy, args.password);
        // Set for an empty password too; only a null pointer leaves it 0.
        request.PasswordGiven = 1;
    }
    request.SsidLength = static_cast<uint32_t>(ssidLength);
    std::memcpy(request.Ssid, args.ssid, ssidLength);
    return true;
}

// `name` must not point into `kept`, which is cleared before the copy.
void KeepProfileName(const char* name, char (&kept)[kKeptProfileNameSize]) {
    std::memset(kept, 0, sizeof kept);
    if (name != nullptr) {
        std::memcpy(kept, name, strnlen(name, sizeof kept - 1));
    }
}
