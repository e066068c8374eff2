// The layout pack: its tables against real windows, and SvWlanDLL.dll as the program loads it
// moving the controls of the three windows for a translated language.
#include "classic/core/image_buttons.h"
#include "classic/shell/tests/classic_shell_fixture.h"
#include "svwlandll/layout_tables.h"
#include "svwlandll/svwlandll.h"

#include <array>
#include <cstring>
#include <vector>

using namespace sv::vcl;

namespace {

using LP = LayoutProperty;

// The number of cells in kMainFormLayout that hold something other than kUnchanged, over all its
// rows and language columns. A cell filled in or emptied in the table changes the sum, so this
// figure must move with the table.
constexpr size_t kMainFormSettings = 397;

// The value a table gives a control's property in a language: kUnchanged without one; the
// test fails when the control has no such row at all.
template <class Form>
int Setting(Form& form, const LayoutRow<Form>* rows, size_t count, const char* name, LP property,
            int langId) {
    // A column at or past kLayoutLanguageCount stands for a language without a layout. The
    // comparison below turns it into kUnchanged and keeps values[column] inside its array.
    const size_t column = LayoutColumn(langId);
    // The first row that matches both property and name wins, so a control may have several rows,
    // one for each property. The property is compared first, and the control is looked up only for
    // rows that pass. The lookup's result is dereferenced at once, so it must not be null.
    for (size_t i = 0; i < count; ++i)
        if (rows[i].property == property && rows[i].control(form)->Name.Get() == name)
            return column < kLayoutLanguageCount ? rows[i].values[column] : kUnchanged;
    // The failure is recorded but does not stop the test. It is needed because the value returned
    // is the same as for a row that leaves the language alone: a misspelt name in a case expecting
    // kUnchanged would otherwise pass.
    ADD_FAILURE() << "no row for " << name;
    return kUnchanged;
}

// Every control's place on a window, in creation order.
std::vector<std::array<int, 4>> Places(TForm& form) {
    std::vector<std::array<int, 4>> places;
    // Components that are not controls have no bounds and are skipped. Two results can be compared
    // element by element only while the window keeps the same components in the same order.
    for (TComponent* component : form.Components)
        if (auto* control = dynamic_cast<TControl*>(component))
            places.push_back({control->Left, control->Top, control->Width, control->Height});
    return places;
}

// One expected table cell. A value of kUnchanged still demands that the control has a row for the
// property; it says only that this language does not set it.
struct SettingCase {
    int langId;
    const char* control;
    LP property;
    int value;
};

// Looks each case up in the table alone, without moving any control. The language and control name
// go into the message because the compared numbers would not tell which case failed.
template <class Form>
void ExpectSettings(Form& form, const LayoutRow<Form>* rows, size_t count,
                    const std::vector<SettingCase>& cases) {
    for (const SettingCase& c : cases)
        EXPECT_EQ(Setting(form, rows, count, c.control, c.property, c.langId), c.value)
            << c.langId << " " << c.control;
}

// Calls every row's accessor on a created window. The other lookups here dereference that result
// unchecked, so this is the check that reports a bad row by its index.
template <class Form> void ExpectControlsExist(Form& form, const LayoutRow<Form>* rows, size_t count) {
    for (size_t i = 0; i < count; ++i)
        EXPECT_NE(rows[i].control(form), nullptr) << form.Name.Get() << " row " << i;
}

class LayoutPackTest : public ClassicShellTest {};

TEST_F(LayoutPackTest, EveryRowNamesAControlOfItsWindow) {
    CreateForms();
    ExpectControlsExist(*Main_Form, kMainFormLayout, kMainFormLayoutCount);
    ExpectControlsExist(*About_Pop_Page, kAboutLayout, kAboutLayoutCount);
    ExpectControlsExist(*Data_Rate, kDataRateLayout, kDataRateLayoutCount);
    size_t settings = 0;
    // Each comparison adds 0 or 1, so a row that sets its property in two languages counts twice
    // and a row holding only kUnchanged adds nothing.
    for (size_t i = 0; i < kMainFormLayoutCount; ++i)
        for (int value : kMainFormLayout[i].values)
            settings += value != kUnchanged;
    EXPECT_EQ(settings, kMainFormSettings);
}

TEST_F(LayoutPackTest, TablesHoldTheTranslatedPlaces) {
    CreateForms();
    ExpectSettings(*Main_Form, kMainFormLayout, kMainFormLayoutCount,
                   {
                       {1031, "L01_BTN_PIC_01", LP::kLeft, 454},
                       {1031, "L01_BTN_PIC_01", LP::kWidth, 107},
                       {1031, "L03_Connect_BTN", LP::kLeft, 22},
                       {1031, "mode_check", LP::kLeft, 184},
                       {1049, "Preamble_mode_check", LP::kLeft, 224},
                       {1049, "L02_Conn_Btn", LP::kTop, kUnchanged},
                       {1049, "L02_Conn_Btn", LP::kWidth, 95},
                       {1028, "L03_Add_BTN", LP::kLeft, 115},
                       {1034, "L5_Next_BTN", LP::kWidth, 71},
                       {1034, "L10_actlater_Btn", LP::kLeft, 291},
                       {1028, "L10_actlater_Btn", LP::kLeft, kUnchanged},
                       {1036, "L10_actnow_Btn", LP::kWidth, kUnchanged},
                       {1036, "profile_ntshow", LP::kLeft, 454},
                       {1040, "Scan_List_NetType", LP::kLeft, 445},
                       {1049, "profile_chshow", LP::kLeft, 400},
                       {1031, "Authentication", LP::kLeft, 184},
                       {1040, "L6_Next_Btn", LP::kWidth, 81},
                       {1033, "L03_Connect_BTN", LP::kLeft, kUnchanged},
                   });
    ExpectSettings(*About_Pop_Page, kAboutLayout, kAboutLayoutCount,
                   {
                       {1036, "About_Driver_ver", LP::kLeft, 142},
                       {1036, "About_Utility_ver", LP::kLeft, 162},
                       {1034, "About_Utility_ver", LP::kLeft, 180},
                       {1049, "Label1", LP::kLeft, 16},
                       {1031, "Version_show_1", LP::kLeft, kUnchanged},
                       {1028, "About_Close_Btn", LP::kLeft, 344},
                   });
    ExpectSettings(*Data_Rate, kDataRateLayout, kDataRateLayoutCount,
                   {
                       {1031, "Label7", LP::kLeft, 216},
                       {1036, "Label8", LP::kLeft, 450},
                       {1034, "Tx_Rate", LP::kWidth, 87},
                       {1031, "Tx_Rate", LP::kWidth, kUnchanged},
                       {1040, "Label6", LP::kTop, 93},
                       {1036, "Label83", LP::kLeft, kUnchanged},
                   });
    // The Chinese and Russian layouts leave the data-rate window as designed.
    for (int langId : {1028, 1049})
        for (size_t i = 0; i < kDataRateLayoutCount; ++i)
            EXPECT_EQ(kDataRateLayout[i].values[LayoutColumn(langId)], kUnchanged) << langId << " row " << i;
}

TEST_F(LayoutPackTest, ChineseMakesEveryImageButton60WideButTheActivationPair) {
    CreateForms();
    size_t buttons = 0;
    for (size_t i = 0; i < kMainFormLayoutCount; ++i) {
        const LayoutRow<TMain_Form>& row = kMainFormLayout[i];
        const std::string name = row.control(*Main_Form)->Name;
        // Only width rows of controls known to FindImageButton count; rows for labels, lists or
        // other properties are passed over.
        if (row.property != LP::kWidth || !FindImageButton(name.c_str()))
            continue;
        ++buttons;
        const bool activation = name == "L10_actnow_Btn" || name == "L10_actlater_Btn";
        EXPECT_EQ(row.values[LayoutColumn(1028)], activation ? 85 : 60) << name;
    }
    // Without this count the loop would also pass if no row matched. It changes when an image
    // button gains or loses its width row.
    EXPECT_EQ(buttons, 17u);
}

TEST_F(LayoutPackTest, ProfilePageDeleteLiesRightOfEditForSpanishItalianRussian) {
    CreateForms();
    // Holds both exact places and their order. For 1034 Delete is at 246 and Edit at 179, so
    // Delete lies to the right; for 1031 the places are 179 and 250, so it lies to the left.
    struct Case {
        int langId;
        bool deleteRightOfEdit;
        int edit, del;
    } cases[] = {
        {1028, false, 250, 183}, {1031, false, 250, 179}, {1034, true, 179, 246},
        {1036, false, 252, 180}, {1040, true, 181, 251},  {1049, true, 171, 248},
    };
    for (const Case& c : cases) {
        const int edit =
            Setting(*Main_Form, kMainFormLayout, kMainFormLayoutCount, "L03_Edit_BTN", LP::kLeft, c.langId);
        const int del =
            Setting(*Main_Form, kMainFormLayout, kMainFormLayoutCount, "L03_Delete_BTN", LP::kLeft, c.langId);
        EXPECT_EQ(edit, c.edit) << c.langId;
        EXPECT_EQ(del, c.del) << c.langId;
        EXPECT_EQ(del > edit, c.deleteRightOfEdit) << c.langId;
    }
}

TEST_F(LayoutPackTest, NullWindowIsRefusedAndLanguagesWithoutALayoutChangeNothing) {
    CreateForms();
    using Entry = int (*)(void*, int);
    struct Window {
        TForm* form;
        Entry entry;
    } windows[] = {{Main_Form, &_ReinitializeMainForm},
                   {About_Pop_Page, &_ReinitializeAboutPopPageForm},
                   {Data_Rate, &_ReinitializeDataRateForm}};
    for (const Window& w : windows) {
        // Taken before the first call on this window and compared after each language, so even a
        // move by an earlier call in the loop would show.
        const auto before = Places(*w.form);
        EXPECT_EQ(w.entry(nullptr, 1031), -1) << w.form->Name.Get();
        for (int langId : {1033, 2057, 0}) {
            EXPECT_EQ(w.entry(w.form, langId), 0) << w.form->Name.Get() << " " << langId;
            EXPECT_EQ(Places(*w.form), before) << w.form->Name.Get() << " " << langId;
        }
    }
}

TEST_F(LayoutPackTest, TheDllMovesTheAboutAndDataRateControls) {
    CreateForms();
    EXPECT_EQ(_ReinitializeAboutPopPageForm(About_Pop_Page, 1036), 0);
    EXPECT_EQ(About_Pop_Page->About_Driver_ver->Left, 142);
    EXPECT_EQ(About_Pop_Page->About_Utility_ver->Left, 162);
    EXPECT_EQ(About_Pop_Page->About_Close_Btn->Left, 344);

    // Read before the call, because the expected result is simply that the value stays as it was.
    const int rxTop = Data_Rate->Rx_Rate->Top;
    EXPECT_EQ(_ReinitializeDataRateForm(Data_Rate, 1034), 0);
    EXPECT_EQ(Data_Rate->Tx_Rate->Left, 96);
    EXPECT_EQ(Data_Rate->Tx_Rate->Width, 87);
    EXPECT_EQ(Data_Rate->Label83->Top, 93);
    EXPECT_EQ(Data_Rate->Rx_Rate->Top, rxTop) << "only the table's properties change";
}

TEST_F(LayoutPackTest, GermanProgramPlacesConnectAndHoverReturnsToThatPlace) {
    // The language file and the language id are written before the windows are created, since the
    // places are expected to be translated as soon as CreateForms returns.
    WriteProgramFile("Zod.lng", "[German]\nItem_Chang_2.Caption=Netzwerksuche\n");
    WriteLangId(1031);
    CreateForms();
    ASSERT_EQ(g_langId, 1031);
    TImageEx* connect = Main_Form->L03_Connect_BTN;
    EXPECT_EQ(connect->Left, 22);
    EXPECT_EQ(connect->Top, 242);
    EXPECT_EQ(connect->Width, 80);
    // Hover moves the button one pixel left and up, from 22,242 to 21,241, and leaving puts it
    // back. The place it returns to must therefore be the translated one; a place remembered
    // before the layout was applied would make the button jump.
    Main_Form->ImageButtonMouseMove(connect, 0, 1, 1);
    EXPECT_EQ(connect->Left, 21);
    EXPECT_EQ(connect->Top, 241);
    Main_Form->ImageButtonMouseLeave(connect);
    EXPECT_EQ(connect->Left, 22);
    EXPECT_EQ(connect->Top, 242);
    // The other windows take the language from the program.
    EXPECT_EQ(Data_Rate->Label7->Left, 216);
    EXPECT_EQ(About_Pop_Page->About_Driver_ver->Left, 130);
}

TEST_F(LayoutPackTest, WizardEntriesHoldAProfileNameOrSsidAndAuthenticationIsAList) {
    CreateForms();
    EXPECT_EQ(Main_Form->Profile_name->MaxLength, 32);
    EXPECT_EQ(Main_Form->net_ssid->MaxLength, 32);
    // The combo box kind sits in the two lowest style bits, and CBS_DROPDOWNLIST is 3, both bits
    // set. The mask drops the other window styles, which would spoil a plain comparison.
    EXPECT_EQ(GetWindowLongA(Main_Form->Authentication->Handle(), GWL_STYLE) & 3, CBS_DROPDOWNLIST);
}

} // namespace
