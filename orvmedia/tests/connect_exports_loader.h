// OrvMedia.dll loaded by file name with the link, connect, profile and certificate exports
// bound beside the library's others.
#pragma once

#include "orvmedia/tests/orvmedia_loader.h"

#include <wlanapi.h>

// Extends the base loader with typed pointers to the library's link, connect, profile and
// certificate exports, so a test calls them like ordinary functions. The pointers start null and
// become callable once LoadWithConnect has run, which loads the library first and then binds each
// pointer to its export name. Parameter lists here have to match the exports, since a lookup by
// name carries no type.
struct OrvConnectDll : OrvMediaDll {
    int (*Link)(int, int, int, int, const char*, const char*, int, const char*, const char*) = nullptr;
    int (*Connect)(int, void*, int) = nullptr;
    int (*ExecConnect)(const wchar_t*, const wchar_t*, int, DOT11_SSID, int, DOT11_BSSID_LIST, int, int,
                       int) = nullptr;
    int (*DisConnect)() = nullptr;
    void (*DeleteAllProfiles)() = nullptr;
    int (*DeleteProfile)(const wchar_t*) = nullptr;
    int (*DeleteWZCProfile)(const char*) = nullptr;
    int (*SetWZCProfile)(const char*) = nullptr;
    int (*IsWindowsProfileExistBySSID)(const char*) = nullptr;
    int (*GetWZCCurrentProfileName)(char*) = nullptr;
    int (*GetWZCTotalProfile)() = nullptr;
    void (*LinkAny)(int) = nullptr;
    BOOL (*ActiveProfile)() = nullptr;
    int (*InitCertList)(char*) = nullptr;

    void LoadWithConnect() {
        // A fatal failure in Load returns from this method before the binds, leaving these
        // pointers null; callers wrap this call in the same macro to stop too.
        ASSERT_NO_FATAL_FAILURE(Load());
        Bind(Link, "OrvLink802_1xProfile");
        Bind(Connect, "OrvConnect");
        Bind(ExecConnect, "OrvExecConnect");
        Bind(DisConnect, "OrvDisConnect");
        Bind(DeleteAllProfiles, "OrvDeleteAllProfiles");
        Bind(DeleteProfile, "OrvDeleteProfile");
        Bind(DeleteWZCProfile, "OrvDeleteWZCProfile");
        Bind(SetWZCProfile, "OrvSetWZCProfile");
        Bind(IsWindowsProfileExistBySSID, "OrvIsWindowsProfileExistBySSID");
        Bind(GetWZCCurrentProfileName, "OrvGetWZCCurrentProfileName");
        Bind(GetWZCTotalProfile, "OrvGetWZCTotalProfile");
        Bind(LinkAny, "OrvLinkAny");
        Bind(ActiveProfile, "OrvActiveProfile");
        Bind(InitCertList, "OrvInitCertList");
    }
};
