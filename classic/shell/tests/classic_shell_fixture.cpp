/*
 * Runs the classic program's forms inside the test process, closed off from the real machine: a
 * simulated network, a registry root of its own for the profile store, intercepted message boxes,
 * and recorded tray calls and waits. SetUp builds these surroundings and puts the process-wide
 * values back to their start state. A test then writes its registry values, files or networks,
 * calls CreateForms and, if it needs the running program, Activate. Results are read back through
 * the page, profile and journal helpers or as a picture of the main window. TearDown destroys the
 * forms before the surroundings they use.
 */
#include "classic/shell/tests/classic_shell_fixture.h"

#include "classic/core/page_table.h"
#include "classic/profiles/classic_profiles.h"
#include "classic/profiles/registry_store_backend.h"
#include "classic/shell/classic_program.h"
#include "classic/shell/classic_wait.h"
#include "classic/shell/system_checks.h"
#include "classic/shell/wizard_flow.h"
#include "current/engine/runtime/program_folder.h"
#include "platform/win/gdi.h"
#include "platform/win/message_loop.h"
#include "platform/win/registry_key.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_journal_text.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>

using namespace sv::vcl;

namespace {

// The world of UseNetworks: links come up at once, no other configuration service.
const char kTestAdapter[] = R"([world]
link_up_delay_ms = 0
zero_config_service = 0
xp_config = 0

[adapter.t914]
description = T-914v3 Wireless PCI Adapter
guid = {6B1F2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}
driver_name = t914v3
mac = 02:7B:91:81:92:A4
modes = b,g

)";

} // namespace

// One root shared by all tests of the process: SetUp resets it, TearDown removes it. The second
// argument is the function that points the profile store at a root.
OwnRegistryRoot ClassicShellTest::s_profileRoot("classic_shell", SetClassicStoreRoot);

void ClassicShellTest::SetUp() {
    m_simFolder = sv::sim::UseOwnSimState("classic_shell");
    SetEnvironmentVariableA("SV_SIM_CLIENT", "classic");
    SvSim_Reset();
    // Keys left by an earlier run would otherwise be read as settings of this test.
    DeleteProgramKeys();
    ASSERT_TRUE(s_profileRoot.Reset());
    m_boxes = std::make_unique<sv::win::MessageBoxInterceptor>();
    m_device = std::make_unique<NetworkClassDevice>("SHELL");
    // The callback keeps a pointer to this fixture, so TearDown has to clear it. A test that sets
    // m_shellAccepts to false plays a shell that refuses the icon.
    TTrayIcon::SetNotifyIconCall([this](DWORD message, NOTIFYICONDATAA* data) {
        m_trayCalls.push_back({message, data->hIcon});
        return m_shellAccepts ? TRUE : FALSE;
    });
    SetClassicWaitHook([this](unsigned ms) { m_waits.push_back(ms); });
    // The process-wide values start as a new process has them.
    g_isAdminUser = true;
    // These values outlive a test. A new process-wide value needs its line here too, or a test's
    // result would depend on which tests ran before it.
    g_isXpOrLater = false;
    g_formCreated = false;
    g_startPending = false;
    g_activationBusy = false;
    g_sessionRestart = false;
    g_adapterChosen = false;
    g_driverStarted = true;
    g_unplugged = false;
    g_adapterPresent = true;
    g_langId = 0;
    g_quickConnectRunning = false;
    g_surveyBusy = false;
    g_makeDefaultOnSave = 1;
    g_defaultLinkBusy = 0;
    g_linkedAny = 0;
    g_linkedFromSurvey = 0;
    g_linked8021x = 0;
    g_statisticsBaselineDue = false;
    g_statsCurrent = {};
    g_statsBaseline = {};
    g_linkUptimeTenths = 0;
    g_wasLinked = false;
    std::memset(g_extStatsCurrent, 0, sizeof g_extStatsCurrent);
    std::memset(g_extStatsPrevious, 0, sizeof g_extStatsPrevious);
    g_txKbps = 0;
    g_rxKbps = 0;
    g_profileListDirty = 1;
    g_fromSurveyConnect = 0;
    g_wizardAdding = false;
    g_wizardEditing = false;
    g_surveyTarget = false;
    g_connectBusy = false;
    g_lastLinkedSsid.clear();
    ResetWizardState();
}

