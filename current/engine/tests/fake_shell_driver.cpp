/*
 * Simulates a driver with at most one adapter, switched by the adapter field. With it set, the
 * list, the tree and the device query agree on the same name and GUID at index 0. LinkInfo does
 * not look at the switch and reports the same link either way.
 */
#include "fake_shell_driver.h"

#include <cstring>

void FakeShellDriver::LinkInfo(int* state, int* type, char* ssid, unsigned char bssid[6]) {
    *state = 1;
    *type = 1;
    std::strcpy(ssid, "Sim");
    std::memset(bssid, 0x11, 6);
}


bool FakeShellDriver::GetAdapterList(AdapterList* list) {
    std::memset(list, 0, sizeof *list);
    // No adapter is a successful call with an empty list, not a failure.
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
    // The tree control only reads the text on insertion, so dropping const is harmless.
    insert.item.pszText = const_cast<char*>(kFakeAdapterName);
    insert.item.lParam = 0;
    SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
    // The result is the number of devices added: one here, zero without an adapter.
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
