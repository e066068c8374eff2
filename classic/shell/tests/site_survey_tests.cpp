// The Site Survey page against the simulated adapter with a scenario of its own: three
// networks in range and one that hides its name. Surveys run on their worker; the tests pump
// until it has ended, bounded.
#include "classic/shell/site_survey.h"
#include "classic/shell/ssid_box.h"
#include "classic/shell/tests/classic_shell_fixture.h"
#include "platform/win/gdi.h"
#include "platform/win/message_loop.h"
#include "sim/svllib/sim_journal_text.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

#include <commctrl.h>

#include <algorithm>

using namespace sv::vcl;

namespace {

// Each wait for a survey gets this bound, and its result is asserted, so a worker that never ends
// fails the test instead of hanging it.
constexpr DWORD kSurveyWaitMs = 10000;

// The sections stand in neither signal nor name order (40, 80, 60, 20), so an expected row order
// can only come from a sort. Alpha and Beta share channel 6, which lets the SSID decide between
// them where rows are ordered by channel.
const char kNetworks[] = R"([network.beta]
ssid = Beta
bssid = 02:5A:B0:20:00:02
channel = 6
mode = b
signal = 40
security = open
cipher = none

[network.alpha]
ssid = Alpha
bssid = 02:5A:B0:20:00:01
channel = 6
mode = b,g
signal = 80
security = wpa-psk+wpa2-psk
cipher = tkip+aes
passphrase = alpha-passphrase

[network.gamma]
ssid = Gamma
bssid = 02:5A:B0:20:00:03
channel = 1
mode = b,g
signal = 60
security = wep
wep_key1 = 0102030405
default_key = 1

[network.hidden]
ssid = Delta
bssid = 02:5A:B0:20:00:04
channel = 11
mode = b,g
signal = 20
security = open
cipher = none
hidden = 1
)";

class SiteSurveyTest : public ClassicShellTest {
protected:
    void SetUp() override {
        ClassicShellTest::SetUp();
        // The base fixture has to be set up first. The networks are in place before StartAndSurvey
        // creates the forms, so the surveys find this scenario from the start.
        UseNetworks(kNetworks);
    }

    // Starts the program, joins Beta and runs one survey from the Scan button to its end.
    void StartAndSurvey() {
        // ASSERT macros need a function that returns void, which is why the tests read the outcome
        // from the globals and the list.
        CreateForms();
        Activate();
        // Waits out a survey that may still run after the start. A scan asked for during a survey
        // starts no second one, so the click below could otherwise be lost.
        ASSERT_TRUE(WaitForSiteSurvey(kSurveyWaitMs));
        // Beta is joined before the scan so that the finished survey can mark its row as the
        // linked one.
        ASSERT_EQ(SV_SetSSID("Beta"), 1);
        Main_Form->Image4Click(Main_Form->Image4);
        ASSERT_TRUE(WaitForSiteSurvey(kSurveyWaitMs));
        // The flag has to be clear again once the wait is over.
        ASSERT_FALSE(g_surveyBusy);
    }

    // Returns the SSID texts in row order, so one comparison checks both which rows exist and how
    // they are sorted. A network that hides its name appears as an empty string.
    static std::vector<std::string> Ssids(const TListView& list) {
        std::vector<std::string> ssids;
        for (int i = 0; i < list.ItemCount(); ++i)
            ssids.push_back(list.Item(i).SubItems.at(0));
        return ssids;
    }

    static COLORREF Background(int row) { return Main_Form->Scanlist->ItemBackground(row); }
};