void ClassicShellTest::TearDown() {
    // The forms go first, so that whatever they do while closing still meets the recorders, the
    // box interceptor and the device.
    m_application.reset();
    for (const std::string& file : m_programFiles)
        std::remove(file.c_str());
    // Messages still queued by the closed forms are handled here, before the hooks below are taken
    // away.
    Pump();
    SetClassicWaitHook({});
    TTrayIcon::SetNotifyIconCall({});
    SetAdminTokenCheck({});
    SetSessionActiveCheck({});
    m_device.reset();
    m_boxes.reset();
    DeleteProgramKeys();
    // The store must stop pointing at the private root before that root is removed.
    SetClassicStoreRoot(HKEY_LOCAL_MACHINE);
    s_profileRoot.Remove();
    sv::sim::RemoveOwnSimState(m_simFolder);
    // Only a test that called UseNetworks has a scenario. The variable is cleared along with the
    // file, or the next test would point the simulation at a file that is gone.
    if (!m_scenarioPath.empty()) {
        SetEnvironmentVariableA("SV_SIM_SCENARIO", nullptr);
        DeleteFileA(m_scenarioPath.c_str());
        m_scenarioPath.clear();
    }
}

void ClassicShellTest::UseNetworks(const char* networkSections) {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Gives a name like classic-CaptionsTest-1234.ini. A second call within a test writes the same
    // file anew and so replaces the networks.
    m_scenarioPath = std::string(folder) + "classic-" + test->test_suite_name() + "-" +
                     std::to_string(GetCurrentProcessId()) + ".ini";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the simulation is reset.
    std::ofstream(m_scenarioPath) << kTestAdapter << networkSections;
    SetEnvironmentVariableA("SV_SIM_SCENARIO", m_scenarioPath.c_str());
    SvSim_Reset();
    char error[256] = {};
    SvSim_ScenarioError(error, sizeof error);
    // A mistake in the given sections fails here with the simulation's own message, and not later
    // as a missing network.
    ASSERT_STREQ(error, "");
}

int ClassicShellTest::ShownPage() {
    // -1 means that no page is visible. If several are, the check in the loop fails and the last
    // one is returned.
    int shown = -1;
    for (int page = 0; page < kClassicPageCount; ++page)
        if (Main_Form->FindComponentAs<TPanel>(PagePanelName(page))->Visible) {
            EXPECT_EQ(shown, -1) << "two pages shown";
            shown = page;
        }
    return shown;
}

std::vector<ProfileRecord> ClassicShellTest::StoredProfiles() {
    // The table is loaded at its full capacity and then cut to the number of records the load
    // reports.
    std::vector<ProfileRecord> table(kMaxProfiles);
    table.resize(size_t(LoadProfileTable(table.data(), kMaxProfiles)));
    return table;
}

void ClassicShellTest::CreateForms() {
    // A test that creates the forms twice resets m_application first. The assignment alone would
    // construct the new application while the old one still exists.
    m_application = std::make_unique<TApplication>();
    CreateClassicForms(*m_application);
}

void ClassicShellTest::Activate() {
    Main_Form->Show();
    Pump();
    // The activation hangs on this timer. Its handler is called directly, so tests need not wait
    // for the interval; the check makes sure that showing the form has really started it.
    ASSERT_TRUE(Main_Form->Formactivetimer->Enabled);
    Main_Form->FormactivetimerTimer(Main_Form->Formactivetimer);
}

void ClassicShellTest::Pump() {
    sv::win::PumpPendingMessages();
}

std::string ClassicShellTest::Journal() {
    return sv::sim::JournalText();
}

void ClassicShellTest::ClearJournal() {
    SvSim_ClearJournal();
}

void ClassicShellTest::SimControl(const char* command) {
    ASSERT_EQ(SvSim_Control(command), 1) << command;
}

void ClassicShellTest::WriteProgramFile(const char* name, const char* text) {
    const std::string path = GetProgramFolder() + name;
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr) << path;
    // Noted as soon as the file exists, so that TearDown deletes it whatever the test does next.
    m_programFiles.push_back(path);
    std::fputs(text, file);
    std::fclose(file);
}

void ClassicShellTest::WriteWakeText(const char* value, const char* text) {
    sv::win::RegistryKey key = sv::win::RegistryKey::Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\SvlWake");
    key.WriteString(value, text);
}

void ClassicShellTest::WriteLangId(DWORD langId) {
    sv::win::RegistryKey key = sv::win::RegistryKey::Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\SvlWake");
    key.WriteDword("LangID", langId);
}

// Called at both ends of a test, and also in the middle by tests that start the forms again with a
// clean registry.
void ClassicShellTest::DeleteProgramKeys() {
    for (const char* key :
         {"SOFTWARE\\SvlWake", "SOFTWARE\\HMX4100Pro", "SOFTWARE\\HMX4100Sta", "SOFTWARE\\HMX4100UISta"})
        sv::win::RegistryKey::DeleteTree(HKEY_LOCAL_MACHINE, key);
}

