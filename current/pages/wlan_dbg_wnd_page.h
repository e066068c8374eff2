// CWLanDbgWndPage: the driver debug tab. Every refresh shows the chains' signal and quality and
// the 802.11n rates; every fifth runs the lines of the program folder's DbgCmd.ini through the
// driver's debug channel and keeps the name=value replies in the watch list (debug_console.h).
#pragma once

#include "current/pages/debug_console.h"
#include "current/pages/page_refresh_count.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/basic_controls.h"
#include "platform/mfc/list_ctrl.h"

#include <memory>
#include <string>
#include <vector>

// The name of the command file, read from the program folder.
constexpr char kDebugCommandFileName[] = "DbgCmd.ini";

// The pauses between the debug channel's polls; by default they pump the window thread's
// messages. Null restores the default.
using DebugConsoleWaitFunction = void (*)(unsigned ms);
void SetDebugConsoleWaitFunction(DebugConsoleWaitFunction wait);

class CWLanDbgWndPage : public CPropertyViewPage {
public:
    CWLanDbgWndPage();
    ~CWLanDbgWndPage() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The refresh of the dispatcher; forced, it empties the chains' texts and bars first.
    void UpdatePage(BOOL force);
    // Reads the command file once per dialog.
    void LoadCommandFile();

    CListCtrl& WatchList() { return m_watchList; }
    CEdit& Console() { return m_console; }
    const std::vector<std::string>& Commands() const { return m_commands; }
    PageRefreshCount m_refreshes;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ShowChains();
    // Empties the chains' texts (the overall one too when forced) and sets their bars to 0.
    void ClearChains(bool overallToo);
    void RunBatch();

    CListCtrl m_watchList;
    CEdit m_console;
    std::unique_ptr<DebugChannel> m_channel;
    std::unique_ptr<DebugConsoleView> m_view;
    DebugConsoleSession m_session;
    DebugBatchCounter m_batchCounter;
    std::vector<std::string> m_commands;
    bool m_commandFileRead = false;
};
