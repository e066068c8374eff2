/*
 * Writes the two XML texts of an 802.1X connect: the configuration that goes into the profile
 * (oneXContent) and the user's credentials (userData). BuildEapDocuments picks one of three
 * configurations, converts the request's texts once into EapTexts, and hands both to the matching
 * builder. The builders append strictly in document order through paired Open and Close helpers,
 * so every element left open by one helper must be closed by its partner in reverse order. A
 * request without a recognised configuration gives empty documents, and the two TLS builders leave
 * userData empty for a smart card.
 */
#include "orvmedia/eap_document.h"

#include <algorithm>
#include <string>

namespace {

constexpr uint32_t kEapTypeTls = 13;
constexpr uint32_t kEapTypePeap = 25;
constexpr uint32_t kEapTypeMsChapV2 = 26;
constexpr uint32_t kEapMethodPeap = 0;
constexpr uint32_t kEapMethodTls = 1;

// The request's texts as they are placed in the documents: converted, escaped, hex.
struct EapTexts {
    XmlText serverNames;
    XmlText routingIdentity;
    XmlText userName;
    XmlText password;
    XmlText rootCaHex;
    XmlText userCertHex;

    // Clears the texts that identify or authenticate the user; server names and certificate hashes
    // are left alone. Declaring a destructor also means there is no implicit move, so if TextsOf's
    // return is not elided, the texts are copied and the source is wiped here.
    ~EapTexts() {
        WipeText(password);
        WipeText(userName);
        WipeText(routingIdentity);
    }
};

XmlText EscapedText(std::string_view ansi, const AnsiDecoder& decoder) {
    XmlText decoded;
    decoder.AppendUtf16(ansi, decoded);
    XmlText escaped;
    AppendEscaped(escaped, View(decoded));
    // The decoded text is a second copy of what may be the password, so it is cleared here; the
    // escaped result is left for its owner to wipe.
    WipeText(decoded);
    return escaped;
}

XmlText HexOfBytes(const uint8_t* bytes, uint32_t length, size_t fieldSize) {
    XmlText hex;
    // The length comes from the request and is cut to the field, so a RootCaHashLength of 200
    // reads only the 152 bytes that exist.
    AppendHexLower(hex, bytes, std::min<size_t>(length, fieldSize));
    return hex;
}

EapTexts TextsOf(const ConnectRequest& request, const AnsiDecoder& decoder) {
    EapTexts texts;
    texts.serverNames = EscapedText(RequestText(request.ServerNames), decoder);
    texts.routingIdentity = EscapedText(RequestText(request.RoutingIdentity), decoder);
    texts.userName = EscapedText(RequestText(request.UserName), decoder);
    // All texts are converted whichever method was chosen, so the password is held here even for
    // EAP-TLS, until the destructor runs.
    texts.password = EscapedText(RequestText(request.Password), decoder);
    texts.rootCaHex = HexOfBytes(request.RootCaHash, request.RootCaHashLength, sizeof(request.RootCaHash));
    texts.userCertHex =
        HexOfBytes(request.UserCertHash, request.UserCertHashLength, sizeof(request.UserCertHash));
    return texts;
}

std::string Number(uint32_t value) {
    return std::to_string(value);
}

const char* TrueFalse(bool value) {
    return value ? "true" : "false";
}

// authMode and the opening of EAPConfig/EapHostConfig with the given declarations.
void OpenEapConfig(XmlText& out, const std::string& declarations) {
    // Written before EAPConfig opens, which makes it a sibling of that element; CloseEapConfig
    // therefore has only two elements to close.
    WriteXmlElement(out, "authMode", std::string_view("user"));
    OpenElement(out, "EAPConfig");
    OpenElement(out, "EapHostConfig", NamespaceAttribute("", xmlns::kEapHostConfig) + declarations);
}

void CloseEapConfig(XmlText& out) {
    CloseElement(out, "EapHostConfig");
    CloseElement(out, "EAPConfig");
}

// EapMethod of the PEAP configurations: each element carries EapCommon as its default namespace.
void WritePeapEapMethod(XmlText& out) {
    // The EAP-TLS builder instead declares the eapCommon prefix once on EapHostConfig and uses it
    // on the element names.
    const std::string common = NamespaceAttribute("", xmlns::kEapCommon);
    OpenElement(out, "EapMethod");
    WriteXmlElementAlways(out, "Type", Number(kEapTypePeap), common);
    WriteXmlElementAlways(out, "VendorId", std::string_view("0"), common);
    WriteXmlElementAlways(out, "VendorType", std::string_view("0"), common);
    WriteXmlElementAlways(out, "AuthorId", std::string_view("0"), common);
    CloseElement(out, "EapMethod");
}

// The server validation block of PEAP or EAP-TLS, under the given prefix.
void WriteServerValidation(XmlText& out, const std::string& prefix, const EapTexts& texts,
                           bool spaceAfterOpening) {
    // The prefix must already be declared on an enclosing element: msPeap on EapHostConfig for
    // PEAP, eapTls on Config for EAP-TLS.
    OpenElement(out, prefix + ":ServerValidation");
    if (spaceAfterOpening) {
        // Only the EAP-TLS configuration asks for this single space after the opening tag.
        out.push_back(u' ');
    }
    WriteXmlElementAlways(out, prefix + ":DisableUserPromptForServerValidation", std::string_view("true"));
    WriteXmlElementAlways(out, prefix + ":ServerNames", View(texts.serverNames));
    WriteXmlElementAlways(out, prefix + ":TrustedRootCA", View(texts.rootCaHex));
    CloseElement(out, prefix + ":ServerValidation");
}

// msPeap:EapType up to (not including) the inner method.
void OpenPeapEapType(XmlText& out, const ConnectRequest& request, const EapTexts& texts) {
    // Stays open on return, because the inner method's Eap element is nested in it;
    // ClosePeapConfig closes it.
    OpenElement(out, "msPeap:EapType");
    if (request.ValidateServer == 1) {
        WriteServerValidation(out, "msPeap", texts, false);
    }
    // Only the exact value 1 turns this on; a FastReconnect of 2 is written as false.
    WriteXmlElementAlways(out, "msPeap:FastReconnect",
                          std::string_view(TrueFalse(request.FastReconnect == 1)));
    WriteXmlElementAlways(out, "msPeap:InnerEapOptional", std::string_view("0"));
}

void WriteCredentialsSource(XmlText& out, const ConnectRequest& request) {
    OpenElement(out, "eapTls:CredentialsSource");
    // The TLS builders use the same test to leave out user data, so the two must stay in step: a
    // configuration naming the certificate store goes with a user document that carries the
    // certificate hash.
    if (request.SmartCard == 1) {
        WriteXmlElementAlways(out, "eapTls:SmartCard", std::string_view());
    } else {
        OpenElement(out, "eapTls:CertificateStore");
        WriteXmlElementAlways(out, "eapTls:SimpleCertSelection", std::string_view("false"));
        CloseElement(out, "eapTls:CertificateStore");
    }
    CloseElement(out, "eapTls:CredentialsSource");
}

// The head of a user data document up to the opening of Credentials.
void OpenUserData(XmlText& out, uint32_t eapType, const std::string& credentialDeclarations) {
    AppendAscii(out, "<?xml version=\"1.0\"?>");
    OpenElement(out, "EapHostUserCredentials",
                NamespaceAttribute("", xmlns::kEapHostUserCredentials) +
                    NamespaceAttribute("eapCommon", xmlns::kEapCommon) +
                    NamespaceAttribute("baseEap", xmlns::kBaseEapMethodUserCredentials));
    OpenElement(out, "EapMethod");
    // This is the outer method: PEAP passes 25 here, and its inner type, 26 or 13, appears only
    // further down inside Credentials.
    WriteXmlElementAlways(out, "eapCommon:Type", Number(eapType));
    WriteXmlElementAlways(out, "eapCommon:AuthorId", std::string_view("0"));
    CloseElement(out, "EapMethod");
    OpenElement(out, "Credentials",
                NamespaceAttribute("eapUser", xmlns::kEapUser) + NamespaceAttribute("xsi", xmlns::kXsi) +
                    NamespaceAttribute("baseEap", xmlns::kBaseEapUser) + credentialDeclarations);
}

void CloseUserData(XmlText& out) {
    CloseElement(out, "Credentials");
    CloseElement(out, "EapHostUserCredentials");
}

void WriteTlsUserEapType(XmlText& out, const EapTexts& texts) {
    // Serves both TLS variants: under PEAP this Eap element sits inside MsPeap:EapType, under
    // EAP-TLS directly inside Credentials. In either case the caller must have declared the eapTls
    // prefix on Credentials.
    OpenElement(out, "baseEap:Eap");
    WriteXmlElementAlways(out, "baseEap:Type", Number(kEapTypeTls));
    OpenElement(out, "eapTls:EapType");
    WriteXmlElementAlways(out, "eapTls:Username", View(texts.userName));
    WriteXmlElementAlways(out, "eapTls:UserCert", View(texts.userCertHex));
    CloseElement(out, "eapTls:EapType");
    CloseElement(out, "baseEap:Eap");
}

// The PEAP configuration up to the opening of the inner method's EapType: EAPConfig with the
// given declarations, EapMethod, Config, the outer Eap and msPeap:EapType with its options.
void OpenPeapConfig(XmlText& out, const ConnectRequest& request, const EapTexts& texts,
                    const std::string& declarations, uint32_t innerType, std::string_view innerEapType) {
    // Seven elements are open when this function returns: EAPConfig, EapHostConfig, Config, the
    // outer Eap, msPeap:EapType, the inner Eap and the inner EapType. ClosePeapConfig closes these
    // seven.
    OpenEapConfig(out, declarations);
    WritePeapEapMethod(out);
    OpenElement(out, "Config");
    OpenElement(out, "baseEap:Eap");
    WriteXmlElementAlways(out, "baseEap:Type", Number(kEapTypePeap));
    OpenPeapEapType(out, request, texts);
    OpenElement(out, "baseEap:Eap");
    WriteXmlElementAlways(out, "baseEap:Type", Number(innerType));
    OpenElement(out, innerEapType);
}

void ClosePeapConfig(XmlText& out, std::string_view innerEapType) {
    // Must be the same name that was given to OpenPeapConfig, or the tags no longer match.
    CloseElement(out, innerEapType);
    CloseElement(out, "baseEap:Eap");
    CloseElement(out, "msPeap:EapType");
    CloseElement(out, "baseEap:Eap");
    CloseElement(out, "Config");
    CloseEapConfig(out);
}

// The PEAP user data up to (and after) the inner method, which the caller writes between.
void OpenPeapUserData(XmlText& user, const EapTexts& texts, const std::string& declarations) {
    OpenUserData(user, kEapTypePeap, declarations);
    OpenElement(user, "baseEap:Eap");
    WriteXmlElementAlways(user, "baseEap:Type", Number(kEapTypePeap));
    // XML names are case-sensitive: the user document declares MsPeap and MsChapV2, while the
    // configuration uses msPeap and msChapV2. The spelling must follow the declarations of the
    // document being written.
    OpenElement(user, "MsPeap:EapType");
    WriteXmlElementAlways(user, "MsPeap:RoutingIdentity", View(texts.routingIdentity));
}

void ClosePeapUserData(XmlText& user) {
    // The caller must have closed its inner Eap element by now; this closes the four elements that
    // OpenPeapUserData left open.
    CloseElement(user, "MsPeap:EapType");
    CloseElement(user, "baseEap:Eap");
    CloseUserData(user);
}

void BuildEapPeapMsChapV2(const ConnectRequest& request, const EapTexts& texts, EapDocuments& docs) {
    // Nests type 26 inside type 25. Unlike the two TLS builders, this one writes user data
    // whatever SmartCard holds.
    XmlText& out = docs.oneXContent;
    OpenPeapConfig(out, request, texts,
                   NamespaceAttribute("baseEap", xmlns::kBaseEapConnection) +
                       NamespaceAttribute("msPeap", xmlns::kMsPeapConnection) +
                       NamespaceAttribute("msChapV2", xmlns::kMsChapV2Connection) +
                       NamespaceAttribute("msChapV3", xmlns::kMsChapV3Connection),
                   kEapTypeMsChapV2, "msChapV2:EapType");
    WriteXmlElementAlways(out, "msChapV2:UseWinLogonCredentials", std::string_view("false"));
    ClosePeapConfig(out, "msChapV2:EapType");

    XmlText& user = docs.userData;
    OpenPeapUserData(user, texts,
                     NamespaceAttribute("MsPeap", xmlns::kMsPeapUser) +
                         NamespaceAttribute("MsChapV2", xmlns::kMsChapV2User));
    OpenElement(user, "baseEap:Eap");
    WriteXmlElementAlways(user, "baseEap:Type", Number(kEapTypeMsChapV2));
    OpenElement(user, "MsChapV2:EapType");
    WriteXmlElementAlways(user, "MsChapV2:Username", View(texts.userName));
    WriteXmlElementAlways(user, "MsChapV2:Password", View(texts.password));
    // The domain is left empty and the user name is not split, so a domain typed as part of the
    // name stays in Username.
    WriteXmlElementAlways(user, "MsChapV2:LogonDomain", std::string_view());
    CloseElement(user, "MsChapV2:EapType");
    CloseElement(user, "baseEap:Eap");
    ClosePeapUserData(user);
}

void BuildEapPeapTls(const ConnectRequest& request, const EapTexts& texts, EapDocuments& docs) {
    XmlText& out = docs.oneXContent;
    OpenPeapConfig(out, request, texts,
                   NamespaceAttribute("baseEap", xmlns::kBaseEapConnection) +
                       NamespaceAttribute("msPeap", xmlns::kMsPeapConnection) +
                       NamespaceAttribute("eapTls", xmlns::kEapTlsConnection) +
                       NamespaceAttribute("msChapV2", xmlns::kMsChapV2Connection) +
                       NamespaceAttribute("msChapV3", xmlns::kMsChapV3Connection),
                   kEapTypeTls, "eapTls:EapType");
    // Goes inside the inner eapTls:EapType, whereas server validation was already written by
    // OpenPeapConfig at the PEAP level, under the msPeap prefix.
    WriteCredentialsSource(out, request);
    WriteXmlElementAlways(out, "eapTls:DifferentUsername", std::string_view("false"));
    ClosePeapConfig(out, "eapTls:EapType");

    // The configuration is complete and closed at this point, so returning leaves a whole
    // oneXContent and an empty userData, for which StoreProfile makes no user data call.
    if (request.SmartCard == 1) {
        return;
    }
    XmlText& user = docs.userData;
    OpenPeapUserData(user, texts,
                     NamespaceAttribute("MsPeap", xmlns::kMsPeapUser) +
                         NamespaceAttribute("MsChapV2", xmlns::kMsChapV2User) +
                         NamespaceAttribute("eapTls", xmlns::kEapTlsUser));
    WriteTlsUserEapType(user, texts);
    ClosePeapUserData(user);
}

void BuildEapTls(const ConnectRequest& request, const EapTexts& texts, EapDocuments& docs) {
    XmlText& out = docs.oneXContent;
    OpenEapConfig(out, NamespaceAttribute("eapCommon", xmlns::kEapCommon) +
                           NamespaceAttribute("baseEap", xmlns::kBaseEapMethodConfig));
    OpenElement(out, "EapMethod");
    WriteXmlElementAlways(out, "eapCommon:Type", Number(kEapTypeTls));
    WriteXmlElementAlways(out, "eapCommon:AuthorId", std::string_view("0"));
    CloseElement(out, "EapMethod");
    // Binds baseEap a second time. EapHostConfig bound it to the method configuration namespace;
    // this inner declaration overrides that for everything under Config, so the Eap and Type
    // elements below belong to the connection namespace.
    OpenElement(out, "Config",
                NamespaceAttribute("baseEap", xmlns::kBaseEapConnection) +
                    NamespaceAttribute("eapTls", xmlns::kEapTlsConnection));
    OpenElement(out, "baseEap:Eap");
    WriteXmlElementAlways(out, "baseEap:Type", Number(kEapTypeTls));
    OpenElement(out, "eapTls:EapType");
    WriteCredentialsSource(out, request);
    // Without a PEAP layer the validation block sits in the eapTls element itself, after the
    // credentials source.
    if (request.ValidateServer == 1) {
        WriteServerValidation(out, "eapTls", texts, true);
    }
    WriteXmlElementAlways(out, "eapTls:DifferentUsername", std::string_view("false"));
    CloseElement(out, "eapTls:EapType");
    CloseElement(out, "baseEap:Eap");
    CloseElement(out, "Config");
    CloseEapConfig(out);

    if (request.SmartCard == 1) {
        return;
    }
    XmlText& user = docs.userData;
    // No outer method wraps this one, so type 13 is given both in the head of the document and in
    // the single Eap element that follows.
    OpenUserData(user, kEapTypeTls, NamespaceAttribute("eapTls", xmlns::kEapTlsUser));
    WriteTlsUserEapType(user, texts);
    CloseUserData(user);
}

} // namespace

