// The main window's start, page switcher, tabs, close and end, and the image buttons.
#include "classic/shell/tests/classic_shell_fixture.h"

#include "classic/core/page_table.h"
#include "classic/core/startup_rules.h"
#include "platform/win/gdi.h"

using namespace sv::vcl;

namespace {

// The caption colour of the tab whose page is shown; the other tabs use kGrey.
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
// A COLORREF keeps red in its lowest byte, so this is red 0x58, green 0x63 and blue 0x79, not the
// order used in web colours.
constexpr COLORREF kGrey = 0x796358;

class MainFormTest : public ClassicShellTest {};

TEST_F(MainFormTest, CreationLeavesTheWindowOffScreenWithItsCentredPlaceSaved) {
    CreateForms();
    ASSERT_NE(Main_Form, nullptr);
    EXPECT_FALSE(m_application->Terminated());
    // Worked out from the real screen and window sizes, so the test does not depend on the display
    // it runs on. The centred place is only saved at this point; the window itself stands at
    // -1000,-1000.
    WindowOrigin centre = CentredOnScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                          Main_Form->Width, Main_Form->Height);
    EXPECT_EQ(g_savedLeft, centre.left);
    EXPECT_EQ(g_savedTop, centre.top);
    EXPECT_EQ(Main_Form->Left, -1000);
    EXPECT_EQ(Main_Form->Top, -1000);
    RECT client{};
    GetClientRect(Main_Form->Handle(), &client);
    // A client rectangle starts at 0,0, so right and bottom are the width and height.
    EXPECT_EQ(client.right, 750);
    EXPECT_EQ(client.bottom, 460);
    EXPECT_TRUE(g_formCreated);
    EXPECT_EQ(std::string(m_application->Title.Get()), "Brennic T-914 v3 Utility");
    EXPECT_EQ(m_boxes->Count(), 0u);
    // Hidden at start: the test buttons and the preamble setting.
    for (TControl* control :
         {static_cast<TControl*>(Main_Form->Button1), static_cast<TControl*>(Main_Form->Button2),
          static_cast<TControl*>(Main_Form->Button4), static_cast<TControl*>(Main_Form->German),
          static_cast<TControl*>(Main_Form->Label66), static_cast<TControl*>(Main_Form->Preamble_mode_check)})
        EXPECT_FALSE(control->Visible) << control->Name.Get();
    // The skin: background and Link Info picture.
    EXPECT_EQ(Main_Form->ImageEx1->PictureId(), 1000);
    EXPECT_EQ(Main_Form->L1_IMG_01->PictureId(), 1004);
    // The tray icon shows the not-linked picture.
    EXPECT_TRUE(Main_Form->TrayIcon->Visible);
    EXPECT_EQ(Main_Form->TrayIcon->IconIndex, kTrayIconNotLinked);
    // Exactly one recorded call, an add: creating the window must not add the icon twice or follow
    // the add with a change.
    ASSERT_EQ(m_trayCalls.size(), 1u);
    EXPECT_EQ(m_trayCalls[0].message, static_cast<unsigned>(NIM_ADD));
    EXPECT_EQ(m_trayCalls[0].icon, Main_Form->ImageList2->GetIcon(kTrayIconNotLinked));
    // Needed beside the comparison above, which would also hold if both icons were null.
    EXPECT_NE(m_trayCalls[0].icon, nullptr);
}

TEST_F(MainFormTest, SetupCopiesListMenuAndComboTextsFromTheHiddenLabels) {
    CreateForms();
    EXPECT_EQ(Main_Form->Scanlist->ColumnCount(), 4);
    EXPECT_EQ(Main_Form->Scanlist->Column(1).Caption, "SSID");
    EXPECT_EQ(Main_Form->Scanlist->Column(2).Caption, "Channel");
    EXPECT_EQ(Main_Form->Scanlist->Column(3).Caption, "Signal");
    EXPECT_EQ(Main_Form->Scanlist->Column(1).Width, 135);
    EXPECT_EQ(Main_Form->Profilelist->Column(1).Caption, "Profile Name");
    EXPECT_EQ(Main_Form->Scanlist_02->Column(1).Width, 140);
    EXPECT_EQ(Main_Form->Zeroconf->Caption, "Use Windows Zero Configuration");
    EXPECT_EQ(Main_Form->Exit1->Caption, "Exit");
    // Items count from 0, so the third text is at index 2. The count is asserted first because
    // indexing a shorter list would not be valid.
    ASSERT_EQ(Main_Form->Preamble_mode_check->Items.Count(), 3);
    EXPECT_EQ(Main_Form->Preamble_mode_check->Items[2], "Auto");
    EXPECT_EQ(Main_Form->Key_Length->ItemIndex, 0);
    EXPECT_EQ(Main_Form->Key_Length->Items[1], "128 bits");
    EXPECT_EQ(Main_Form->Text("Label104"), "Infrastructure ");
    EXPECT_EQ(Main_Form->Text("Message_31"), "No Wireless Adapter be selected!!");
    EXPECT_EQ(Main_Form->Item_Chang_1->GetFont().Color, kWhite);
    EXPECT_EQ(Main_Form->Item_Chang_2->GetFont().Color, kGrey);
}

