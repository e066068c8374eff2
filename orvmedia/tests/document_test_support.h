// Requests and checks shared by the document tests.
#pragma once

#include "orvmedia/connect_request.h"
#include "orvmedia/eap_document.h"
#include "orvmedia/profile_document.h"
#include "orvmedia/tests/document_xml_reader.h"
#include "orvmedia/tests/test_decoders.h"

#include <cstring>
#include <string>

// Builds connect requests for the document and flow tests and offers short checks on the parsed
// XML. MakeRequest gives a zeroed infrastructure request, MakeOneXRequest adds 802.1X credentials
// to it, and tests then change single fields. The text setters record the full length but copy no
// more than the field holds, so a test can claim an oversized length without overrunning the
// record.
inline void SetSsid(ConnectRequest& request, std::string_view ssid) {
    request.SsidLength = static_cast<uint32_t>(ssid.size());
    std::memcpy(request.Ssid, ssid.data(), std::min(ssid.size(), sizeof(request.Ssid)));
}

inline void SetPassphrase(ConnectRequest& request, std::string_view passphrase) {
    request.PassphraseLength = static_cast<uint32_t>(passphrase.size());
    std::memcpy(request.Passphrase, passphrase.data(),
                std::min(passphrase.size(), sizeof(request.Passphrase)));
}

inline ConnectRequest MakeRequest(uint32_t authMode, uint32_t encryption) {
    ConnectRequest request;
    // Clears padding as well as fields, so tests start from identical bytes and unset options read
    // as 0.
    std::memset(&request, 0, sizeof request);
    request.Infrastructure = 1;
    request.AuthMode = authMode;
    request.Encryption = encryption;
    SetSsid(request, "office");
    return request;
}

// An 802.1X request with the given method (0 PEAP, 1 EAP-TLS) and PEAP inner method.
inline ConnectRequest MakeOneXRequest(uint32_t authMode, uint32_t encryption, uint32_t eapMethod,
                                      uint32_t innerMethod) {
    ConnectRequest request = MakeRequest(authMode, encryption);
    request.Use8021x = 1;
    request.EapMethod = eapMethod;
    request.PeapInnerMethod = innerMethod;
    CopyRequestText(request.RoutingIdentity, "outer@example.org");
    CopyRequestText(request.UserName, "alice");
    CopyRequestText(request.Password, "s3cret!");
    // Gives the bytes 0xA0 to 0xB3, all different, so a swapped or dropped byte shows in the
    // output.
    for (uint8_t i = 0; i < 20; ++i) {
        request.UserCertHash[i] = static_cast<uint8_t>(0xA0 + i);
    }
    request.UserCertHashLength = 20;
    return request;
}

inline XmlDocument Parse(const XmlText& text) {
    return ParseXmlDocument(View(text));
}

inline std::string TextAt(const XmlNode& root, std::initializer_list<std::u16string_view> path) {
    const XmlNode* node = root.Path(path);
    // A marker instead of an empty string, so a missing element is not mistaken for one without
    // text.
    return node ? ToUtf8(node->text) : std::string("<missing>");
}

inline std::string U8(const char* ns) {
    return ns;
}

// Every element of the subtree lies in `ns`, except those under an element named `stop`.
inline bool AllInNamespace(const XmlNode& node, const std::string& ns, std::u16string_view stop,
                           std::string& offender) {
    // Checked before the namespace, so the stop element itself may lie elsewhere too.
    if (node.local == stop) {
        return true;
    }
    if (ToUtf8(node.ns) != ns) {
        offender = ToUtf8(node.local) + " in " + ToUtf8(node.ns);
        return false;
    }
    for (const XmlNode& child : node.children) {
        // Depth first, ending at the first mismatch, which is the one left in offender.
        if (!AllInNamespace(child, ns, stop, offender)) {
            return false;
        }
    }
    return true;
}