constexpr COLORREF kLinked = RGB(230, 242, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST_F(SiteSurveyTest, RowsAreStrongestFirstWithTheirTextsAndTheJoinedRowStaysHighlighted) {
    StartAndSurvey();
    TListView& list = *Main_Form->Scanlist;
    // The signals 80, 60, 40 and 20 give this order. The last row is the hidden network: its name
    // Delta must not show, but its row is there.
    EXPECT_EQ(Ssids(list), (std::vector<std::string>{"Alpha", "Gamma", "Beta", ""}));
    // The nine texts in column order, compared exactly, including the space after Infrastructure.
    // The scenario's tkip+aes and wpa-psk+wpa2-psk appear joined by a slash, and mode b,g appears
    // as G.
    const std::vector<std::string> alpha = {"Alpha",
                                            "6",
                                            "80%",
                                            "TKIP/AES",
                                            "WPA-PSK/WPA2-PSK",
                                            "Infrastructure ",
                                            "02:5A:B0:20:00:01",
                                            "1M,2M,5.5M,11M(Basic); 6M,9M,12M,18M,24M,36M,48M,54M",
                                            "G"};
    EXPECT_EQ(list.Item(0).SubItems, alpha);
    EXPECT_EQ(list.Item(0).ImageIndex, 1);
    // Gamma's WEP stands in the cipher column while its security column says Unknown. Once the row
    // is chosen, the details label says WEP.
    EXPECT_EQ(list.Item(1).SubItems.at(3), "WEP");
    EXPECT_EQ(list.Item(1).SubItems.at(4), "Unknown");
    EXPECT_EQ(list.Item(2).SubItems.at(3), "DISABLE");
    EXPECT_EQ(list.Item(2).ImageIndex, 0);

    // The first row is selected and shown; Alpha's mixed kinds become one for the wizard.
    EXPECT_EQ(list.Selected(), 0);
    // The list keeps both kinds, WPA-PSK/WPA2-PSK and TKIP/AES, while these globals hold just the
    // first of each pair.
    EXPECT_EQ(g_selSsid, "Alpha");
    EXPECT_EQ(g_selSecurity, "WPA-PSK");
    EXPECT_EQ(g_selCipher, "TKIP");
    EXPECT_EQ(Main_Form->Scan_List_EAP->Caption.Get(), "WPA-PSK");
    EXPECT_EQ(Main_Form->Scan_List_Mode->Caption.Get(), "802.11g");
    EXPECT_EQ(Main_Form->Scan_List_MAC->Caption.Get(), "02:5A:B0:20:00:01");
    // The time changes from run to run, so the test checks only that label and global agree and
    // that the text has eight characters.
    EXPECT_EQ(Main_Form->Scan_List_Time->Caption.Get(), g_selSurveyTime);
    EXPECT_EQ(g_selSurveyTime.size(), 8u) << g_selSurveyTime;

    // Beta is joined: its row is drawn light blue, the others white, also after re-sorts.
    EXPECT_EQ(g_linkedSurveyRow, 2);
    EXPECT_EQ(Background(2), kLinked);
    EXPECT_EQ(Background(0), kWhite);
    // The column number passed here is one above the index in SubItems: 1 sorts by the SSID, which
    // is SubItems.at(0). The first click sorts upwards, so the empty name leads.
    Main_Form->ScanlistColumnClick(Main_Form->Scanlist, 1);
    EXPECT_EQ(Ssids(list), (std::vector<std::string>{"", "Alpha", "Beta", "Gamma"}));
    // Beta happens to land in row 2 again, and the colour has to be there and not on Gamma in row
    // 3.
    EXPECT_EQ(g_linkedSurveyRow, 2);
    EXPECT_EQ(Background(2), kLinked);
    EXPECT_EQ(Background(3), kWhite);
    // The second click on the same column turns the order round. Beta moves from row 2 to row 1,
    // and the linked row and its colour must move with it.
    Main_Form->ScanlistColumnClick(Main_Form->Scanlist, 1);
    EXPECT_EQ(Ssids(list), (std::vector<std::string>{"Gamma", "Beta", "Alpha", ""}));
    EXPECT_EQ(g_linkedSurveyRow, 1);
    EXPECT_EQ(Background(1), kLinked);
}

// The pixels of one picture of a system image list, drawn on white.
std::vector<COLORREF> PicturePixels(HIMAGELIST images, int index) {
    sv::win::MemoryBitmap canvas(16, 16);
    RECT all = {0, 0, 16, 16};
    // White goes on first because pixels the picture does not paint keep what was there. The
    // caller then counts every pixel that is not white as drawn.
    sv::win::FillSolidRect(canvas.Dc(), all, RGB(255, 255, 255));
    ImageList_Draw(images, index, canvas.Dc(), 0, 0, ILD_NORMAL);
    std::vector<COLORREF> pixels;
    // Row by row, 256 values in all, so two pictures can be compared as plain vectors.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.push_back(canvas.At(x, y));
    return pixels;
}

TEST_F(SiteSurveyTest, RowsShowTheirPicturesAndAClickOnTheSsidTextSelectsTheRowForConnect) {
    StartAndSurvey();
    TListView& list = *Main_Form->Scanlist;
    // The checks below ask the window itself by message, which proves that pictures and styles
    // reached the control and not just the component's own data.
    const HWND window = list.Handle();

    // The list's small images are the four pictures, each drawn and each its own.
    auto images = reinterpret_cast<HIMAGELIST>(SendMessageA(window, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(ImageList_GetImageCount(images), 4);
    std::vector<std::vector<COLORREF>> pictures;
    for (int i = 0; i < 4; ++i) {
        pictures.push_back(PicturePixels(images, i));
        const auto drawn = std::count_if(pictures[i].begin(), pictures[i].end(),
                                         [](COLORREF pixel) { return pixel != RGB(255, 255, 255); });
        EXPECT_GT(drawn, 30) << "picture " << i << " has " << drawn << " drawn pixels";
        // Compares each picture with those before it, six pairs for four pictures.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(pictures[i], pictures[j]) << "pictures " << j << " and " << i;
    }
    // Each row of the window shows its picture: encrypted or open infrastructure.
    const struct {
        const char* ssid;
        int image;
    } rows[] = {{"Alpha", 1}, {"Gamma", 1}, {"Beta", 0}, {"", 0}};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(list.Item(row).SubItems.at(0), rows[row].ssid);
        LVITEMA item{};
        // The mask asks for the image index alone, so no text buffer has to be supplied.
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        ASSERT_TRUE(SendMessageA(window, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        EXPECT_EQ(item.iImage, rows[row].image) << rows[row].ssid;
    }
    const DWORD extended = static_cast<DWORD>(SendMessageA(window, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    // The SSID stands in the window's second column. Without full-row selection a report list
    // selects only on a click in its first column, and the click below would miss.
    EXPECT_TRUE(extended & LVS_EX_FULLROWSELECT) << std::hex << extended;

    // A click on the SSID text of the third row (Beta) selects it; Connect takes it.
    ASSERT_EQ(list.Selected(), 0);
    RECT ssid{};
    // LVM_GETSUBITEMRECT reads its input from the rectangle it fills: top is the subitem, left the
    // part wanted. Subitem 1 is the SSID, because column 0 holds the picture.
    ssid.top = 1;
    ssid.left = LVIR_LABEL;
    ASSERT_TRUE(SendMessageA(window, LVM_GETSUBITEMRECT, 2, reinterpret_cast<LPARAM>(&ssid)));
    const LPARAM at = MAKELPARAM((ssid.left + ssid.right) / 2, (ssid.top + ssid.bottom) / 2);
    // The button-up is posted before the button-down is sent. A list view handles the press in a
    // loop of its own that waits for the release, so without a queued release the SendMessage
    // would not return.
    PostMessageA(window, WM_LBUTTONUP, 0, at);
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    Pump();
    EXPECT_EQ(list.Selected(), 2) << "clicked at " << ssid.left << "," << ssid.top << " - " << ssid.right
                                  << "," << ssid.bottom;
    EXPECT_EQ(g_selSsid, "Beta");
    EXPECT_EQ(Main_Form->Scan_List_EAP->Caption.Get(), "DISABLE");
    g_wizardEditing = false;
    Main_Form->L02_Conn_BtnClick(nullptr);
    // The message reads the first box only if there is one, as indexing an empty list would be out
    // of bounds.
    EXPECT_EQ(m_boxes->Count(), 0u) << (m_boxes->Count() ? m_boxes->Boxes()[0].text : "");
    EXPECT_EQ(g_selectedIndex, 2);
    // The work profile is a plain byte buffer that the tests view as a ProfileRecord.
    EXPECT_STREQ(reinterpret_cast<ProfileRecord*>(g_workProfile)->Ssid, "Beta");
}

// The three status pages as the screen shows them, kept as pictures for people to look at: Link
// Info joined to Beta, the survey with Gamma chosen, the Adapter page.
TEST_F(SiteSurveyTest, StatusPagesAreDrawnWithTheirCaptionsPicturesAndButtons) {
    StartAndSurvey();
    // The timer's handler is called directly, so the page has its values without waiting for a
    // tick.
    Main_Form->Information_timerTimer(Main_Form->Information_timer);
    Main_Form->Image1Click(Main_Form->Image1);
    ASSERT_EQ(Main_Form->Text("General_ssid"), "Beta");
    EXPECT_TRUE(SaveScreenshot(CaptureMainWindow(), "classic-link-info"));

    Main_Form->Image4Click(Main_Form->Image4);
    ASSERT_TRUE(WaitForSiteSurvey(kSurveyWaitMs));
    // Select stands for the list's own move and the handler for the click that follows it. Row 1
    // is Gamma, the second strongest.
    Main_Form->Scanlist->Select(1);
    Main_Form->ScanlistClick(Main_Form->Scanlist);
    ASSERT_EQ(Main_Form->Scan_List_EAP->Caption.Get(), "WEP");
    const Capture survey = CaptureMainWindow();
    EXPECT_TRUE(SaveScreenshot(survey, "classic-site-survey"));
    // The first column of the last row (the hidden open network, on white) shows the access
    // point's blue.
    RECT icon{};
    // LVM_GETITEMRECT likewise takes the wanted part in left, here the icon, and overwrites it
    // with the real edge.
    icon.left = LVIR_ICON;
    ASSERT_TRUE(
        SendMessageA(Main_Form->Scanlist->Handle(), LVM_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&icon)));
    // The rectangle comes in the list's client coordinates. Mapping its two corners to the main
    // form gives the coordinates used to read the capture.
    MapWindowPoints(Main_Form->Scanlist->Handle(), Main_Form->Handle(), reinterpret_cast<POINT*>(&icon), 2);
    int blue = 0;
    for (int y = icon.top; y < icon.bottom; ++y)
        for (int x = icon.left; x < icon.right; ++x)
            blue += survey.At(x, y) == RGB(0x2A, 0x5C, 0xB0);
    EXPECT_GT(blue, 10) << "in " << icon.left << "," << icon.top << " - " << icon.right << "," << icon.bottom;

    Main_Form->Image8Click(Main_Form->Image8);
    EXPECT_TRUE(SaveScreenshot(CaptureMainWindow(), "classic-adapter"));
}

TEST_F(SiteSurveyTest, SignalColumnSortsWeakestFirstThenStrongestAndTheDetailsFollowTheRow) {
    StartAndSurvey();
    TListView& list = *Main_Form->Scanlist;
    // Column 3 is the signal, SubItems.at(2). The first click gives 20, 40, 60, 80 and the second
    // the reverse.
    Main_Form->ScanlistColumnClick(&list, 3);
    EXPECT_EQ(Ssids(list), (std::vector<std::string>{"", "Beta", "Gamma", "Alpha"}));
    Main_Form->ScanlistColumnClick(&list, 3);
    EXPECT_EQ(Ssids(list), (std::vector<std::string>{"Alpha", "Gamma", "Beta", ""}));
    // A compare outside a column click leaves the rows as they are.
    int compare = 7;
    Main_Form->ScanlistCompare(&list, list.Item(0), list.Item(1), 3, compare);
    EXPECT_EQ(compare, 0);

    list.Select(1);
    WORD key = VK_DOWN;
    // The handler reads the row selected at that moment and does not move on by the key: with
    // VK_DOWN and row 1 selected, the index stays 1.
    Main_Form->ScanlistKeyUp(&list, key, 0);
    EXPECT_EQ(g_selectedIndex, 1);
    EXPECT_EQ(g_selSsid, "Gamma");
    EXPECT_EQ(Main_Form->Scan_List_EAP->Caption.Get(), "WEP");
    EXPECT_EQ(Main_Form->Scan_List_Channel->Caption.Get(), "1");
    // Row 2 is Beta, open and with mode b alone, hence DISABLE and 802.11b.
    list.Select(2);
    Main_Form->ScanlistClick(&list);
    EXPECT_EQ(Main_Form->Scan_List_EAP->Caption.Get(), "DISABLE");
    EXPECT_EQ(Main_Form->Scan_List_Mode->Caption.Get(), "802.11b");
}

TEST_F(SiteSurveyTest, TwoQuickScansStartOneSurvey) {
    StartAndSurvey();
    // Drops the calls of the first survey, so the count below covers the two clicks only.
    ClearJournal();
    Main_Form->L02_Scan_BtnClick(nullptr);
    Main_Form->L02_Scan_BtnClick(nullptr);
    // Checked before the survey's end is awaited: the old rows have already given way to one
    // placeholder row, and the details are empty.
    ASSERT_EQ(Main_Form->Scanlist->ItemCount(), 1);
    EXPECT_EQ(Main_Form->Scanlist->Item(0).SubItems.at(0), "Searching....");
    EXPECT_EQ(Main_Form->Scan_List_MAC->Caption.Get(), "");
    ASSERT_TRUE(WaitForSiteSurvey(kSurveyWaitMs));
    EXPECT_EQ(sv::sim::CountOf(Journal(), "SV_SiteSurveyEx"), 1) << Journal();
    // The four results have replaced the placeholder and were not added after it.
    EXPECT_EQ(Main_Form->Scanlist->ItemCount(), 4);
}

TEST_F(SiteSurveyTest, ConnectWithoutARowShowsTheNoSelectionBox) {
    StartAndSurvey();
    Main_Form->Scanlist->Select(-1);
    // Set to 0 first because a Connect that goes through sets it to 1. Still 0 at the end means
    // the click stopped at the box.
    g_fromSurveyConnect = 0;
    Main_Form->L02_Conn_BtnClick(nullptr);
    ASSERT_EQ(m_boxes->Count(), 1u);
    sv::win::MessageBoxRequest box = m_boxes->Boxes()[0];
    EXPECT_EQ(box.text, "No Item be selected!!");
    EXPECT_EQ(box.caption, "Error");
    // The mask picks the icon bits out of the flags, so the button bits do not matter here.
    EXPECT_EQ(box.flags & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(g_fromSurveyConnect, 0);
}

TEST_F(SiteSurveyTest, ConnectTakesTheRowsSsidIntoTheWorkProfile) {
    StartAndSurvey();
    Main_Form->Scanlist->Select(1);
    g_wizardEditing = false;
    Main_Form->L02_Conn_BtnClick(nullptr);
    EXPECT_EQ(m_boxes->Count(), 0u);
    // Both flags mark a connection that began on the survey page.
    EXPECT_EQ(g_fromSurveyConnect, 1);
    EXPECT_EQ(g_linkedFromSurvey, 1);
    EXPECT_EQ(g_selectedIndex, 1);
    EXPECT_EQ(g_selSsid, "Gamma");
    EXPECT_STREQ(reinterpret_cast<ProfileRecord*>(g_workProfile)->Ssid, "Gamma");
    EXPECT_EQ(g_selKeyIndex, 1);
}

TEST_F(SiteSurveyTest, HiddenNetworkAsksItsSsidAndRefusesAnEmptyAnswer) {
    StartAndSurvey();
    TListView& list = *Main_Form->Scanlist;
    ASSERT_EQ(list.Item(3).SubItems.at(0), "");
    list.Select(3);
    // One dialog answer: the text typed, the button pressed, the error boxes expected and the SSID
    // the profile must get. An empty ssid means that nothing may be taken over.
    struct Case {
        const char* answer;
        TModalResult result;
        size_t boxes;
        const char* ssid;
    } cases[] = {
        {"", mrOk, 1, ""},
        {"Typed", mrCancel, 0, ""},
        {"Delta", mrOk, 0, "Delta"},
    };
    // The accepted answer comes last. The flags are not reset between the cases, and a Connect
    // that takes an SSID sets them, which would spoil the zero checks of the others.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        size_t boxesBefore = m_boxes->Count();
        // Fills the record with a known byte, so a write to the start of the SSID shows even if it
        // stores an empty string.
        std::memset(g_workProfile, 0x5A, kClassicProfileRecordSize);
        g_selSsid = "before";
        bool boxWasEmptied = false;
        // Connect returns only after the SSID box has closed, so the answer has to be arranged
        // beforehand. The timer fires while the box is open, switches itself off and then types
        // and clicks.
        TTimer answer(nullptr);
        answer.Interval = 10;
        answer.OnTimer = [&](TObject*) {
            answer.Enabled = false;
            // Read before the answer is typed. The cancelled case leaves Typed in the edit, so the
            // next case proves that the box is emptied each time it opens.
            boxWasEmptied = SSID_BOX->Edit_SSID->Text.Get().empty();
            SSID_BOX->Edit_SSID->Text = c.answer;
            (c.result == mrOk ? SSID_BOX->OK : SSID_BOX->Cancel)->Click();
        };
        Main_Form->L02_Conn_BtnClick(nullptr);
        EXPECT_TRUE(boxWasEmptied);
        EXPECT_FALSE(SSID_BOX->Visible);
        // The interceptor keeps its boxes over all the cases, so only the growth since the start
        // of this one is compared.
        ASSERT_EQ(m_boxes->Count() - boxesBefore, c.boxes);
        if (c.boxes) {
            EXPECT_EQ(m_boxes->Boxes().back().text, "SSID can't be empty!!!");
            EXPECT_EQ(m_boxes->Boxes().back().caption, "Error");
        }
        // Nothing starts unless an SSID came back: the work profile and the flags stay untouched.
        const auto* record = reinterpret_cast<ProfileRecord*>(g_workProfile);
        if (*c.ssid) {
            EXPECT_STREQ(record->Ssid, c.ssid);
        } else {
            EXPECT_EQ(static_cast<unsigned char>(record->Ssid[0]), 0x5Au);
            EXPECT_EQ(g_selSsid, "before");
            EXPECT_EQ(g_fromSurveyConnect, 0);
            EXPECT_EQ(g_linkedFromSurvey, 0);
        }
    }
}

TEST_F(SiteSurveyTest, WizardListGetsTheRowsAndItsColumnClickSortsItself) {
    StartAndSurvey();
    // Sends the survey's rows to the wizard's list instead of the one on the Site Survey page.
    g_surveyTarget = true;
    ASSERT_TRUE(StartSiteSurvey(*Main_Form));
    ASSERT_TRUE(WaitForSiteSurvey(kSurveyWaitMs));
    TListView& wizard = *Main_Form->Scanlist_02;
    // The channel-then-SSID order, without the signal sort.
    EXPECT_EQ(Ssids(wizard), (std::vector<std::string>{"Gamma", "Alpha", "Beta", ""}));
    // The lookup can give a null pointer, so it is asserted before the entry is read. Row 1 is
    // Alpha with signal 80.
    ASSERT_NE(SurveyEntryOfRow(wizard, 1), nullptr);
    EXPECT_EQ(SurveyEntryOfRow(wizard, 1)->Signal, 80);
    std::vector<std::string> before = Ssids(*Main_Form->Scanlist);
    // Both lists share this toggle. Zero makes the next click sort upwards, whatever earlier
    // clicks left behind.
    g_surveySortToggle = 0;
    // The list passed as sender is the one that gets sorted; the other must keep the order saved
    // in before.
    Main_Form->ScanlistColumnClick(&wizard, 1);
    EXPECT_EQ(Ssids(wizard), (std::vector<std::string>{"", "Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(Ssids(*Main_Form->Scanlist), before);
    EXPECT_EQ(SurveyEntryOfRow(wizard, 1)->Signal, 80) << "the entries move with their rows";
}

} // namespace
