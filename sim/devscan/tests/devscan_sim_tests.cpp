/*
 * Loads DevScanLib.dll at run time and checks its exports against the simulated world and a real
 * tree view control. The fixture resets the simulation before it loads the library and creates the
 * tree, and the exports are then looked up by name. One test fills the tree, reads the items back
 * by window messages and compares the device records; it has to fill the tree first, because that
 * call also loads the records. The other test passes hand-built device notifications and checks
 * both output flags along with the result.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <dbt.h>

#include <cstring>
#include <vector>

#include "sim/svllib/tests/sim_dll.h"
#include "svllib/devscanlib.h"

namespace {

// This is the GUID of the world's one adapter: the records are compared with it, and the same text
// picks the adapter to disable.
constexpr char kGuid[] = "{6B1F2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}";

// Gives null for a name the library does not export. The step through void* avoids the compiler's
// warning about casting between unlike function types.
template <typename F> F Export(HMODULE module, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

struct Fixture {
    Fixture() : sim("devscan_sim_tests") {
        sim.Reset();
        module = LoadLibraryA("DevScanLib.dll");
        // The tree view's window class must be registered before CreateWindowExA can find it by
        // name.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        // Without WS_VISIBLE the window stays hidden, but it still answers the tree messages.
        tree = CreateWindowExA(0, WC_TREEVIEWA, "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr,
                               nullptr);
    }
    ~Fixture() {
        DestroyWindow(tree);
        FreeLibrary(module);
    }
    SimDll sim;
    HMODULE module = nullptr;
    HWND tree = nullptr;
};

TEST(DevScanLib, AdaptersGoIntoTheTree) {
    Fixture f;
    ASSERT_NE(nullptr, f.module) << GetLastError();
    ASSERT_NE(nullptr, f.tree);
    auto show = Export<decltype(&ShowDevice6400)>(f.module, "ShowDevice6400");
    auto info = Export<decltype(&GetDeviceInfo)>(f.module, "GetDeviceInfo");
    TVINSERTSTRUCTA root{};
    root.hParent = TVI_ROOT;
    root.item.mask = TVIF_TEXT | TVIF_PARAM;
    root.item.pszText = const_cast<char*>("Adapters");
    // The value -1 is no adapter index, so the heading cannot be mistaken for adapter 0.
    root.item.lParam = -1;
    HTREEITEM parent = reinterpret_cast<HTREEITEM>(
        SendMessageA(f.tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&root)));
    ASSERT_EQ(1, show(f.tree, parent));
    HTREEITEM child = reinterpret_cast<HTREEITEM>(
        SendMessageA(f.tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
    ASSERT_NE(nullptr, child);
    char text[200] = {};
    TVITEMA item{};
    item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE;
    item.hItem = child;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    // Without this mask the overlay bits are not asked for, and the state checks below would prove
    // nothing.
    item.stateMask = TVIS_OVERLAYMASK;
    ASSERT_TRUE(SendMessageA(f.tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ("T-914v3 Wireless PCI Adapter", text);
    EXPECT_EQ(0, item.lParam);
    EXPECT_EQ(0u, item.state & TVIS_OVERLAYMASK);

    // Index 0 is the lParam just read from the item. The two null checks further down take the
    // indices on either side of the valid range, 1 and -1.
    const DeviceInfoRecord* record = info(0);
    ASSERT_NE(nullptr, record);
    EXPECT_STREQ(kGuid, record->DeviceNicGuid);
    EXPECT_STREQ("PCI\\VEN_1F5B&DEV_6405\\SIM00", record->DeviceInstanceId);
    EXPECT_EQ(nullptr, info(1));
    EXPECT_EQ(nullptr, info(-1));

    // A disabled adapter carries the removed state.
    ASSERT_EQ(1, SIM_FN(f.sim, SV_NicChangeState)(kGuid, 0));
    // Deleting TVI_ROOT empties the whole tree, the heading included, so the parent handle is dead
    // from here on. The next call therefore passes a null parent, and the adapter is looked up as
    // the first root item.
    SendMessageA(f.tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    ASSERT_EQ(1, show(f.tree, nullptr));
    item.hItem = reinterpret_cast<HTREEITEM>(SendMessageA(f.tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    // The item keeps its mask, text buffer and state mask from the first query; only the handle is
    // new.
    ASSERT_TRUE(SendMessageA(f.tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(kDevScanRemovedState, item.state & TVIS_OVERLAYMASK);
    EXPECT_NE(std::string::npos, f.sim.Journal().find("ShowDevice6400(tree, parent) = 1")) << f.sim.Journal();
}

// Builds the block that lParam points to. The vector owns it and must outlive the call that reads
// it. The structure already has room for one character of the name, so adding the length plus one
// leaves spare zero bytes at the end.
std::vector<unsigned char> Notification(DWORD type, const char* name) {
    std::vector<unsigned char> block(sizeof(DEV_BROADCAST_DEVICEINTERFACE_A) + std::strlen(name) + 1, 0);
    auto* device = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_A*>(block.data());
    device->dbcc_size = static_cast<DWORD>(block.size());
    // The type is the caller's choice, so a block can hold a device name and still claim to be a
    // volume.
    device->dbcc_devicetype = type;
    std::strcpy(device->dbcc_name, name);
    return block;
}

TEST(DevScanLib, DeviceChangesAreInterpreted) {
    Fixture f;
    auto change = Export<decltype(&EnumDevicesChange)>(f.module, "EnumDevicesChange");
    ASSERT_NE(nullptr, change);
    // The GUIDs are in lower case here while kGuid is in upper case, so a match depends on the
    // library folding case.
    const char* kOurs = "\\\\?\\PCI#VEN_1F5B&DEV_6405#4&1#{ad498944-762f-11d0-8dcb-00c04fc3358c}\\{6b1f2c3d-"
                        "4e5f-4a6b-8c7d-9e0f1a2b3c4d}";
    // Shares the interface class GUID with the name above but carries another adapter's GUID: a
    // network device, though not the selected one.
    const char* kOther =
        "\\\\?\\PCI#VEN_1F5B&DEV_6407#4&2#{ad498944-762f-11d0-8dcb-00c04fc3358c}\\{00000000-0000-"
        "0000-0000-000000000001}";
    const char* kUsb = "\\\\?\\USB#VID_0C8E&PID_6407#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
    // The last two fields are the flags' values after the call. As unplug starts out true, a true
    // there means either a removal or a flag left alone.
    struct Case {
        const char* name;
        WPARAM event;
        DWORD type;
        const char* device;
        bool result;
        bool selected;
        bool unplug;
    };
    const Case kCases[] = {
        {"our removal", DBT_DEVICEREMOVECOMPLETE, DBT_DEVTYP_DEVICEINTERFACE, kOurs, true, true, true},
        {"our arrival", DBT_DEVICEARRIVAL, DBT_DEVTYP_DEVICEINTERFACE, kOurs, true, true, false},
        {"other adapter", DBT_DEVICEREMOVECOMPLETE, DBT_DEVTYP_DEVICEINTERFACE, kOther, true, false,
         true /*untouched*/},
        {"not a network device", DBT_DEVICEARRIVAL, DBT_DEVTYP_DEVICEINTERFACE, kUsb, false, false, true},
        {"volume", DBT_DEVICEARRIVAL, DBT_DEVTYP_VOLUME, kOurs, false, false, true},
        {"other event", DBT_DEVNODES_CHANGED, DBT_DEVTYP_DEVICEINTERFACE, kOurs, false, false, true},
    };
    for (const Case& c : kCases) {
        std::vector<unsigned char> block = Notification(c.type, c.device);
        // Set anew for each case, so that no flag is carried over from the one before.
        bool selected = false, unplug = true;
        EXPECT_EQ(c.result,
                  change(kGuid, c.event, reinterpret_cast<LPARAM>(block.data()), &selected, &unplug))
            << c.name;
        EXPECT_EQ(c.selected, selected) << c.name;
        EXPECT_EQ(c.unplug, unplug) << c.name;
    }
    // An arrival without a block must be refused before anything is read through the pointer.
    bool selected = false, unplug = true;
    EXPECT_FALSE(change(kGuid, DBT_DEVICEARRIVAL, 0, &selected, &unplug));
}

} // namespace
