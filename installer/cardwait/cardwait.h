// The Win32 side of the plug-in wait: the device count over SetupAPI and the prompt.
#pragma once

#include <windows.h>

#include <string>

namespace cardwait {

constexpr const char* kDeviceClassName = "Net";
constexpr const char* kPromptTitle = "Install Adapter";
constexpr const char* kPromptText = "Please plug in your Wireless Lan Card now !";

// Present devices whose first hardware id matches the filter; SetupAPI failures count as none.
int CountDevices(const char* className, const std::string& filter);

// Shows the prompt (through ShowMessageBox) and ends when it is closed.
DWORD WINAPI PromptThreadProc(LPVOID);

// The top-level prompt window, found by its title; nullptr when there is none.
HWND FindPrompt();

} // namespace cardwait
