// Captions from "Zod.lng" by the language id in the registry.
#include "classic/shell/tests/classic_shell_fixture.h"

using namespace sv::vcl;

namespace {

class CaptionsTest : public ClassicShellTest {
protected:
    void SetUp() override {
        ClassicShellTest::SetUp();
        WriteProgramFile("Zod.lng", "[German]\n"
                                    "Item_Chang_2.Caption=Netzwerksuche\n"
                                    "Message_2.Caption=Fehler\n"
                                    "Label92.Caption=Netzname\n"
                                    "Button2.Caption=Englisch\n"
                                    "Panel1.Caption=Tafel\n");
    }
};

TEST_F(CaptionsTest, GermanTranslatesLabelsButNotListsButtonsOrPanels) {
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
    EXPECT_EQ(Main_Form->Item_Chang_3->Caption.Get(), "Profile");
    EXPECT_EQ(Main_Form->Item_Chang_2->GetFont().Charset, DEFAULT_CHARSET);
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
        int expected = (cls == "TLabel" || cls == "TCheckBox") ? 204 : DEFAULT_CHARSET;
        labels += expected == 204;
        EXPECT_EQ(control->GetFont().Charset, expected) << control->Name.Get();
    }
    EXPECT_GT(labels, 60);
    EXPECT_EQ(Main_Form->Item_Chang_2->Caption.Get(), "Site Survey");
}

TEST_F(CaptionsTest, UnknownLanguageKeepsTheDesignAndBecomesEnglish) {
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
