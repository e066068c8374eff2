// The classic client's windows in-process over the simulated adapter: boxes, tray calls and
// pauses recorded instead of shown, taken or waited, a network-class device registered, the
// machine's keys of the program cleared.
#pragma once

#include "classic/shell/about_pop_page.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/data_rate.h"
#include "classic/shell/main_form.h"
#include "classic/shell/tests/network_class_device.h"
#include "platform/win/message_box.h"
#include "platform/win/tests/own_registry_root.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

struct TrayCall {
    unsigned message; // NIM_ADD, NIM_MODIFY, NIM_DELETE
    HICON icon;
};

class ClassicShellTest : public ::testing::Test {
public:
    // A picture of the main window's client area.
    struct Capture {
        int width = 0;
        int height = 0;
        std::vector<COLORREF> pixels; // rows from the top
        COLORREF At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    };

    // The page the main window shows: its one visible page panel (-1: none; two fail the test).
    static int ShownPage();
    // The profile store's records in stored order.
    static std::vector<ProfileRecord> StoredProfiles();

protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the four windows as the program does (FormCreate runs).
    void CreateForms();
    // Shows the main window and runs the one-second activation.
    void Activate();
    void Pump();

    // A simulated world of its own for this test, kept until TearDown: one b/g adapter whose
    // links come up at once, and the networks of `networkSections` (scenario sections).
    void UseNetworks(const char* networkSections);

    std::string Journal();
    void ClearJournal();
    void SimControl(const char* command);

    // The main window's client area as its windows draw it, each asked to print itself into
    // one picture (the display driver of the tests keeps no pixels of the screen).
    Capture CaptureMainWindow();
    // Saves a capture as "<name>.bmp" in the build's screenshots folder; false when it could not.
    static bool SaveScreenshot(const Capture& capture, const char* name);

    // Writes a file (a language file) beside the program; TearDown removes it.
    void WriteProgramFile(const char* name, const char* text);

    // The machine's keys of the classic client.
    static void WriteWakeText(const char* value, const char* text);
    static void WriteLangId(DWORD langId);
    static void DeleteProgramKeys();

    std::unique_ptr<sv::vcl::TApplication> m_application;
    std::unique_ptr<sv::win::MessageBoxInterceptor> m_boxes;
    std::unique_ptr<NetworkClassDevice> m_device;
    std::vector<TrayCall> m_trayCalls;
    // Shell answers: true accepts every call.
    bool m_shellAccepts = true;
    std::vector<unsigned> m_waits;
    std::string m_simFolder;
    std::vector<std::string> m_programFiles;
    std::string m_scenarioPath;
    // The profile store keeps its keys here instead of the machine's.
    static OwnRegistryRoot s_profileRoot;
};
