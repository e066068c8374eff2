// What the classic client asks of Windows at start: the version, the user's rights, the
// network devices and the sessions.
#pragma once

#include "classic/core/windows_version.h"

#include <windows.h>

#include <functional>
#include <string>

// The version name, code and service-pack text; false when the version could not be read.
bool GetWindowsVersion(std::string& name, int& code, std::string& servicePack);
// A text value under HKEY_LOCAL_MACHINE; empty when the key or the value is missing.
std::string ReadMachineRegistryText(const char* keyPath, const char* valueName);

// True when the process token holds the built-in Administrators group; an unreadable token
// answers false.
bool IsAdminUser();
// Tests answer the token question themselves (an empty function: the real token).
void SetAdminTokenCheck(std::function<bool()> check);

// Whether Zero Configuration's interface key is out of the user's reach.
bool IsLimitUser(int windowsVersionCode, bool isXpOrLater, bool driverStarted);

enum class NetworkDeviceScan { Found, NoneFound, Failed };
// Walks the present devices of the network class for one whose hardware id can be read.
NetworkDeviceScan FindPresentNetworkDevice();

// The session of this process; (DWORD)-1 when it cannot be told.
DWORD GetOwnSessionId();
// Whether the session `sessionId` of this server is the active one.
bool IsSessionActive(DWORD sessionId);
// Tests answer the session question themselves (Wine lists no sessions); an empty function:
// the real list.
void SetSessionActiveCheck(std::function<bool(DWORD sessionId)> check);
// Asks for, and stops, the session change messages of every session to `window`. Windows 2000
// has no such messages: there both do nothing.
void RegisterSessionNotices(HWND window);
void UnregisterSessionNotices(HWND window);
