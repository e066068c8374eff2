/*
 * Gives each adapter view test a clean world and short ways to steer and inspect it. SetUp empties
 * the simulator's state folder, resets the process globals and puts the registry subkey and ini
 * files under names that carry the process id. Open then makes the frame through a document
 * template, and the other helpers need that frame when they touch the view or its tree. Tests put
 * scenario text or registry values in and read the journal, the registry or the tree items back.
 * TearDown ends the threads first, then the window, and last undoes the replaced functions and
 * deletes what was stored.
 */
#include "svwlan_view_fixture.h"

#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/engine/shell/mode_switch_workers.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/engine/shell/svwlan_doc.h"
#include "current/engine/shell/worker_slot.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "platform/mfc/win_app.h"
#include "platform/win/message_loop.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_exports.h"
#include "sim/svllib/sim_journal_text.h"
#include "platform/win/registry_key.h"

#include <cstring>
#include <fstream>

namespace {

// Constructed before a test runs. Open finds the frame through its m_pMainWnd, and TearDown
// destroys the window through the same pointer.
CWinApp g_viewTestApp("adapter view tests");

// GetTempPathA ends the path with a backslash, so callers append a file name directly.
std::string TempFolder() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    return temp;
}

std::string ProcessTag() {
    return std::to_string(GetCurrentProcessId());
}

// The view's waits: none in tests, but each one leaves its trace in the journal.
void InstantWait(DWORD ms) {
    std::string text = std::to_string(ms);
    SvSim_JournalAdd("ViewWait", text.c_str(), "0");
}

// The workers' waits: instant too, each one in the journal as "WorkerWait(ms)"; a stop request
// still ends them.
bool InstantWorkerWait(HANDLE stopEvent, DWORD ms) {
    std::string text = std::to_string(ms);
    SvSim_JournalAdd("WorkerWait", text.c_str(), "0");
    // A zero timeout only polls the event: WAIT_TIMEOUT means nobody asked for a stop and the
    // worker goes on, a signalled event gives false.
    return WaitForSingleObject(stopEvent, 0) == WAIT_TIMEOUT;
}

// Deletes only the files directly inside the folder. Skipping directories also skips the "." and
// ".." entries that the search returns.
void RemoveFolderFiles(const std::string& folder) {
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            DeleteFileA((folder + "\\" + found.cFileName).c_str());
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

} // namespace

std::string AdapterViewTest::s_stateFolder;

void AdapterViewTest::SetUpTestSuite() {
    s_stateFolder = sv::sim::UseOwnSimState("adapter-view");
}

void AdapterViewTest::TearDownTestSuite() {
    RemoveFolderFiles(s_stateFolder);
    // RemoveDirectoryA takes only an empty folder away, so the files have to go first.
    RemoveDirectoryA(s_stateFolder.c_str());
}

void AdapterViewTest::SetUp() {
    SetEnvironmentVariableA("SV_SIM_SCENARIO", nullptr);
    RemoveFolderFiles(s_stateFolder); // a fresh machine: plugged in, station mode, nothing stored
    SvSim_Reset();
    SvSim_ClearJournal();

    ResetProcessState();
    // Kept so that TearDown can put it back, since the line below replaces it with a name of this
    // process's own.
    m_savedFolder = g_installFolder;
    g_installFolder = "AdapterViewTest-" + ProcessTag();
    m_subKey = std::string(kUtilityRegKey) + "\\" + g_installFolder;
    HKEY key = nullptr;
    // Opens the key if it exists already. Only the handle is closed here; the key itself stays
    // until TearDown deletes its tree.
    RegCreateKeyExA(HKEY_LOCAL_MACHINE, m_subKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                    nullptr);
    RegCloseKey(key);
    m_iniPath = TempFolder() + "adapter-view-" + ProcessTag() + ".ini";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is made known to the program.
    std::ofstream(m_iniPath) << "[UI Config]\n";
    g_settingsIniPath = m_iniPath;
    g_stringIniPath = TempFolder() + "adapter-view-strings-" + ProcessTag() + ".ini"; // absent: the defaults

    // Windows 7 x64, station mode, the frame starting hidden.
    g_osCode = kOsCodeWindows7X64;
    g_opMode = kOpModeStation;
    g_frameStartsHidden = 1;
    SetViewWaitFunction(&InstantWait);
    SetWorkerWaitFunction(&InstantWorkerWait);
    SetOrvMediaLibraryName(("OrvMedia-absent-" + ProcessTag() + ".dll").c_str());
}

