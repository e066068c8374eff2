// Document, frame and views made by a template: creation, WM_INITIALUPDATE to every view,
// command routing view -> document -> frame -> application, update handlers, the dialog bar.
#include "platform/mfc/mfc.h"

#include "test_frame_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Handlers append their name here. The routing test clears it before each command, so a size of 1
// proves that exactly one handler ran.
std::vector<std::string> g_trace;

class CTestApp : public CWinApp {
public:
    afx_msg void OnApp() { g_trace.push_back("app"); }
    DECLARE_MESSAGE_MAP()
};
// ID_CMD_FRAME is mapped here, in the document and in the frame, and ID_CMD_DOC in both the
// document and the view. These overlaps make the routing order visible, because only the first
// class on the route may answer.
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_COMMAND(ID_CMD_APP, OnApp)
ON_COMMAND(ID_CMD_FRAME, OnApp)
END_MESSAGE_MAP()

CTestApp g_app;

class CTestDoc : public CDocument {
    // The template creates the object from its RUNTIME_CLASS, which needs this macro, its
    // IMPLEMENT_DYNCREATE partner and a default constructor.
    DECLARE_DYNCREATE(CTestDoc)
public:
    afx_msg void OnDoc() { g_trace.push_back("doc"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
ON_COMMAND(ID_CMD_DOC, OnDoc)
ON_COMMAND(ID_CMD_FRAME, OnDoc)
END_MESSAGE_MAP()

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    // Counted for each view, to show that every one gets WM_INITIALUPDATE exactly once.
    int initialUpdates = 0;
    void OnInitialUpdate() override {
        ++initialUpdates;
        CView::OnInitialUpdate();
    }
    afx_msg void OnView() { g_trace.push_back("view"); }
    afx_msg void OnUpdateView(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestView, CView)
BEGIN_MESSAGE_MAP(CTestView, CView)
ON_COMMAND(ID_CMD_VIEW, OnView)
ON_COMMAND(ID_CMD_DOC, OnView)
ON_UPDATE_COMMAND_UI(ID_CMD_VIEW, OnUpdateView)
END_MESSAGE_MAP()

// A frame with a second, hidden view and a dialog bar at the bottom.
class CTestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTestFrame)
public:
    // Static because the template creates the frame itself, so a test has no object on which to
    // set it beforehand.
    static bool failClient;
    CDialogBar m_bar;
    CTestView* m_hidden = nullptr;
    int barClicks = 0;
    bool disableCheck = false;

    // The base class makes the normal view from pContext; this override then adds the hidden view
    // and the bar. FALSE at any step makes the creation of the frame fail, which the tests see as
    // a null result from OpenDocumentFile.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override {
        if (failClient || !CFrameWnd::OnCreateClient(lpcs, pContext))
            return FALSE;
        // Only the view class is changed in the copy, so the second view joins the same document,
        // whose view count becomes 2. It takes the next pane id, which keeps it apart from the
        // main view.
        CCreateContext second = *pContext;
        second.m_pNewViewClass = RUNTIME_CLASS(CTestView);
        m_hidden = static_cast<CTestView*>(CreateView(&second, AFX_IDW_PANE_FIRST + 1));
        if (!m_hidden)
            return FALSE;
        m_hidden->ShowWindow(SW_HIDE);
        return m_bar.Create(this, IDD_TEST_BAR, CBRS_BOTTOM, IDD_TEST_BAR);
    }
    afx_msg void OnFrame() { g_trace.push_back("frame"); }
    afx_msg void OnBarButton() { ++barClicks; }
    afx_msg void OnUpdateDoc(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    // Run by both update paths tested below; the flag lets a test switch the control off and on
    // again.
    afx_msg void OnUpdateCheck(CCmdUI* pCmdUI) { pCmdUI->Enable(!disableCheck); }
    DECLARE_MESSAGE_MAP()
};
bool CTestFrame::failClient = false;
IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
ON_COMMAND(ID_CMD_FRAME, OnFrame)
ON_COMMAND(ID_BAR_BUTTON, OnBarButton)
ON_UPDATE_COMMAND_UI(ID_CMD_DOC, OnUpdateDoc)
ON_UPDATE_COMMAND_UI(ID_BAR_CHECK, OnUpdateCheck)
END_MESSAGE_MAP()

class FrameTest : public ::testing::Test {
protected:
    // g_trace and failClient outlive a single test, so both are reset here.
    void SetUp() override {
        g_trace.clear();
        CTestFrame::failClient = false;
        templ = std::make_unique<CSingleDocTemplate>(IDR_TEST_FRAME, RUNTIME_CLASS(CTestDoc),
                                                     RUNTIME_CLASS(CTestFrame), RUNTIME_CLASS(CTestView));
    }
    // The frame is destroyed while its template still exists. The queue is then emptied without
    // dispatching, so that leftover messages, a WM_QUIT included, do not reach the next test.
    void TearDown() override {
        if (g_app.m_pMainWnd)
            g_app.m_pMainWnd->DestroyWindow();
        g_app.m_pMainWnd = nullptr;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        templ.reset();
    }
    // The null path asks for a new document and FALSE keeps the frame invisible. Opening also sets
    // the main window of g_app, and the cast holds because the template is given CTestFrame.
    // Returns null if no main window was set.
    CTestFrame* Open() {
        CDocument* doc = templ->OpenDocumentFile(nullptr, FALSE);
        EXPECT_NE(doc, nullptr);
        return static_cast<CTestFrame*>(g_app.m_pMainWnd);
    }
    std::unique_ptr<CSingleDocTemplate> templ;
};

TEST_F(FrameTest, TemplateMakesDocumentFrameAndViewsAndUpdatesHiddenViewsToo) {
    CTestFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    auto* view = static_cast<CTestView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(view->GetDocument(), templ->GetDocument());
    EXPECT_EQ(templ->GetDocument()->GetViewCount(), 2);
    EXPECT_EQ(view->initialUpdates, 1);
    ASSERT_NE(frame->m_hidden, nullptr);
    EXPECT_FALSE(frame->m_hidden->IsWindowVisible());
    EXPECT_EQ(frame->m_hidden->initialUpdates, 1);
    EXPECT_STREQ(templ->GetDocument()->GetTitle(), "TestDoc");
    CString title;
    frame->GetWindowText(title);
    EXPECT_STREQ(title, "Test Frame");
    EXPECT_NE(GetMenu(frame->m_hWnd), nullptr);
}

TEST_F(FrameTest, FailedClientCreationLeavesNoDocumentOrFrame) {
    CTestFrame::failClient = true;
    // After a failed client area nothing may remain: no document in the template and no main
    // window in the application.
    EXPECT_EQ(templ->OpenDocumentFile(nullptr, FALSE), nullptr);
    EXPECT_EQ(templ->GetDocument(), nullptr);
    EXPECT_EQ(g_app.m_pMainWnd, nullptr);
}

TEST_F(FrameTest, CommandsRouteViewThenDocumentThenFrameThenApplication) {
    CTestFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    // The expected handler is the first on the route that maps the id: ID_CMD_DOC is in the view
    // and the document, so the view answers; ID_CMD_FRAME is in the document, the frame and the
    // application, so the document does.
    struct Case {
        UINT id;
        const char* handler;
    } cases[] = {{ID_CMD_VIEW, "view"}, {ID_CMD_DOC, "view"}, {ID_CMD_FRAME, "doc"}, {ID_CMD_APP, "app"}};
    for (const Case& c : cases) {
        g_trace.clear();
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(c.id, 0), 0);
        ASSERT_EQ(g_trace.size(), 1u) << c.id;
        EXPECT_EQ(g_trace[0], c.handler) << c.id;
    }
    g_trace.clear();
    // No message map has this id, so the command must pass along the whole route without a trace.
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_CMD_NOBODY, 0), 0);
    EXPECT_TRUE(g_trace.empty());
    // Without an active view the frame comes first.
    frame->SetActiveView(nullptr, FALSE);
    // This command went to the document above. The document is reached through the active view, so
    // without one it drops out of the route as well.
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_CMD_FRAME, 0), 0);
    ASSERT_EQ(g_trace.size(), 1u);
    EXPECT_EQ(g_trace[0], "frame");
}

