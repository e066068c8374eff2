// The tray icon: the guarded show against a refusing shell, the shell's restart, clicks and
// the link icon.
#include "classic/shell/tests/classic_shell_fixture.h"

#include "classic/core/startup_rules.h"

using namespace sv::vcl;

namespace {

class TrayTest : public ClassicShellTest {
protected:
    // Counts the recorded requests to add an icon and leaves out changes and removals. The
    // comparison adds 1 or 0 for each call.
    int Adds() const {
        int adds = 0;
        for (const TrayCall& call : m_trayCalls)
            adds += call.message == NIM_ADD;
        return adds;
    }
};

TEST_F(TrayTest, ARefusingShellIsAskedTwentyFiveTimesThenTheUserDecides) {
    CreateForms();
    // The user's answers in order, then the expected number of add requests and boxes, and whether
    // the program ends. Each round makes 25 requests before its box, so Retry followed by Ignore
    // gives 25 + 25 = 50 requests and two boxes.
    struct Case {
        std::vector<int> answers;
        int adds;
        int boxes;
        bool ends;
    } cases[] = {
        {{IDRETRY, IDIGNORE}, 50, 2, false},
        {{IDIGNORE}, 25, 1, false},
        {{IDABORT}, 25, 1, true},
    };
    // Abort is the last case because it ends the application, and nothing here takes that back.
    for (const Case& c : cases) {
        // The icon has to be hidden first, as showing a shown icon makes no call. The records are
        // cleared only afterwards, so they hold nothing from the hiding.
        Main_Form->SetTrayVisible(false);
        m_shellAccepts = false;
        m_trayCalls.clear();
        m_waits.clear();
        // A new interceptor for each case starts with no boxes, so Count covers this case alone.
        auto boxes = std::make_unique<sv::win::MessageBoxInterceptor>(IDIGNORE);
        for (int answer : c.answers)
            boxes->QueueAnswer(answer);
        Main_Form->SetTrayVisible(true);
        EXPECT_EQ(Adds(), c.adds);
        ASSERT_EQ(boxes->Count(), static_cast<size_t>(c.boxes));
        EXPECT_EQ(boxes->Boxes()[0].caption, "Brennic Utility Exception");
        EXPECT_EQ(boxes->Boxes()[0].flags & MB_TYPEMASK, static_cast<UINT>(MB_ABORTRETRYIGNORE));
        EXPECT_FALSE(Main_Form->TrayIcon->Visible);
        // Checks how long each recorded wait is, not how many there were.
        for (unsigned wait : m_waits)
            EXPECT_EQ(wait, 3000u);
        EXPECT_EQ(m_application->Terminated(), c.ends);
        m_shellAccepts = true;
    }
}

TEST_F(TrayTest, ShowingAShownIconCallsNoShell) {
    CreateForms();
    // Clears the calls made while the forms were created, which include the first showing of the
    // icon.
    m_trayCalls.clear();
    Main_Form->SetTrayVisible(true);
    EXPECT_TRUE(m_trayCalls.empty());
}

TEST_F(TrayTest, ARestartedShellGetsTheIconAgain) {
    CreateForms();
    Activate();
    m_trayCalls.clear();
    // The shell broadcasts this registered message when it has built a new taskbar, where earlier
    // icons are gone. Sending it directly to the form plays that restart.
    SendMessageA(Main_Form->Handle(), g_taskbarCreatedMsg, 0, 0);
    EXPECT_EQ(Adds(), 1);
    EXPECT_TRUE(Main_Form->TrayIcon->Visible);
    // A shell that refuses it: the icon counts as gone, no box.
    m_shellAccepts = false;
    SendMessageA(Main_Form->Handle(), g_taskbarCreatedMsg, 0, 0);
    EXPECT_FALSE(Main_Form->TrayIcon->Visible);
    // Unlike SetTrayVisible, this path does not ask the user when the shell refuses.
    EXPECT_EQ(m_boxes->Count(), 0u);
}

TEST_F(TrayTest, ClicksOnTheIcon) {
    CreateForms();
    Activate();
    HWND tray = Main_Form->TrayIcon->Handle();
    // The callback carries the icon's id in wParam and the mouse message in lParam. A single click
    // is only noted and the window stays hidden; the double click below brings it up.
    SendMessageA(tray, TTrayIcon::kCallbackMessage, TTrayIcon::kIconId, WM_LBUTTONUP);
    EXPECT_TRUE(Main_Form->TrayClickSeen());
    EXPECT_FALSE(IsWindowVisible(Main_Form->Handle()));
    SendMessageA(tray, TTrayIcon::kCallbackMessage, TTrayIcon::kIconId, WM_LBUTTONDBLCLK);
    Pump();
    EXPECT_TRUE(IsWindowVisible(Main_Form->Handle()));
}

TEST_F(TrayTest, RestoringTheApplicationWindowBringsTheMainWindowBack) {
    CreateForms();
    Activate();
    HWND application = m_application->Handle();
    // In the tray state the application window is minimised and hidden at once, so both are
    // checked before the restore. Afterwards the main window shows, while the application window
    // stays hidden.
    EXPECT_TRUE(IsIconic(application));
    EXPECT_FALSE(IsWindowVisible(application));
    ShowWindow(application, SW_RESTORE);
    Pump();
    EXPECT_TRUE(IsWindowVisible(Main_Form->Handle()));
    EXPECT_FALSE(IsWindowVisible(application));
    EXPECT_FALSE(m_application->Minimized());
}

TEST_F(TrayTest, RightClickOpensTheMenuWithZeroConfigAndExit) {
    CreateForms();
    std::vector<std::string> items;
    // Stands in for the call that shows the menu, which would wait for a user. It collects the
    // texts by position and returns the id of the last item, as if that had been picked.
    TPopupMenu::SetTrackMenuCall([&items](HMENU menu, UINT, int, int, HWND) {
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            char text[128] = {};
            GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            items.push_back(text);
        }
        return static_cast<BOOL>(GetMenuItemID(menu, GetMenuItemCount(menu) - 1));
    });
    SendMessageA(Main_Form->TrayIcon->Handle(), TTrayIcon::kCallbackMessage, TTrayIcon::kIconId,
                 WM_RBUTTONUP);
    // Removed straight after the click, because the function holds a reference to the local items.
    TPopupMenu::SetTrackMenuCall({});
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back(), "Exit");
    // The last item, Exit, was chosen.
    EXPECT_TRUE(m_application->Terminated());
}

