/*
 * Tells the top-level windows of this process that the adapter came or went.
 * SendAdapterDeviceChange fills the static record for that kind of event, then walks the windows;
 * SendToOwnWindow picks those of this process and sends each the message with a time limit.
 */
#include "sim/svllib/device_events.h"

#include <windows.h>

#include <dbt.h>

#include <cstdio>
#include <cstring>
#include <mutex>

#include "sim/world/scenario.h"

namespace {

// The network adapter device-interface class.
constexpr char kNetInterfaceClass[] = "{ad498944-762f-11d0-8dcb-00c04fc3358c}";
constexpr size_t kNameSize = 160;
constexpr UINT kSendTimeoutMs = 2000;

// The record outlives the posted message: one per kind of event, rewritten with the same
// text unless the adapter changes its GUID.
constexpr size_t kNotificationSize = sizeof(DEV_BROADCAST_DEVICEINTERFACE_A) + kNameSize;
alignas(DEV_BROADCAST_DEVICEINTERFACE_A) unsigned char g_arrival[kNotificationSize];
alignas(DEV_BROADCAST_DEVICEINTERFACE_A) unsigned char g_removal[kNotificationSize];
std::mutex g_notificationLock;

void Fill(unsigned char* block, const std::string& guid) {
    std::memset(block, 0, kNotificationSize);
    auto* header = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_A*>(block);
    // The size covers the whole block, not just the text in use.
    header->dbcc_size = static_cast<DWORD>(kNotificationSize);
    header->dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    char* name = reinterpret_cast<char*>(block + offsetof(DEV_BROADCAST_DEVICEINTERFACE_A, dbcc_name));
    size_t room = kNotificationSize - offsetof(DEV_BROADCAST_DEVICEINTERFACE_A, dbcc_name);
    // The text is cut to the room behind the fixed fields and stays terminated; at most 60
    // characters of the GUID go in.
    std::snprintf(name, room, "\\\\?\\PCI#%s#SIM#%s\\%.60s", kSimPciDevice, kNetInterfaceClass, guid.c_str());
}

BOOL CALLBACK SendToOwnWindow(HWND window, LPARAM message) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId()) {
        // The pointer is to a local of the sender, valid because EnumWindows returns after its
        // last callback.
        const MSG* m = reinterpret_cast<const MSG*>(message);
        DWORD_PTR answer = 0;
        SendMessageTimeoutA(window, WM_DEVICECHANGE, m->wParam, m->lParam, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                            &answer);
    }
    // TRUE keeps the enumeration going, even after a window that timed out.
    return TRUE;
}

} // namespace

void SendAdapterDeviceChange(const AdapterDeviceChange& change) {
    unsigned char* block = change.arrival ? g_arrival : g_removal;
    {
        // Released before any window procedure runs, since one that called back in here would
        // block on this non-recursive mutex.
        std::lock_guard<std::mutex> lock(g_notificationLock);
        Fill(block, change.guid);
    }
    MSG message{};
    message.wParam = change.arrival ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE;
    message.lParam = reinterpret_cast<LPARAM>(block);
    EnumWindows(SendToOwnWindow, reinterpret_cast<LPARAM>(&message));
}