TEST_F(MainFormTest, ShowPageByTag) {
    CreateForms();
    // What each page number must bring up: the window background, the page's own picture and the
    // white tab. Pages 3 to 9 in the table share background 1003 and keep tab index 3 white. Page
    // 0 comes last, so it is reached from another page and not merely found as the window started.
    struct Case {
        int tag;
        int background;
        const char* picture;
        int pictureId;
        int whiteTab;
    } cases[] = {
        {1, 1001, "L2_IMG_01", 1008, 1}, {2, 1002, "L3_IMG_01", 1013, 2},  {3, 1003, "L4_IMG_01", 1022, 3},
        {4, 1003, "L5_IMG_01", 1025, 3}, {6, 1003, "L7_IMG_01", 1032, 3},  {7, 1003, "L8_IMG_01", 1032, 3},
        {8, 1003, "L9_IMG_01", 1051, 3}, {9, 1003, "L10_IMG_01", 1037, 3}, {0, 1000, "L1_IMG_01", 1004, 0},
    };
    TLabel* tabs[] = {Main_Form->Item_Chang_1, Main_Form->Item_Chang_2, Main_Form->Item_Chang_3,
                      Main_Form->Item_Chang_4};
    // ShowPage takes the page number from its sender's Tag, so one label that belongs to no window
    // can stand in for every tab and button.
    TLabel sender(nullptr);
    for (const Case& c : cases) {
        sender.Tag = c.tag;
        Main_Form->ShowPage(&sender);
        EXPECT_EQ(Main_Form->Label1->Caption.Get(), std::to_string(c.tag));
        EXPECT_EQ(Main_Form->ImageEx1->PictureId(), c.background) << c.tag;
        EXPECT_EQ(Main_Form->FindComponentAs<TImage>(c.picture)->PictureId(), c.pictureId) << c.tag;
        // Goes through all the panels, not just the wanted one, so a page left visible under the
        // new one is caught.
        for (int page = 0; page < kClassicPageCount; ++page) {
            TPanel* panel = Main_Form->FindComponentAs<TPanel>(PagePanelName(page));
            EXPECT_EQ(panel->Visible.Get(), page == c.tag) << c.tag << " " << page;
        }
        TPanel* shown = Main_Form->FindComponentAs<TPanel>(PagePanelName(c.tag));
        EXPECT_EQ(shown->Left, kPageLeft);
        EXPECT_EQ(shown->Top, kPageTop);
        for (int tab = 0; tab < 4; ++tab)
            EXPECT_EQ(tabs[tab]->GetFont().Color, tab == c.whiteTab ? kWhite : kGrey) << c.tag << " " << tab;
    }
    // Page buttons show their normal picture with their page.
    sender.Tag = kPageAdapter;
    // Leaves the adapter page open, which the last check of this test relies on: after the number
    // 42 its panel must still be visible.
    Main_Form->ShowPage(&sender);
    EXPECT_EQ(Main_Form->FindComponentAs<TImage>("L04_Save_Btn")->PictureId(), 1023);
    // A number that is no page changes only the page number label.
    sender.Tag = 42;
    Main_Form->ShowPage(&sender);
    EXPECT_EQ(Main_Form->Label1->Caption.Get(), "42");
    EXPECT_TRUE(Main_Form->Panel4->Visible);
}

TEST_F(MainFormTest, SecurityPageFollowsTheNetworkType) {
    CreateForms();
    TLabel sender(nullptr);
    sender.Tag = kPageWizardSecurity;
    // Both values are tried on one window, so the second pass also shows that the picture and
    // titles change back. The check box is set before ShowPage, since the page's looks are settled
    // when it is shown.
    for (bool adhoc : {true, false}) {
        Main_Form->Adhoc_check->Checked = adhoc;
        Main_Form->ShowPage(&sender);
        EXPECT_EQ(Main_Form->L6_IMG_01->PictureId(), adhoc ? 1054 : 1032);
        EXPECT_EQ(Main_Form->L06_PAGETitle_1_2->Visible.Get(), adhoc);
        EXPECT_EQ(Main_Form->L06_PAGETitle_1->Visible.Get(), !adhoc);
    }
}

