// The About window and the version panel: versions, picture and region, captions from
// "Vozide.lng" by language id, the driver version read at every showing.
#include "classic/shell/tests/classic_shell_fixture.h"

#include "classic/shell/system_checks.h"
#include "platform/win/gdi.h"
#include "sim/svllib/sim_journal_text.h"

using namespace sv::vcl;

namespace {

// Whether the window's region is the given rectangle as CreateRoundRectRgn makes it.
bool HasRegion(HWND window, const RECT& rect) {
    // GetWindowRgn copies into a region that already exists, so an empty one is made first. It
    // returns ERROR for a window without a region, which answers false before the comparison.
    sv::win::RegionHandle region(CreateRectRgn(0, 0, 0, 0));
    sv::win::RegionHandle expected(CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, 0, 0));
    return GetWindowRgn(window, region.Get()) != ERROR && EqualRgn(region.Get(), expected.Get());
}

class AboutPopPageTest : public ClassicShellTest {
protected:
    void SetUp() override {
        ClassicShellTest::SetUp();
        // The English section leaves out the second caption on purpose of the language test: that
        // label must then keep its built-in text.
        WriteProgramFile("Vozide.lng", "[English]\n"
                                       "Version_show_1.Caption=Driver release:\n"
                                       "[German]\n"
                                       "Version_show_1.Caption=Treiberversion:\n"
                                       "Version_show_2.Caption=Programmversion:\n");
    }
};

// The region is expected relative to the client origin: 386 - 4 = 382 wide and 309 - 35 = 274
// high. The button's handlers are called directly, so the real mouse position plays no part.
TEST_F(AboutPopPageTest, ShowsBothVersionsOverItsPictureWithinItsRegion) {
    CreateForms();
    for (TLabel* label :
         {About_Pop_Page->Label1, About_Pop_Page->Version_show_3, About_Pop_Page->Version_show_4})
        EXPECT_TRUE(label->Visible) << label->Name.Get();
    EXPECT_EQ(About_Pop_Page->Label1->Caption.Get(), "Brennic T-914 v3 Utility");
    Activate();
    Main_Form->About_BtnClick(Main_Form->About_Btn);
    ASSERT_TRUE(About_Pop_Page->Visible);
    EXPECT_EQ(About_Pop_Page->About_Driver_ver->Caption.Get(), "3.0.2.1");
    EXPECT_EQ(About_Pop_Page->About_Utility_ver->Caption.Get(), "7.0.0.c");
    EXPECT_EQ(About_Pop_Page->About_Driver_ver->GetFont().Color, RGB(0, 0, 0xFF));
    EXPECT_TRUE(About_Pop_Page->About_Driver_ver->GetFont().Bold);
    EXPECT_EQ(About_Pop_Page->About_Pop_Img->PictureId(), 1048);
    // The design's rectangle (4, 35)-(386, 309) from its client origin (4, 35).
    EXPECT_TRUE(HasRegion(About_Pop_Page->Handle(), {0, 0, 382, 274}));
    EXPECT_EQ(About_Pop_Page->About_Close_Btn->Left, 352);
    EXPECT_EQ(About_Pop_Page->About_Close_Btn->Top, 16);
    About_Pop_Page->About_Close_BtnMouseMove(About_Pop_Page->About_Close_Btn, 0, 1, 1);
    EXPECT_EQ(About_Pop_Page->About_Close_Btn->PictureId(), 1050);
    About_Pop_Page->About_Close_BtnMouseLeave(About_Pop_Page->About_Close_Btn);
    EXPECT_EQ(About_Pop_Page->About_Close_Btn->PictureId(), 1049);
    About_Pop_Page->About_Close_BtnClick(About_Pop_Page->About_Close_Btn);
    EXPECT_FALSE(About_Pop_Page->Visible);
}

TEST_F(AboutPopPageTest, EveryShowingReadsTheDriverVersionAgain) {
    CreateForms();
    // Drops the calls made while the forms were created, so the count of 2 belongs to the two
    // showings alone.
    ClearJournal();
    for (int showing = 0; showing < 2; ++showing) {
        Main_Form->About_BtnClick(Main_Form->About_Btn);
        About_Pop_Page->About_Close_BtnClick(About_Pop_Page->About_Close_Btn);
    }
    EXPECT_EQ(sv::sim::CountOf(Journal(), "SV_GetStatusDriverInfo("), 2) << Journal();
}

TEST_F(AboutPopPageTest, CaptionsComeFromTheSectionOfTheLanguageId) {
    // 1031 finds both captions in the German section. 1234 takes the English section, which has
    // only the first caption. 1049 gets nothing from the file and keeps both built-in texts, so a
    // known language without a section does not fall back to English.
    struct Case {
        DWORD langId;
        const char* driverLabel;
        const char* utilityLabel;
    } cases[] = {{1031, "Treiberversion:", "Programmversion:"},
                 {1234, "Driver release:", "Utility Version:"},
                 {1049, "Driver Version:", "Utility Version:"}}; // no Russian section in the file
    for (const Case& c : cases) {
        // The id has to be stored before the forms are created; the application is dropped at the
        // end of each round so that the next id meets fresh forms.
        WriteLangId(c.langId);
        CreateForms();
        EXPECT_EQ(About_Pop_Page->Version_show_1->Caption.Get(), c.driverLabel) << c.langId;
        EXPECT_EQ(About_Pop_Page->Version_show_2->Caption.Get(), c.utilityLabel) << c.langId;
        m_application.reset();
        Pump();
    }
}

// The About window is never opened here: the activation alone has to fill the panel.
TEST_F(AboutPopPageTest, TheVersionPanelIsFilledAtTheAdaptersStart) {
    CreateForms();
    Activate();
    std::string name, servicePack;
    int code = 0;
    // The expected text comes from the same query as the caption, so the test holds on whichever
    // Windows runs it. Without a service pack the caption is the name followed by a space.
    GetWindowsVersion(name, code, servicePack);
    EXPECT_EQ(Main_Form->OS_ver->Caption.Get(), name + " " + servicePack);
    EXPECT_EQ(Main_Form->Driver_ver->Caption.Get(), "3.0.2.1");
    EXPECT_EQ(Main_Form->UI_ver->Caption.Get(), "v1.3.1.070607.beta");
    EXPECT_EQ(Main_Form->EEPROM_ver->Caption.Get(), "v2.0.0b2");
}

} // namespace