TEST_F(FrameTest, MenuUpdateHandlersCheckAndDisableItems) {
    CTestFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    HMENU popup = GetSubMenu(GetMenu(frame->m_hWnd), 0);
    // Windows sends this message just before a menu opens; sending it by hand runs the update
    // handlers without showing the menu.
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    EXPECT_EQ(GetMenuState(popup, ID_CMD_VIEW, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(popup, ID_CMD_DOC, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
    // This item has a command handler but no update handler, so it stays enabled and unchecked.
    EXPECT_EQ(GetMenuState(popup, ID_CMD_APP, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED), 0u);
}

TEST_F(FrameTest, DialogBarSitsAtTheBottomAndRoutesItsControlsToTheFrame) {
    CTestFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    // Gives the frame a fixed size, so that the bar and the view have room to be laid out before
    // their positions are read.
    frame->MoveWindow(0, 0, 400, 300);
    RECT client{};
    frame->GetClientRect(&client);
    RECT bar{};
    frame->m_bar.GetWindowRect(&bar);
    // GetWindowRect gives screen coordinates; they are converted so that they can be compared with
    // the client rectangle, whose left and top are 0.
    frame->ScreenToClient(&bar);
    EXPECT_EQ(bar.bottom, client.bottom);
    EXPECT_EQ(bar.right - bar.left, client.right);
    RECT pane{};
    frame->GetActiveView()->GetWindowRect(&pane);
    frame->ScreenToClient(&pane);
    EXPECT_EQ(pane.bottom, bar.top);

    HWND button = GetDlgItem(frame->m_bar.m_hWnd, ID_BAR_BUTTON);
    // BM_CLICK makes the button send WM_COMMAND to its parent, the bar, so barClicks rises only if
    // the bar passes the command on to the frame.
    SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_EQ(frame->barClicks, 1);

    HWND check = GetDlgItem(frame->m_bar.m_hWnd, ID_BAR_CHECK);
    frame->disableCheck = true;
    // Two ways to refresh the bar are tested: the idle message here switches the control off, and
    // the direct call to UpdateControlBars switches it on again.
    frame->SendMessage(WM_IDLEUPDATECMDUI);
    EXPECT_FALSE(IsWindowEnabled(check));
    frame->disableCheck = false;
    frame->UpdateControlBars();
    EXPECT_TRUE(IsWindowEnabled(check));
}

TEST(CommandLineInfoTest, FlagsAreIgnoredAndTheFirstWordIsTheFile) {
    // Words that begin with / or - are skipped; the first other word becomes the file and changes
    // the command from FileNew to FileOpen. Quotes hold "my file.txt" together and are not part of
    // the name, and the word after it is ignored.
    struct Case {
        const char* line;
        int command;
        const char* file;
    } cases[] = {
        {"", CCommandLineInfo::FileNew, ""},
        {"/Q", CCommandLineInfo::FileNew, ""},
        {"-S /E", CCommandLineInfo::FileNew, ""},
        {"\"my file.txt\" other", CCommandLineInfo::FileOpen, "my file.txt"},
        {"/H  name", CCommandLineInfo::FileOpen, "name"},
    };
    for (const Case& c : cases) {
        // A new object for each case, so that no file name or command is left from the line
        // before.
        CCommandLineInfo info;
        AfxParseCommandLine(info, c.line);
        EXPECT_EQ(info.m_nShellCommand, c.command) << c.line;
        EXPECT_STREQ(info.m_strFileName, c.file) << c.line;
    }
}

} // namespace