TEST_F(MainFormTest, TabsWaitForAQuickConnectExceptLinkInfo) {
    CreateForms();
    // While this is set, the three clicks below must do nothing. The page number label is still
    // empty afterwards, which shows that no page switch was even begun.
    g_quickConnectRunning = true;
    Main_Form->Image4Click(Main_Form->Image4);
    Main_Form->Item_Chang_3->Click();
    Main_Form->Image8Click(Main_Form->Image8);
    EXPECT_TRUE(Main_Form->Panel1->Visible);
    EXPECT_EQ(Main_Form->Label1->Caption.Get(), "");
    // Set only to see it cleared: going to Link Info leaves the wizard's adding state, even during
    // a quick connect.
    g_wizardAdding = true;
    Main_Form->Item_Chang_1_2->Click();
    EXPECT_EQ(Main_Form->Label1->Caption.Get(), "0");
    EXPECT_FALSE(g_wizardAdding);
    g_quickConnectRunning = false;
    // The same click that was ignored above now works, so the flag alone made the difference. It
    // also marks the profile list for refilling.
    Main_Form->Item_Chang_3->Click();
    EXPECT_TRUE(Main_Form->Panel3->Visible);
    EXPECT_TRUE(g_profileListDirty);
}

TEST_F(MainFormTest, SiteSurveyTabShowsSearchingOnlyWhenNoSurveyRuns) {
    CreateForms();
    // An address left from an earlier selection, which the new search must clear together with the
    // list.
    Main_Form->Scan_List_MAC->Caption = "02:5A:B0:00:00:01";
    Main_Form->Image4Click(Main_Form->Image4);
    ASSERT_EQ(Main_Form->Scanlist->ItemCount(), 1);
    EXPECT_EQ(Main_Form->Scanlist->Item(0).Caption, "");
    ASSERT_EQ(Main_Form->Scanlist->Item(0).SubItems.size(), 1u);
    EXPECT_EQ(Main_Form->Scanlist->Item(0).SubItems[0], "Searching....");
    EXPECT_EQ(Main_Form->Scan_List_MAC->Caption.Get(), "");
    // While a survey runs, a second click keeps its list.
    g_surveyBusy = true;
    Main_Form->Scanlist->AddItem({"x", {"net"}, -1});
    Main_Form->Image4Click(Main_Form->Image4);
    // The "Searching...." row and the row added by hand are both still there. Starting the list
    // afresh would have left one.
    EXPECT_EQ(Main_Form->Scanlist->ItemCount(), 2);
}

TEST_F(MainFormTest, CloseButtonHidesToTheTrayAndTheProgramRunsOn) {
    CreateForms();
    Main_Form->Show();
    Pump();
    // SendMessage returns only after the window has handled the close request; the messages it
    // posted in turn are handled by the Pump that follows.
    SendMessageA(Main_Form->Handle(), WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindowVisible(Main_Form->Handle()));
    EXPECT_TRUE(Main_Form->TrayIcon->Visible);
    EXPECT_FALSE(m_application->Terminated());
    EXPECT_TRUE(m_application->Minimized());
}

TEST_F(MainFormTest, UtilityCloseEndsTheProgramAndTakesTheIconAway) {
    CreateForms();
    // Drops the add recorded at creation, so the single call counted below can only come from
    // closing.
    m_trayCalls.clear();
    SendMessageA(Main_Form->Handle(), WM_UTILITY_CLOSE, 0, 0);
    EXPECT_TRUE(m_application->Terminated());
    EXPECT_FALSE(Main_Form->TrayIcon->Visible);
    ASSERT_EQ(m_trayCalls.size(), 1u);
    EXPECT_EQ(m_trayCalls[0].message, static_cast<unsigned>(NIM_DELETE));
}

TEST_F(MainFormTest, PowerBroadcastIsAcceptedAndIgnored) {
    CreateForms();
    EXPECT_EQ(SendMessageA(Main_Form->Handle(), WM_POWERBROADCAST, PBT_APMSUSPEND, 0), 0);
    EXPECT_FALSE(m_application->Terminated());
}

TEST_F(MainFormTest, AboutIsCentredOverTheMainWindow) {
    CreateForms();
    // Gives the main window a known place. The expected place is its corner plus half the
    // difference in size: with widths of 750 and 350, the left edge would be 100 + 200 = 300.
    Main_Form->SetBounds(100, 50, Main_Form->Width, Main_Form->Height);
    Main_Form->About_BtnClick(Main_Form->About_Btn);
    EXPECT_TRUE(About_Pop_Page->Visible);
    EXPECT_EQ(About_Pop_Page->Left, 100 + (Main_Form->Width - About_Pop_Page->Width) / 2);
    EXPECT_EQ(About_Pop_Page->Top, 50 + (Main_Form->Height - About_Pop_Page->Height) / 2);
}

