// DevScanLib.dll over the simulated world: the adapters are those of SvlLib.dll's list.
#include <windows.h>

#include <commctrl.h>
#include <dbt.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "sim/svllib/sim_exports.h"
#include "sim/world/scenario.h"
#include "svllib/devscanlib.h"
#include "svllib/svllib.h"

namespace {

std::mutex g_devicesLock;
// The records keep their addresses while the module is loaded, but the next Refresh rewrites their
// contents, so a caller that needs the texts for longer has to copy them.
DeviceInfoRecord g_devices[kSvMaxAdapters]; // handed out by GetDeviceInfo, owned here
int g_deviceCount = 0;

std::string Upper(std::string text) {
    // The cast to unsigned char matters: toupper is undefined for the negative values a signed
    // char takes on above 0x7F.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void Journal(const char* function, const std::string& arguments, long result) {
    SvSim_JournalAdd(function, arguments.c_str(), std::to_string(result).c_str());
}

// Rebuilds the table in the order of the adapter list, so one index names the same adapter in the
// list, in the tree item's lParam and in GetDeviceInfo. The list is fetched before the lock is
// taken, which keeps the lock to the copying alone.
void Refresh(AdapterList& list) {
    SV_GetAdapterList(&list, 0);
    std::lock_guard<std::mutex> lock(g_devicesLock);
    g_deviceCount = static_cast<int>(list.AdapterNumber);
    for (int i = 0; i < g_deviceCount; ++i) {
        DeviceInfoRecord& d = g_devices[i];
        std::memset(&d, 0, sizeof d);
        // Copies the field's whole width less one byte, whatever the text's length; the memset
        // above has already put the closing zero in that last byte.
        std::memcpy(d.DeviceDescription, list.AdapterDescription[i], sizeof d.DeviceDescription - 1);
        std::snprintf(d.DeviceInstanceId, sizeof d.DeviceInstanceId, "PCI\\%s\\SIM%02d", kSimPciDevice, i);
        std::memcpy(d.DeviceNicGuid, list.AdapterNicGuid[i], sizeof d.DeviceNicGuid - 1);
    }
}

} // namespace

extern "C" {

// Returns the number of items inserted. With a null tree the loop is skipped, yet the table is
// still refreshed and the call journaled with result 0.
int ShowDevice6400(void* tree, void* parent) {
    auto holder = std::make_unique<AdapterList>();
    AdapterList& list = *holder;
    Refresh(list);
    HWND window = static_cast<HWND>(tree);
    int inserted = 0;
    for (uint32_t i = 0; window && i < list.AdapterNumber; ++i) {
        TVINSERTSTRUCTA insert{};
        insert.hParent = static_cast<HTREEITEM>(parent);
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE;
        insert.item.pszText = list.AdapterDescription[i];
        // The adapter's index travels with the item, ready to be passed to GetDeviceInfo.
        insert.item.lParam = static_cast<LPARAM>(i);
        // The mask confines the state change to the overlay bits, so an enabled adapter's 0 clears
        // the overlay and nothing else.
        insert.item.stateMask = TVIS_OVERLAYMASK;
        insert.item.state = list.AdapterDisabled[i] ? kDevScanRemovedState : 0;
        // The message answers with the new item's handle, or null on failure, so a refused item is
        // not counted.
        if (SendMessageA(window, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)))
            ++inserted;
    }
    char arguments[64];
    std::snprintf(arguments, sizeof arguments, "%s, %s", tree ? "tree" : "null", parent ? "parent" : "root");
    Journal("ShowDevice6400", arguments, inserted);
    return inserted;
}

// The table is filled by ShowDevice6400 alone; until its first call the count is 0 and any index
// gives null.
const DeviceInfoRecord* GetDeviceInfo(int deviceIndex) {
    const DeviceInfoRecord* record = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_devicesLock);
        if (deviceIndex >= 0 && deviceIndex < g_deviceCount)
            record = &g_devices[deviceIndex];
    }
    Journal("GetDeviceInfo", std::to_string(deviceIndex), record ? 1 : 0);
    return record;
}

// A network adapter's arrival or removal comes as a device-interface notification whose
// name carries the adapter's GUID.
bool EnumDevicesChange(const char* nicGuid, uintptr_t wParam, intptr_t lParam, bool* isSelectedAdapter,
                       bool* isUnplug) {
    bool network = false;
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam);
    bool change = wParam == DBT_DEVICEARRIVAL || wParam == DBT_DEVICEREMOVECOMPLETE;
    // The size is checked before the block is read as a device interface, and a null lParam ends
    // here with false.
    if (change && header && header->dbch_size >= sizeof(DEV_BROADCAST_DEVICEINTERFACE_A) &&
        header->dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE) {
        const auto* device = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_A*>(header);
        // The name may use what the block holds beyond the fixed fields: these take 28 bytes, so a
        // block of 32 leaves at most 4 for the name, even if no zero follows.
        size_t nameRoom = header->dbch_size - offsetof(DEV_BROADCAST_DEVICEINTERFACE_A, dbcc_name);
        std::string name = Upper(std::string(device->dbcc_name, strnlen(device->dbcc_name, nameRoom)));
        std::string guid = nicGuid ? Upper(std::string(nicGuid, strnlen(nicGuid, kSvAdapterGuidSize))) : "";
        // The name was folded to upper case, so a GUID added here must be written in upper case
        // too.
        network = name.find("{AD498944-762F-11D0-8DCB-00C04FC3358C}") != std::string::npos ||
                  name.find("{CAC88484-7515-4C03-82E6-71A87ABAC361}") != std::string::npos;
        if (network) {
            // An empty GUID has to be ruled out first, since find of an empty string succeeds at
            // position 0 and would select any adapter.
            bool selected = !guid.empty() && name.find(guid) != std::string::npos;
            if (isSelectedAdapter)
                *isSelectedAdapter = selected;
            // Written for the selected adapter only. Another network adapter sets just the first
            // flag, to false, and an event of no interest writes neither, so callers set both
            // beforehand.
            if (isUnplug && selected)
                *isUnplug = wParam == DBT_DEVICEREMOVECOMPLETE;
        }
    }
    char arguments[96];
    std::snprintf(arguments, sizeof arguments, "\"%.49s\", 0x%llX, event", nicGuid ? nicGuid : "",
                  static_cast<unsigned long long>(wParam));
    Journal("EnumDevicesChange", arguments, network ? 1 : 0);
    return network;
}

} // extern "C"
