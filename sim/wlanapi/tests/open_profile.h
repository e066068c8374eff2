// A WLANProfile document of an open network, for the stand-in's tests.
#pragma once

#include <string>

inline std::wstring OpenProfileDocument(const wchar_t* name, const wchar_t* ssid) {
    return std::wstring(
               L"<WLANProfile xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\"><name>") +
           name + L"</name><SSIDConfig><SSID><name>" + ssid +
           L"</name></SSID></SSIDConfig><MSM><security><authEncryption><authentication>open</authentication>"
           L"<encryption>none</encryption><useOneX>false</useOneX></authEncryption></security></MSM></"
           L"WLANProfile>";
}
