/*
 * Answers driver queries about one simulated adapter and appends the calls that change it to
 * `calls`, so a test can check which were made and in what order. The `adapter` flag gates
 * Initialize, the adapter list, the tree row and the device record together, so clearing it
 * empties all four at once. LinkInfo ignores that flag, and EnumIcsConnections depends only on
 * `icsConnections`.
 */
#include "fake_shell_driver.h"

#include <algorithm>
#include <cstring>

void FakeShellDriver::LinkInfo(int* state, int* type, char* ssid, unsigned char bssid[6]) {
    *state = 1;
    *type = 1;
    std::strcpy(ssid, "Sim");
    std::memset(bssid, 0x11, 6);
}

bool FakeShellDriver::Initialize() {
    calls.push_back("Initialize");
    return adapter && opens;
}

bool FakeShellDriver::SoftApStart() {
    calls.push_back("SoftApStart");
    return true;
}

bool FakeShellDriver::SoftApStop() {
    calls.push_back("SoftApStop");
    return true;
}

void FakeShellDriver::NicChangeState(const char* nicGuid, bool enable) {
    calls.push_back(std::string("NicChangeState(") + nicGuid + "," + (enable ? "1" : "0") + ")");
}

void FakeShellDriver::AcknowledgeHardwarePushButton() {
    calls.push_back("AcknowledgeHardwarePushButton");
    // Clears the press, so HardwarePushButtonPressed returns false until a test sets it again.
    pushButton = false;
}

bool FakeShellDriver::GetAdapterList(AdapterList* list) {
    std::memset(list, 0, sizeof *list);
    // No adapter is still a successful call: the zeroed list then carries AdapterNumber 0.
    if (!adapter)
        return true;
    list->AdapterNumber = 1;
    std::strcpy(list->AdapterDescription[0], kFakeAdapterName);
    std::strcpy(list->AdapterNicGuid[0], kFakeAdapterGuid);
    return true;
}

int FakeShellDriver::ShowDevices(HWND tree, HTREEITEM root) {
    if (!adapter)
        return 0;
    TVINSERTSTRUCTA insert{};
    insert.hParent = root;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<char*>(kFakeAdapterName);
    // Matches index 0, the only one GetDeviceInfo accepts.
    insert.item.lParam = 0;
    SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
    return 1;
}

bool FakeShellDriver::GetDeviceInfo(int deviceIndex, DeviceInfoRecord* record) {
    if (!adapter || deviceIndex != 0)
        return false;
    std::memset(record, 0, sizeof *record);
    std::strcpy(record->DeviceDescription, kFakeAdapterName);
    std::strcpy(record->DeviceNicGuid, kFakeAdapterGuid);
    return true;
}

bool FakeShellDriver::EnumIcsConnections(const char*, IcsConnectionEntry* table, int* count) {
    if (icsConnections.empty())
        return false;
    // Entries beyond kIcsTableEntries are dropped, so the caller's table is not overrun.
    const size_t n = std::min(icsConnections.size(), static_cast<size_t>(kIcsTableEntries));
    for (size_t i = 0; i < n; ++i)
        table[i] = icsConnections[i];
    *count = static_cast<int>(n);
    return true;
}
