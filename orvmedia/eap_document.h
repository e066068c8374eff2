// The 802.1X parts of a WLAN profile: the EAP configuration placed inside the profile's OneX
// element, and the EapHost user credentials document stored beside the profile as its EAP
// user data. Methods: PEAP with MS-CHAPv2, PEAP with TLS inside, EAP-TLS.
#pragma once

#include "orvmedia/connect_request.h"
#include "orvmedia/xml_text.h"

enum class EapConfigKind { None, PeapMsChapV2, PeapTls, EapTls };

struct EapDocuments {
    XmlText oneXContent; // content of the OneX element (authMode, EAPConfig); empty: no OneX
    XmlText userData;    // EapHostUserCredentials document; empty when none applies

    EapDocuments() = default;
    EapDocuments(EapDocuments&&) = default;
    EapDocuments& operator=(EapDocuments&&) = default;
    ~EapDocuments() {
        WipeText(oneXContent);
        WipeText(userData);
    }
};

// Which configuration the request asks for; None without 802.1X (Use8021x not 1) or for a PEAP
// inner method other than TLS (13) and MS-CHAPv2 (26).
EapConfigKind ChooseEapConfig(const ConnectRequest& request);

// Builds the configuration and the user data of the request. Every text taken from the request
// is converted with `ansi` and escaped; thumbprints are hex over their stated length.
EapDocuments BuildEapDocuments(const ConnectRequest& request, const AnsiDecoder& ansi);

// Namespaces of the published schemas.
namespace xmlns {
constexpr const char* kWlanProfile = "http://www.microsoft.com/networking/WLAN/profile/v1";
constexpr const char* kOneX = "http://www.microsoft.com/networking/OneX/v1";
constexpr const char* kEapHostConfig = "http://www.microsoft.com/provisioning/EapHostConfig";
constexpr const char* kEapCommon = "http://www.microsoft.com/provisioning/EapCommon";
constexpr const char* kBaseEapMethodConfig = "http://www.microsoft.com/provisioning/BaseEapMethodConfig";
constexpr const char* kBaseEapConnection =
    "http://www.microsoft.com/provisioning/BaseEapConnectionPropertiesV1";
constexpr const char* kMsPeapConnection =
    "http://www.microsoft.com/provisioning/MsPeapConnectionPropertiesV1";
constexpr const char* kMsChapV2Connection =
    "http://www.microsoft.com/provisioning/MsChapV2ConnectionPropertiesV1";
constexpr const char* kMsChapV3Connection =
    "http://www.microsoft.com/provisioning/MsChapV3ConnectionPropertiesV1";
constexpr const char* kEapTlsConnection =
    "http://www.microsoft.com/provisioning/EapTlsConnectionPropertiesV1";
constexpr const char* kEapHostUserCredentials =
    "http://www.microsoft.com/provisioning/EapHostUserCredentials";
constexpr const char* kBaseEapMethodUserCredentials =
    "http://www.microsoft.com/provisioning/BaseEapMethodUserCredentials";
constexpr const char* kEapUser = "http://www.microsoft.com/provisioning/EapUserPropertiesV1";
constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kBaseEapUser = "http://www.microsoft.com/provisioning/BaseEapUserPropertiesV1";
constexpr const char* kMsPeapUser = "http://www.microsoft.com/provisioning/MsPeapUserPropertiesV1";
constexpr const char* kMsChapV2User = "http://www.microsoft.com/provisioning/MsChapV2UserPropertiesV1";
constexpr const char* kEapTlsUser = "http://www.microsoft.com/provisioning/EapTlsUserPropertiesV1";
} // namespace xmlns