void AdapterViewTest::TearDown() {
    // The workers end before the window and the replaced wait functions go; one that needs more
    // than 20 seconds fails the test.
    EXPECT_TRUE(JoinModeSwitchWorkers(kTestWaitMs));
    StopLinkProfileThread();
    if (g_viewTestApp.m_pMainWnd)
        g_viewTestApp.m_pMainWnd->DestroyWindow();
    g_viewTestApp.m_pMainWnd = nullptr;
    m_frame = nullptr;
    m_template.reset();
    // The main window's end posted WM_QUIT: take it, or every later pumping wait would end at once.
    MSG quit{};
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    // Leftover messages are dispatched while the instant waits are still installed, so a handler
    // reached from here does not wait for real.
    sv::win::PumpPendingMessages();
    g_adapterReady = 0;
    SetViewWaitFunction(nullptr);
    SetWorkerWaitFunction(nullptr);
    SetOrvMediaLibraryName(nullptr);
    SetSurveyStopWait(0);
    // OrvMedia is bound once per process: forget a binding a test made.
    g_pfnOrvEnumInterface = nullptr;
    g_pfnOrvSelectInterface = nullptr;
    g_pfnOrvInitCertList = nullptr;
    BindOrvMediaLink(nullptr);
    DeleteFileA(m_iniPath.c_str());
    if (!m_scenarioPath.empty())
        DeleteFileA(m_scenarioPath.c_str());
    SetEnvironmentVariableA("SV_SIM_SCENARIO", nullptr);
    sv::win::RegistryKey::DeleteTree(HKEY_LOCAL_MACHINE, m_subKey);
    g_installFolder = m_savedFolder;
}

CMainFrame* AdapterViewTest::Open() {
    // Windows are found by title on the one desktop the tests share: this frame's is its own.
    g_programWindowTitle = "Adapter view frame " + ProcessTag();
    m_template = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RUNTIME_CLASS(CSvWLanDoc),
                                                      RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CSvWLanView));
    // A null path asks for a new, empty document, and FALSE for a frame that is not made visible.
    if (!m_template->OpenDocumentFile(nullptr, FALSE))
        return nullptr;
    m_frame = dynamic_cast<CMainFrame*>(g_viewTestApp.m_pMainWnd);
    return m_frame;
}

CSvWLanView* AdapterViewTest::View() const {
    return m_frame ? dynamic_cast<CSvWLanView*>(m_frame->GetView(kTreeView)) : nullptr;
}

std::string AdapterViewTest::AdapterScenario(const char* mac) {
    // The address is put in the middle of the section: "02:7B:91:81:92:A5" gives the line "mac =
    // 02:7B:91:81:92:A5", and the keys after it follow on new lines.
    return std::string("[world]\nzero_config_service = 0\nxp_config = 0\nsoftap_supported = 1\n\n"
                       "[adapter.t914]\ndescription = T-914v3 Wireless PCI Adapter\n"
                       "guid = {6B1F2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}\ndriver_name = t914v3\n"
                       "driver_path = C:\\Windows\\System32\\drivers\\t914v3.sys\nmac = ") +
           mac + "\nmodes = b,g,a,n24,n5\nchip = Solvane 6405\ndriver_version = 3.0.2.1\n";
}

void AdapterViewTest::UseScenario(const std::string& text) {
    m_scenarioPath = TempFolder() + "adapter-view-scenario-" + ProcessTag() + ".ini";
    std::ofstream(m_scenarioPath) << text;
    SetEnvironmentVariableA("SV_SIM_SCENARIO", m_scenarioPath.c_str());
    // State stored under the earlier scenario must be gone before the reset, or it could be mixed
    // into the new world.
    RemoveFolderFiles(s_stateFolder);
    SvSim_Reset();
    char error[256] = {};
    // Empty text means the scenario was accepted. Checking here shows a mistyped scenario at once
    // instead of as an odd failure later in the test.
    SvSim_ScenarioError(error, sizeof error);
    EXPECT_STREQ(error, "") << "scenario " << m_scenarioPath;
    SvSim_ClearJournal();
}

