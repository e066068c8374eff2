// Loads OrvMedia.dll by file name, as the clients do, and binds its exports by name.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

// Holds the pointers to the exports, null until Load has run. The types are written by hand and
// nothing compares them with the DLL, so a changed export signature has to be changed here too.
struct OrvMediaDll {
    // Not released by this struct, so the bound pointers stay usable after it is gone.
    HMODULE module = nullptr;
    int (*EnumInterface)(char*) = nullptr;
    int (*SelectInterface)(const char*, HWND) = nullptr;
    int (*IsAutoConfigRunning)() = nullptr;
    int (*ScanBssid)() = nullptr;
    int (*GetScanBssidList)(unsigned char*) = nullptr;
    int (*IsAdhocSupportWPA2AES)() = nullptr;
    int (*IsSupportAMode)(int*) = nullptr;
    int (*IsConnect)(int*) = nullptr;
    int (*GetAssociateAttriSSID)(unsigned char*) = nullptr;
    int (*GetAssociateAttriBSSID)(unsigned char*) = nullptr;
    int (*GetAssociateAuthType)(int*) = nullptr;
    int (*GetAssociateEncrypType)(int*) = nullptr;
    int (*GetAssociateNetworkType)(int*) = nullptr;
    int (*GetAssociateConnectionMode)(int*) = nullptr;
    int (*GetCurrChannel)(int*) = nullptr;
    int (*GetRadioState)(int*) = nullptr;
    int (*SetRadioState)(int) = nullptr;
    BOOL (*LinkInfoList)(void*) = nullptr;
    BOOL (*StatsticsList)(void*) = nullptr;
    int (*RegisterMessage)(HWND, UINT) = nullptr;
    int (*UnRegisterMessage)(HWND, UINT) = nullptr;
    char* (*DeviceName)(const char*, const char*) = nullptr;
    BOOL (*OidQuery)(ULONG, const char*, void*, ULONG, ULONG*) = nullptr;
    // The last argument is the total number of attempts, the immediate one included: 1 means no
    // retry.
    BOOL (*OidSet)(ULONG, const char*, void*, ULONG, ULONG*, int) = nullptr;
    BOOL (*DisconnectRequest)() = nullptr;
    BOOL (*SetDesiredBSSIDList)(const unsigned char*) = nullptr;

    // Takes the type from the member it fills. A fatal assertion returns only from this function,
    // so after a missing export Load goes on and reports further missing names too.
    template <typename F> void Bind(F& f, const char* name) {
        // Going through void* keeps GCC from warning about a cast between unrelated function
        // types.
        f = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
        ASSERT_NE(nullptr, reinterpret_cast<void*>(f)) << name;
    }

    void Load() {
        module = LoadLibraryA("OrvMedia.dll");
        // On failure this leaves Load before any binding, with all the pointers still null. The
        // caller goes on unless it checks for the fatal failure itself.
        ASSERT_NE(nullptr, module) << "LoadLibrary error " << GetLastError();
        Bind(EnumInterface, "OrvEnumInterface");
        Bind(SelectInterface, "OrvSelectInterface");
        Bind(IsAutoConfigRunning, "OrvIsAutoConfigRunning");
        Bind(ScanBssid, "OrvScanBssid");
        Bind(GetScanBssidList, "OrvGetScanBssidList");
        Bind(IsAdhocSupportWPA2AES, "OrvIsAdhocSupportWPA2AES");
        Bind(IsSupportAMode, "OrvIsSupportAMode");
        Bind(IsConnect, "OrvIsConnect");
        Bind(GetAssociateAttriSSID, "OrvGetAssociateAttriSSID");
        Bind(GetAssociateAttriBSSID, "OrvGetAssociateAttriBSSID");
        Bind(GetAssociateAuthType, "OrvGetAssociateAuthType");
        Bind(GetAssociateEncrypType, "OrvGetAssociateEncrypType");
        Bind(GetAssociateNetworkType, "OrvGetAssociateNetworkType");
        Bind(GetAssociateConnectionMode, "OrvGetAssociateConnectionMode");
        Bind(GetCurrChannel, "OrvGetCurrChannel");
        Bind(GetRadioState, "OrvGetRadioState");
        Bind(SetRadioState, "OrvSetRadioState");
        Bind(LinkInfoList, "OrvLinkInfoList");
        // GetProcAddress matches names exactly, so the spelling must stay as exported.
        Bind(StatsticsList, "OrvStatsticsList");
        Bind(RegisterMessage, "OrvRegisterMessage");
        Bind(UnRegisterMessage, "OrvUnRegisterMessage");
        Bind(DeviceName, "OrvDeviceName");
        // The two OID calls are exported without the Orv prefix, and their names differ from the
        // members.
        Bind(OidQuery, "OidQueryInformation");
        Bind(OidSet, "OidSetInformation");
        Bind(DisconnectRequest, "OrvDisconnectRequest");
        Bind(SetDesiredBSSIDList, "OrvSetDesiredBSSIDList");
    }
};
