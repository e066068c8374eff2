// The WLAN profile document of a connect request, in the published WLAN profile schema
// (version 1), with the OneX element for 802.1X, and the EAP user data beside it. The documents
// are UTF-16 texts without line breaks or indentation.
#pragma once

#include "orvmedia/connect_request.h"
#include "orvmedia/xml_text.h"

#include <string_view>

// DOT11_BSS_TYPE values.
constexpr uint32_t kBssInfrastructure = 1;
constexpr uint32_t kBssIndependent = 2;
constexpr uint32_t kBssAny = 3;

// The longest Windows profile name the library writes, in UTF-16 units.
constexpr size_t kProfileNameUnits = 36;

struct ProfileDocuments {
    XmlText profileName; // the name the profile is stored under; equal to the document's name
    XmlText nameElement; // the name element's text: the name as CDATA
    XmlText profileXml;
    XmlText userDataXml; // empty when no EAP user data applies
    uint32_t bssType = kBssAny;
    uint32_t connectMode = 0;
    bool securityEnabled = false;

    ProfileDocuments() = default;
    ProfileDocuments(ProfileDocuments&&) = default;
    ProfileDocuments& operator=(ProfileDocuments&&) = default;
    ~ProfileDocuments() {
        WipeText(profileXml);
        WipeText(userDataXml);
    }
};

// Builds the documents of `request` for the Windows profile named `profileName` (ANSI). The
// name is cut to its first 36 UTF-16 units (never inside a surrogate pair) and loses the
// characters XML cannot carry, so the stored name and the document's name are one text. The
// builder does not fail: an empty value leaves its element out. The WEP transmit key is chosen
// by SelectTransmitKey; `keyRecords` reads the caller's key records that nonzero handle words
// address (null: such slots hold no key). It reads the request and the key records only and
// frees nothing.
ProfileDocuments BuildProfileXml(const ConnectRequest& request, std::string_view profileName,
                                 const AnsiDecoder& ansi, const KeyRecordMemory* keyRecords = nullptr);

// False when the passphrase (or 64-digit key) that the document's sharedKey carries holds a
// character XML cannot carry (a control character other than tab, line feed and carriage
// return, an unpaired surrogate): the document would hold another key than the request's. True
// for requests whose document carries no passphrase.
bool PassphraseFitsDocument(const ConnectRequest& request, const AnsiDecoder& ansi);

// The profile name as BuildProfileXml stores it.
XmlText WindowsProfileName(std::string_view profileName, const AnsiDecoder& ansi);