void AdapterViewTest::SetRegistryText(const char* name, const char* text) {
    WriteUtilityRegValue(kUtilityRegKey, name, text);
}

std::string AdapterViewTest::RegistryText(const char* name) const {
    char buffer[256] = {};
    DWORD size = sizeof buffer;
    ReadUtilityRegValue(kUtilityRegKey, name, buffer, &size);
    return buffer;
}

std::string AdapterViewTest::OwnRegistryText(const char* name) const {
    char text[256] = {};
    // In bytes, for the call to check against. A value that is no string or does not fit into 256
    // bytes also comes back as "<missing>".
    DWORD size = sizeof text;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, m_subKey.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size) !=
        ERROR_SUCCESS)
        return "<missing>";
    return text;
}

std::string AdapterViewTest::Journal() {
    return sv::sim::JournalText();
}

// Cuts the journal at its line breaks and keeps the part of each line before the first
// parenthesis, so tests can compare the order of calls without their arguments.
std::vector<std::string> AdapterViewTest::JournalCalls() {
    std::vector<std::string> calls;
    std::string text = Journal();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack its line break; it is taken up to the end, and the next start
        // then lies past the text and ends the loop.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        size_t open = line.find('(');
        calls.push_back(open == std::string::npos ? line : line.substr(0, open));
        // Keep a wait's length: "ViewWait(3000)", "WorkerWait(2000)".
        if (line.compare(0, 9, "ViewWait(") == 0 || line.compare(0, 11, "WorkerWait(") == 0)
            calls.back() = line.substr(0, line.find(')') + 1);
        start = end + 1;
    }
    return calls;
}

int AdapterViewTest::CallIndex(const std::vector<std::string>& calls, const std::string& function, int from) {
    for (int index = from < 0 ? 0 : from; index < static_cast<int>(calls.size()); ++index) {
        if (calls[size_t(index)] == function)
            return index;
    }
    return -1;
}

std::vector<AdapterViewTest::TreeItem> AdapterViewTest::TreeItems() const {
    std::vector<TreeItem> items;
    CTreeCtrl& tree = View()->GetTreeCtrl();
    auto add = [&](HTREEITEM item) {
        int image = -1, selected = -1;
        tree.GetItemImage(item, image, selected);
        // The overlay number sits in bits 8 to 11 of the item state. Overlay 2 is 0x200, so an
        // item with overlay 1 (0x100) does not count as removed.
        items.push_back({std::string(tree.GetItemText(item)), static_cast<LPARAM>(tree.GetItemData(item)),
                         image, (tree.GetItemState(item, TVIS_OVERLAYMASK) & INDEXTOOVERLAYMASK(2)) != 0});
    };
    HTREEITEM root = tree.GetRootItem();
    if (!root)
        return items;
    add(root);
    for (HTREEITEM item = tree.GetChildItem(root); item; item = tree.GetNextSiblingItem(item))
        add(item);
    return items;
}

void AdapterViewTest::DoubleClickAdapter(int index) {
    CTreeCtrl& tree = View()->GetTreeCtrl();
    HTREEITEM item = tree.GetChildItem(tree.GetRootItem());
    // An index past the last adapter leaves the item null, which the assertion below reports.
    for (int step = 0; item && step < index; ++step)
        item = tree.GetNextSiblingItem(item);
    ASSERT_NE(item, nullptr) << "adapter item " << index;
    tree.SelectItem(item);
    RECT bounds{};
    std::memcpy(&bounds, &item, sizeof item); // TVM_GETITEMRECT takes the item in the rectangle
    // TRUE asks for the rectangle of the label alone, so the middle point computed next lies on
    // the text: left 20 and right 120 give x = 70.
    ASSERT_TRUE(tree.SendMessage(TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&bounds)));
    tree.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON,
                     MAKELPARAM((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2));
}
