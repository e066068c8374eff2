// A ProfileDriver that records the calls made to it.
#pragma once

#include "current/engine/profiles/profile_driver.h"

#include <cstring>
#include <string>
#include <vector>

// Results are plain members that a test sets before the call and inspects after it. The hosted
// network fails by default, since hostedResult starts at -1.
class FakeProfileDriver : public ProfileDriver {
public:
    std::vector<std::string> deletedProfiles;
    std::string macText = "027B918712A4";
    int hostedResult = -1;
    std::string hostedDocument;
    std::string documentSeen;
    int sizeArgumentSeen = 0;

    void DeleteWindowsProfile(const char* name) override { deletedProfiles.push_back(name); }
    // Copies the document with its terminator whatever result is returned, so a test can check
    // that a failed call's text is ignored.
    int GetHostedNetworkProfile(char* document, int sizeArgument) override {
        sizeArgumentSeen = sizeArgument;
        std::memcpy(document, hostedDocument.c_str(), hostedDocument.size() + 1);
        return hostedResult;
    }
    // Sets a recognisable SSID and flags, so a test can tell a record filled here from a default
    // one.
    void ProfileFromDocument(const char* document, ProfileRecord* record) override {
        documentSeen = document;
        std::strcpy(record->Ssid, "FromDocument");
        record->Flags.SetCipher(kCipherAes);
        record->Flags.SetDot1x(true);
    }
    void GetMacAddressText(char* text) override { std::strcpy(text, macText.c_str()); }
};
