/*
 * Translates the 802.1X part of a profile record into the link's own numbering and passes the
 * result on to the library's entry point. MapDot1xArguments has to succeed first, since it leaves
 * the arguments unfilled when it returns false.
 */
#include "common/dot1x_arguments.h"

#include <cstring>

namespace {

template <size_t N> void CopyField(char (&out)[N], const char* text, size_t textSize) {
    // Clearing the whole field first leaves a terminator behind even a text cut at N - 1
    // characters.
    std::memset(out, 0, N);
    size_t length = strnlen(text, textSize);
    std::memcpy(out, text, length < N - 1 ? length : N - 1);
}

} // namespace

bool MapDot1xArguments(const ProfileRecord& r, Dot1xLinkArguments& args) {
    uint32_t eap = r.Flags.EapType();
    if (eap != kEapTls && eap != kEapPeap)
        return false;
    // Indexed by the two-bit cipher field, so the values 0 to 3 cover the table exactly.
    static const int kCipherArgument[] = {4, 2, 0, 1}; // none, WEP, TKIP, AES
    uint32_t inner = r.Flags.PeapInner();
    uint32_t kind = r.Flags.Dot1xKind();
    // Filled in place: a local copy would be one more password to wipe.
    args = {};
    args.cipher = kCipherArgument[r.Flags.Cipher()];
    args.eapMethod = eap == kEapPeap ? 1 : 0;
    args.peapInner = inner == kPeapMschapV2 ? 1 : 0;
    // The field is three bits wide: 0 and 1 pass through, 2 to 7 all become 2.
    args.authentication = kind <= kDot1xWpa2 ? int(kind) : 2;
    CopyField(args.identity, r.EapUserName, sizeof r.EapUserName);
    bool certificateOnly = eap == kEapTls || (eap == kEapPeap && inner == kPeapTls);
    if (!certificateOnly)
        CopyField(args.password, r.EapPassword, sizeof r.EapPassword);
    args.certificateIndex = r.EapCertificateIndex;
    // Name and SSID are borrowed pointers into the record, which must outlive `args`.
    args.profileName = r.ProfileName;
    args.ssid = r.Ssid;
    return true;
}

bool CallOrvLink802_1xProfile(OrvLink802_1xProfileFn entry, const Dot1xLinkArguments& a) {
    if (!entry)
        return false;
    // The export's own result is dropped; true means only that it was called.
    entry(a.cipher, a.eapMethod, a.peapInner, a.authentication, a.identity, a.password, a.certificateIndex,
          a.profileName, a.ssid);
    return true;
}
