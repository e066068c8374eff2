// Captions from "Zod.lng" by the language id in the registry.
#include "classic/shell/tests/classic_shell_fixture.h"

using namespace sv::vcl;

namespace {

// Every test here has the language file in place before it starts, so it only has to set the
// language id and create the forms. The file goes through WriteProgramFile, which puts it on the
// list that TearDown deletes. The base SetUp comes first because it clears the program's registry
// keys.
class CaptionsTest : public ClassicShellTest {
protected:
    void SetUp() override {
        ClassicShellTest::SetUp();
        // The Button2 and Panel1 lines are there to be ignored: the German test expects both
        // controls to keep their design captions although the file names them.
        WriteProgramFile("Zod.lng", "[German]\n"
                                    "Item_Chang_2.Caption=Netzwerksuche\n"
                                    "Message_2.Caption=Fehler\n"
                                    "Label92.Caption=Netzname\n"
                                    "Button2.Caption=Englisch\n"
                                    "Panel1.Caption=Tafel\n"
                                    "L01_Item_12.Caption=Gesendet:\n"
                                    "L02_Item_6.Caption=Gesucht um:\n"
                                    "L04_PAGETitle_1.Caption=Adaptereinstellung\n");
    }
};

TEST_F(CaptionsTest, GermanTranslatesLabelsButNotListsButtonsOrPanels) {
    // The id has to be in the registry before CreateForms, after which g_langId already holds it.
    WriteLangId(1031);
    CreateForms();
    EXPECT_EQ(g_langId, 1031);
    EXPECT_EQ(Main_Form->Item_Chang_2->Caption.Get(), "Netzwerksuche");
    EXPECT_EQ(Main_Form->Text("Message_2"), "Fehler");
    EXPECT_EQ(Main_Form->Text("Label92"), "Netzname");
    // Copied before the captions were loaded: the list headers stay English.
    EXPECT_EQ(Main_Form->Scanlist->Column(1).Caption, "SSID");
    EXPECT_EQ(Main_Form->Button2->Caption.Get(), "English");
    EXPECT_EQ(Main_Form->Panel1->Caption.Get(), "");
    // Item_Chang_3 has no line in Zod.lng, so it shows that a missing entry leaves the design
    // caption standing.
    EXPECT_EQ(Main_Form->Item_Chang_3->Caption.Get(), "Profile");
    EXPECT_EQ(Main_Form->Item_Chang_2->GetFont().Charset, DEFAULT_CHARSET);
}

// The row captions of the status pages: name, page and English text.
struct PageCaption {
    const char* name;
    const char* panel;
    const char* text;
};
// The names are looked up as strings at run time, so a renamed label fails the test and not the
// build.
const PageCaption kPageCaptions[] = {
    {"L01_Title_1", "Panel1", "Wireless Network Status"},
    {"L01_Item_1", "Panel1", "Profile Name:"},
    {"L01_Item_2", "Panel1", "Network Name(SSID):"},
    {"L01_Item_3", "Panel1", "AP MAC Address:"},
    {"L01_Item_4", "Panel1", "Network Type:"},
    {"L01_Item_5", "Panel1", "Transmission Rate:"},
    {"L01_Item_6", "Panel1", "Security:"},
    {"L01_Item_7", "Panel1", "Channel:"},
    {"L01_Title_2", "Panel1", "Statistics"},
    {"L01_Item_8", "Panel1", "Transmit Rate:"},
    {"L01_Item_9", "Panel1", "Receive Rate:"},
    {"L01_Item_10", "Panel1", "Authentication:"},
    {"L01_Item_11", "Panel1", "Network Mode:"},
    {"L01_Item_12", "Panel1", "Total Transmit:"},
    {"L01_Item_13", "Panel1", "Total Receive:"},
    {"L01_Item_14", "Panel1", "Link Quality:"},
    {"L01_Item_15", "Panel1", "Signal Strength"},
    {"L01_Item_16", "Panel1", "Link Quality"},
    {"L02_Item_1", "Panel2", "Channel:"},
    {"L02_Item_2", "Panel2", "Network Mode:"},
    {"L02_Item_3", "Panel2", "Security:"},
    {"L02_Item_4", "Panel2", "MAC Address:"},
    {"L02_Item_5", "Panel2", "Network Type:"},
    {"L02_Item_6", "Panel2", "Surveyed at:"},
    {"L04_PAGETitle_1", "Panel4", "Adapter Setting"},
};

// The window text of a control, as the system draws it.
std::string WindowText(TControl* control) {
    // The zeroed buffer makes a failed read come back as an empty string; a text over 127
    // characters would be cut.
    char text[128] = {};
    GetWindowTextA(control->Handle(), text, sizeof text);
    return text;
}

// The test runs in three stages: every caption in the design's language, then the positions
// without and with a language id, then the German texts. The last stage has no setup of its own
// and uses the forms left by the 1031 pass of the loop.
TEST_F(CaptionsTest, StatusPagesCaptionEveryRowAndTheLanguageFileTranslatesThem) {
    CreateForms();
    Activate();
    for (const PageCaption& c : kPageCaptions) {
        auto* label = Main_Form->FindComponentAs<TLabel>(c.name);
        // The check has to be fatal, because the next lines dereference the label.
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_STREQ(label->ClassName(), "TLabel") << c.name;
        EXPECT_EQ(label->Parent.Get(), Main_Form->FindComponentAs<TPanel>(c.panel)) << c.name;
        EXPECT_TRUE(label->Visible) << c.name;
        EXPECT_EQ(WindowText(label), c.text) << c.name;
    }
    // Each value lies right of its caption, also where the layout pack moves the values.
    for (DWORD langId : {0u, 1031u}) {
        // The old forms go before the keys are cleared and new forms are created, so each pass
        // starts the way the program would with just that id. For 0 no LangID is written at all.
        m_application.reset();
        DeleteProgramKeys();
        if (langId)
            WriteLangId(langId);
        CreateForms();
        const std::pair<const char*, const char*> rows[] = {
            {"L01_Item_1", "General_Profile_Show"}, {"L01_Item_8", "Info_tx_r"},
            {"L02_Item_1", "Scan_List_Channel"},    {"L02_Item_5", "Scan_List_NetType"},
            {"L02_Item_6", "Scan_List_Time"},
        };
        for (const auto& [caption, value] : rows) {
            TLabel* left = Main_Form->FindComponentAs<TLabel>(caption);
            TLabel* right = Main_Form->FindComponentAs<TLabel>(value);
            ASSERT_NE(left, nullptr) << caption;
            // Touching is allowed: a caption at 20 with a width of 80 needs its value at 100 or
            // further right.
            EXPECT_LE(left->Left + left->Width, right->Left) << langId << " " << caption << " " << value;
            EXPECT_EQ(left->Top, right->Top) << langId << " " << caption;
        }
    }
    // German: the file's texts replace the design's.
    EXPECT_EQ(Main_Form->Text("L01_Item_12"), "Gesendet:");
    EXPECT_EQ(Main_Form->Text("L02_Item_6"), "Gesucht um:");
    EXPECT_EQ(Main_Form->Text("L04_PAGETitle_1"), "Adaptereinstellung");
    EXPECT_EQ(Main_Form->Text("L01_Item_1"), "Profile Name:");
}

TEST_F(CaptionsTest, RussianSetsTheCharsetOfEveryLabelAndCheckBox) {
    WriteLangId(1049);
    CreateForms();
    int labels = 0;
    for (TComponent* component : Main_Form->Components) {
        auto* control = dynamic_cast<TControl*>(component);
        if (!control)
            continue;
        std::string cls = control->ClassName();
        // 204 is RUSSIAN_CHARSET in the Windows headers. Edits, buttons and other controls are
        // expected to stay at DEFAULT_CHARSET even in Russian.
        int expected = (cls == "TLabel" || cls == "TCheckBox") ? 204 : DEFAULT_CHARSET;
        labels += expected == 204;
        EXPECT_EQ(control->GetFont().Charset, expected) << control->Name.Get();
    }
    // This keeps the loop from passing without having met the labels and check boxes it is about.
    EXPECT_GT(labels, 60);
    // Zod.lng has only a German section here, so Russian changes the charset but no caption.
    EXPECT_EQ(Main_Form->Item_Chang_2->Caption.Get(), "Site Survey");
}

TEST_F(CaptionsTest, UnknownLanguageKeepsTheDesignAndBecomesEnglish) {
    // 1033 stands for an id the program does not keep, 0 for no LangID value at all; both must end
    // as 2057. Clearing the keys at the end of a pass is what makes the second one start without a
    // value.
    for (DWORD langId : {1033u, 0u}) {
        if (langId)
            WriteLangId(langId);
        CreateForms();
        EXPECT_EQ(g_langId, 2057) << langId;
        EXPECT_EQ(Main_Form->Item_Chang_2->Caption.Get(), "Site Survey");
        EXPECT_EQ(Main_Form->Text("Message_2"), "Error");
        m_application.reset();
        DeleteProgramKeys();
    }
}

} // namespace