namespace {

// Each window draws itself at its place in `picture`, over what lies under it there, its
// children over it from the lowest up, as the screen stacks them, each within its parent.
// Windows that are not shown, and see-through ones (which draw nothing), are left out.
void PrintWindowTree(HWND window, HDC picture, POINT origin, const RECT& within) {
    RECT client{};
    GetClientRect(window, &client);
    const RECT place = {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    RECT area{};
    // Nothing of the window lies within its parent. Its children are clipped to the same area, so
    // they can be left out with it.
    if (!IntersectRect(&area, &place, &within))
        return;
    // Only the window's own drawing is skipped; its children are still visited below.
    if (!(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TRANSPARENT)) {
        // A picture of its own with its origin at the window's corner, as a paint has.
        sv::win::MemoryBitmap own(client.right, client.bottom);
        // The copy starts with what is already in the picture, so where a window paints nothing,
        // its parent shows through.
        BitBlt(own.Dc(), 0, 0, client.right, client.bottom, picture, origin.x, origin.y, SRCCOPY);
        SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(own.Dc()), 0);
        SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(own.Dc()), PRF_CLIENT);
        // Only the part within the parent is copied back. With the origin at -10 and the area
        // starting at 0, the source starts at 0 - (-10) = 10.
        BitBlt(picture, area.left, area.top, area.right - area.left, area.bottom - area.top, own.Dc(),
               area.left - origin.x, area.top - origin.y, SRCCOPY);
    }
    std::vector<HWND> children;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it, so the list is walked
    // backwards to draw the lowest first.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // Tests the child's own style bit and not IsWindowVisible, which would also ask its
        // parents. The main window can therefore be captured while it is hidden.
        if (!(GetWindowLongA(*it, GWL_STYLE) & WS_VISIBLE))
            continue;
        POINT at = {0, 0};
        MapWindowPoints(*it, window, &at, 1);
        PrintWindowTree(*it, picture, {origin.x + at.x, origin.y + at.y}, area);
    }
}

} // namespace

ClassicShellTest::Capture ClassicShellTest::CaptureMainWindow() {
    const HWND window = Main_Form->Handle();
    Pump();
    RECT client{};
    GetClientRect(window, &client);
    Capture capture;
    capture.width = client.right;
    capture.height = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = capture.width;
    // The negative height makes the rows run from the top down, so pixel (x, y) is at index y *
    // width + x.
    info.bmiHeader.biHeight = -capture.height;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a row needs no padding, which lets the loop below read the whole picture as one
    // array.
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const RECT all = {0, 0, capture.width, capture.height};
    PrintWindowTree(window, memory, {0, 0}, all);
    // GDI may hold drawing calls back in a batch; they must be finished before the bits are read
    // directly.
    GdiFlush();
    const auto* quads = static_cast<const RGBQUAD*>(bits);
    capture.pixels.resize(size_t(capture.width) * size_t(capture.height));
    for (size_t i = 0; i < capture.pixels.size(); ++i)
        capture.pixels[i] = RGB(quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue);
    // A bitmap cannot be deleted while it is selected into a device context. `bits` goes with the
    // bitmap, so the pixels have been copied by now.
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
    return capture;
}

bool ClassicShellTest::SaveScreenshot(const Capture& capture, const char* name) {
    const std::string folder = std::string("Z:") + SV_CLASSIC_SCREENSHOT_DIR;
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string path = folder + "/" + name + ".bmp";
    // Rows in a BMP file are padded to a multiple of 4 bytes: a width of 5 needs 15, and (15 + 3)
    // & ~3 gives 16.
    const int rowBytes = (capture.width * 3 + 3) & ~3;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = capture.width;
    header.biHeight = capture.height; // bottom-up
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biSizeImage = DWORD(rowBytes) * DWORD(capture.height);
    file.bfType = 0x4D42; // "BM"
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + header.biSizeImage;
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    std::vector<unsigned char> row(size_t(rowBytes), 0);
    // The positive height in the header means that the file begins with the bottom row.
    for (int y = capture.height - 1; y >= 0; --y) {
        for (int x = 0; x < capture.width; ++x) {
            const COLORREF pixel = capture.At(x, y);
            // A 24-bit BMP stores blue, green, red. The padding behind the last pixel keeps the
            // zeros the row was created with.
            row[size_t(x) * 3] = GetBValue(pixel);
            row[size_t(x) * 3 + 1] = GetGValue(pixel);
            row[size_t(x) * 3 + 2] = GetRValue(pixel);
        }
        out.write(reinterpret_cast<const char*>(row.data()), rowBytes);
    }
    // Also false if one of the writes failed after the file was opened.
    return bool(out);
}