// PeapInnerMethod matters only for PEAP: EapMethod 1 with inner 26 is still EapTls, EapMethod 0
// with inner 13 is PeapTls, and EapMethod 0 with any inner value other than 13 or 26 is None.
// Use8021x must be exactly 1.
EapConfigKind ChooseEapConfig(const ConnectRequest& request) {
    if (request.Use8021x != 1) {
        return EapConfigKind::None;
    }
    if (request.EapMethod == kEapMethodTls) {
        return EapConfigKind::EapTls;
    }
    if (request.EapMethod == kEapMethodPeap) {
        if (request.PeapInnerMethod == kEapTypeMsChapV2) {
            return EapConfigKind::PeapMsChapV2;
        }
        if (request.PeapInnerMethod == kEapTypeTls) {
            return EapConfigKind::PeapTls;
        }
    }
    return EapConfigKind::None;
}

EapDocuments BuildEapDocuments(const ConnectRequest& request, const AnsiDecoder& ansi) {
    EapDocuments docs;
    const EapConfigKind kind = ChooseEapConfig(request);
    // Returning before TextsOf means that no credentials are converted when they are not needed.
    if (kind == EapConfigKind::None) {
        return docs;
    }
    // Wiped when this function returns, but that does not reach the copies of the user name and
    // password already written into docs.userData.
    const EapTexts texts = TextsOf(request, ansi);
    switch (kind) {
    case EapConfigKind::PeapMsChapV2:
        BuildEapPeapMsChapV2(request, texts, docs);
        break;
    case EapConfigKind::PeapTls:
        BuildEapPeapTls(request, texts, docs);
        break;
    case EapConfigKind::EapTls:
        BuildEapTls(request, texts, docs);
        break;
    // Already handled by the early return; listed so that the switch names every kind.
    case EapConfigKind::None:
        break;
    }
    return docs;
}
