// DevScanLib: lists the product's network adapters into a tree control and interprets
// device-change notifications. Window handles and tree items travel as plain pointers.
#pragma once

#include <stdint.h>

#include "svllib/svl_records.h"

// Tree item state bit of an adapter that is removed or disabled (overlay image 2).
constexpr unsigned kDevScanRemovedState = 0x200;

extern "C" {
// tree: HWND of a tree-view control; parent: HTREEITEM under which one item per adapter is
// inserted (text = description, item data = device index). Returns the number of adapters.
int ShowDevice6400(void* tree, void* parent);
// The record stays owned by the library; callers copy all of it. Null for a bad index.
const DeviceInfoRecord* GetDeviceInfo(int deviceIndex);
// True when a WM_DEVICECHANGE (wParam, lParam) concerns a network adapter; then tells
// whether it is the adapter with nicGuid and whether it was removed. lParam is a
// device-interface record (DBT_DEVICEARRIVAL, DBT_DEVICEREMOVECOMPLETE) whose name carries
// the adapter's GUID.
bool EnumDevicesChange(const char* nicGuid, uintptr_t wParam, intptr_t lParam, bool* isSelectedAdapter,
                       bool* isUnplug);
}