// The start's "ANY" link joins the open network; out of range, the link goes.
TEST_F(TrayTest, TheIconFollowsTheLink) {
    CreateForms();
    Activate();
    // Starts from an icon that neither case expects, so the first tick has to change it.
    Main_Form->TrayIcon->IconIndex = kTrayIconDesign;
    const struct {
        const char* world; // a control command before the tick; null: none
        int icon;
    } cases[] = {{nullptr, kTrayIconLinked}, {"range CafeFree out", kTrayIconNotLinked}};
    // The order matters: the first case needs the link from the start, and the second breaks it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world ? c.world : "as started");
        if (c.world)
            SimControl(c.world);
        // Cleared after the control command, so the calls checked below come from the tick alone.
        // The icon must be changed in place, not added anew.
        m_trayCalls.clear();
        Main_Form->TrayIcon_TimerTimer(Main_Form->TrayIcon_Timer);
        EXPECT_EQ(Main_Form->TrayIcon->IconIndex, c.icon);
        ASSERT_FALSE(m_trayCalls.empty());
        EXPECT_EQ(m_trayCalls.back().message, static_cast<unsigned>(NIM_MODIFY));
        EXPECT_EQ(m_trayCalls.back().icon, Main_Form->ImageList2->GetIcon(c.icon));
    }
}

} // namespace
