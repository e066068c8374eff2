// A fixture that opens the current client's frame with the adapter view over the simulated
// world: its own state folder, install-folder registry key and settings file, the adapter
// view's and the workers' waits made instant (each recorded in the simulated journal as
// "ViewWait(ms)" or "WorkerWait(ms)"), and the process-wide adapter state reset before each test.
#pragma once

#include "current/engine/shell/main_frame.h"
#include "current/engine/shell/svwlan_view.h"
#include "platform/mfc/single_doc_template.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class AdapterViewTest : public ::testing::Test {
protected:
    static constexpr DWORD kTestWaitMs = 20000;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;
    // Between the cases of a table: this case's frame and world go, a fresh start for the next.
    void StartNextCase() {
        TearDown();
        SetUp();
    }

    // Opens the frame (and so starts the adapter view); null on failure.
    CMainFrame* Open();
    CSvWLanView* View() const;
    // Replaces the default scenario by `text` (ini lines) for the next SvSim_Reset and resets.
    void UseScenario(const std::string& text);
    // The default scenario's adapter section with another MAC address ("02:7B:91:81:92:A5").
    static std::string AdapterScenario(const char* mac);
    void SetRegistryText(const char* name, const char* text);
    std::string RegistryText(const char* name) const;
    // The value in the test's own subkey only (the shared key may hold another program's values);
    // "<missing>" when there is none.
    std::string OwnRegistryText(const char* name) const;

    // The simulated journal, and the function names of its lines in order.
    static std::string Journal();
    static std::vector<std::string> JournalCalls();
    // Position of the first line naming `function` at or after `from`, or -1.
    static int CallIndex(const std::vector<std::string>& calls, const std::string& function, int from = 0);

    // Items of the tree: text, data, image; the root first.
    struct TreeItem {
        std::string text;
        LPARAM data;
        int image;
        bool removed;
    };
    std::vector<TreeItem> TreeItems() const;
    // Double-clicks the adapter item `index` (0: the first under the root) as a user does.
    void DoubleClickAdapter(int index);

    std::unique_ptr<CSingleDocTemplate> m_template;
    CMainFrame* m_frame = nullptr;
    std::string m_savedFolder, m_subKey, m_iniPath, m_scenarioPath;
    static std::string s_stateFolder;
};