TEST_F(MainFormTest, HoverShiftsOnePixelFromTheRememberedPlace) {
    CreateForms();
    auto* next = Main_Form->FindComponentAs<TImageEx>("L5_Next_BTN");
    auto* later = Main_Form->FindComponentAs<TImageEx>("L10_actlater_Btn");
    // The resting places are read before any hover, since the buttons move during the test and
    // must come back to exactly these.
    const int nextLeft = next->Left, nextTop = next->Top;
    const int laterLeft = later->Left, laterTop = later->Top;
    EXPECT_EQ(next->PictureId(), 1030) << "the normal picture from the start";

    // Through the window's own messages: a move enters, a leave leaves.
    SendMessageA(next->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    EXPECT_EQ(next->PictureId(), 1031);
    EXPECT_EQ(next->Left, nextLeft - 1);
    EXPECT_EQ(next->Top, nextTop - 1);
    SendMessageA(next->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    EXPECT_EQ(next->Left, nextLeft - 1) << "the shift is from the remembered place, not cumulative";
    SendMessageA(next->Handle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(next->PictureId(), 1030);
    EXPECT_EQ(next->Left, nextLeft);
    EXPECT_EQ(next->Top, nextTop);

    // This button changes its picture on hover but does not shift, so both kinds of image button
    // are covered.
    Main_Form->ImageButtonMouseMove(later, 0, 1, 1);
    EXPECT_EQ(later->PictureId(), 1039);
    EXPECT_EQ(later->Left, laterLeft);
    EXPECT_EQ(later->Top, laterTop);
    Main_Form->ImageButtonMouseLeave(later);
    EXPECT_EQ(later->PictureId(), 1038);
}

// The skin bitmap's pixels, as the image draws its picture.
std::vector<COLORREF> PicturePixels(const TImage& image, int width, int height) {
    sv::win::MemoryBitmap canvas(width, height);
    image.DrawPicture(canvas.Dc(), 0, 0);
    std::vector<COLORREF> pixels;
    // Row by row from the top, so the pixel at x,y has the index y * width + x. Differences
    // depends on this order.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(canvas.At(x, y));
    return pixels;
}

// The number of pixels of the area at (left, top) of the capture that differ from `pixels`.
int Differences(const ClassicShellTest::Capture& capture, int left, int top, int width,
                const std::vector<COLORREF>& pixels) {
    int differences = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Turns the index back into a place: for a width of 80, index 165 is column 5 of row 2.
        const int x = left + int(i) % width, y = top + int(i) / width;
        differences += capture.At(x, y) != pixels[i];
    }
    return differences;
}

TEST_F(MainFormTest, ImageButtonsShowTheirNormalPictureFromTheFirstPaint) {
    CreateForms();
    Activate();
    // On the screen, where windows have places to paint.
    Main_Form->SetBounds(0, 0, Main_Form->Width, Main_Form->Height);
    Main_Form->Show();
    Pump();
    ASSERT_TRUE(IsWindowVisible(Main_Form->Handle()));
    // Page -1: as the window starts, on Link Info.
    const struct {
        int page;
        const char* button;
        int normal;
    } cases[] = {
        {-1, "L01_BTN_PIC_01", 1005},
        {-1, "Help_Btn", 1047},
        {-1, "About_Btn", 1046},
        {kPageAdapter, "L04_Save_Btn", 1023},
        {kPageSiteSurvey, "L02_Scan_Btn", 1011},
        {kPageSiteSurvey, "L02_Conn_Btn", 1009},
        {kPageLinkInfo, "L01_BTN_PIC_01", 1005},
        {kPageWizardAdd, "L5_Next_BTN", 1030},
        {kPageWizardAdd, "L05_Scan_BTN", 1011},
        {kPageWizardConfirm, "L9_Save_Btn", 1023},
    };
    TLabel sender(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        sender.Tag = c.page;
        if (c.page >= 0)
            Main_Form->ShowPage(&sender);
        auto* button = Main_Form->FindComponentAs<TImageEx>(c.button);
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->PictureId(), c.normal);
        const int width = button->Width, height = button->Height;
        // The expected pixels come from the image's own drawing at the button's size, so the test
        // needs no stored picture and serves for every button.
        const std::vector<COLORREF> picture = PicturePixels(*button, width, height);

        // Asked to paint into a DC of its own, the button draws its picture.
        sv::win::MemoryBitmap printed(width, height);
        // Here the button draws into a bitmap given to it, so neither its visibility nor the
        // windows around it play a part. A failure here points to the button's painting, while one
        // only in the capture below points to how windows cover each other.
        SendMessageA(button->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(printed.Dc()), PRF_CLIENT);
        int printedDifferences = 0;
        for (size_t i = 0; i < picture.size(); ++i)
            printedDifferences += printed.At(int(i) % width, int(i) / width) != picture[i];
        EXPECT_EQ(printedDifferences, 0) << "of " << picture.size() << " pixels";

        // In the window's picture the button shows over its page.
        const Capture screen = CaptureMainWindow();
        POINT place = {0, 0};
        // A button may sit on a page panel or directly on the window, so its corner is converted
        // to the main window's coordinates before the capture is read there.
        MapWindowPoints(button->Handle(), Main_Form->Handle(), &place, 1);
        const int shown = Differences(screen, place.x, place.y, width, picture);
        EXPECT_EQ(shown, 0) << "of " << picture.size() << " pixels at " << place.x << "," << place.y
                            << "; first pixel " << std::hex << screen.At(place.x, place.y) << " for "
                            << picture[0];

        // Whenever the picture under the button paints, however the siblings' paints are
        // ordered, the button's area is not its to paint.
        TImage* under = button->Parent.Get() == Main_Form
                            ? static_cast<TImage*>(Main_Form->ImageEx1)
                            : Main_Form->FindComponentAs<TImage>(FindPageView(ShownPage())->picture);
        // The visible region of this DC leaves out what Windows clips away for the windows above.
        // A point that is not visible in it cannot be painted over by the picture, whatever the
        // order of the paints.
        HDC underDc = GetDC(under->Handle());
        POINT middle = {width / 2, height / 2};
        MapWindowPoints(button->Handle(), under->Handle(), &middle, 1);
        EXPECT_FALSE(PtVisible(underDc, middle.x, middle.y))
            << under->Name.Get() << " paints at " << middle.x << "," << middle.y;
        // The counterpart of the check above: a fully hidden picture would pass that one too, so a
        // point near the lower left corner must still be paintable.
        EXPECT_TRUE(PtVisible(underDc, 1, under->Height - 2)) << under->Name.Get() << " paints nowhere";
        // Each GetDC needs its release, and the loop takes one DC for each case.
        ReleaseDC(under->Handle(), underDc);
    }
}

TEST_F(MainFormTest, AboutAndDataRateFollowTheLeftButtonOnTheirBackground) {
    CreateForms();
    struct Window {
        TForm* form;
        TImageEx* picture;
    } windows[] = {{About_Pop_Page, About_Pop_Page->About_Pop_Img}, {Data_Rate, Data_Rate->Data_Rate_img}};
    // Both windows go through the same steps from the same place. The picture's Tag is the drag
    // flag: 1 while the left button is held, 0 otherwise.
    for (const Window& w : windows) {
        w.form->SetBounds(100, 100, w.form->Width, w.form->Height);
        HWND picture = w.picture->Handle();
        // The right button does nothing.
        SendMessageA(picture, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
        SendMessageA(picture, WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(30, 40));
        EXPECT_EQ(w.form->Left, 100);
        EXPECT_EQ(w.picture->Tag, 0);
        SendMessageA(picture, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        EXPECT_EQ(w.picture->Tag, 1);
        EXPECT_EQ(w.picture->Cursor, crSizeAll);
        // The press was at 10,10 and the pointer is now at 15,12, so the window moves by 5 and 2,
        // from 100,100 to 105,102.
        SendMessageA(picture, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(15, 12));
        EXPECT_EQ(w.form->Left, 105);
        EXPECT_EQ(w.form->Top, 102);
        SendMessageA(picture, WM_LBUTTONUP, 0, MAKELPARAM(15, 12));
        EXPECT_EQ(w.picture->Tag, 0);
        EXPECT_EQ(w.picture->Cursor, crDefault);
        // A move after the release, far from the grab point: the window would jump if the drag
        // were still on.
        SendMessageA(picture, WM_MOUSEMOVE, 0, MAKELPARAM(50, 50));
        EXPECT_EQ(w.form->Left, 105);
    }
}

TEST_F(MainFormTest, ExitFromTheTrayMenuEndsTheProgram) {
    CreateForms();
    // Calls the menu item's handler directly, with no menu opened. Unlike the close button, which
    // only hides the window, this must end the program.
    Main_Form->Exit1Click(Main_Form->Exit1);
    EXPECT_TRUE(m_application->Terminated());
}

} // namespace
