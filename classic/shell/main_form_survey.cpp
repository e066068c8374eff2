// The Site Survey page: Scan and Connect, the detail panel of the selected row, the column
// sort and the joined network's row colour. The survey itself runs in site_survey.cpp.
#include "classic/core/startup_rules.h"
#include "classic/core/survey_rows.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/main_form.h"
#include "classic/shell/site_survey.h"
#include "classic/shell/wizard_flow.h"
#include "classic/shell/hidden_ssid_prompt.h"
#include "common/profile_record.h"
#include "platform/win/message_box.h"

#include <algorithm>
#include <cstring>

using namespace sv::vcl;

namespace {

// Turns the selected survey row into the wizard's selection state and starts a connection from it.
// A click or key press copies the row's texts into the g_sel variables and the detail panel. The
// Connect button reads the network type back from that panel, puts the SSID into g_workProfile and
// hands over to ConfigureSelectedNetwork. Sorting moves rows, so a column click carries
// g_linkedSurveyRow along, which keeps the joined network's colour on its own row.
constexpr COLORREF kLinkedRowColor = RGB(230, 242, 255);
constexpr COLORREF kRowColor = RGB(255, 255, 255);
constexpr size_t kMaxSsidLength = 32;

// The column sort now running: the clicked column and whether it is descending.
bool s_sortDescending = false;

} // namespace

// Both lists share the sort handlers, and the column click tells them apart by its sender. The key
// and drawing handlers serve Scanlist alone.
void TMain_Form::WireSiteSurvey() {
    for (TListView* list : {Scanlist, Scanlist_02}) {
        list->OnColumnClick = [this](TObject* sender, int column) { ScanlistColumnClick(sender, column); };
        list->OnCompare = [this](TObject* sender, const TListItem& a, const TListItem& b, int data,
                                 int& compare) { ScanlistCompare(sender, a, b, data, compare); };
    }
    Scanlist->OnKeyUp = [this](TObject* sender, WORD& key, TShiftState shift) {
        ScanlistKeyUp(sender, key, shift);
    };
    Scanlist->OnKeyDown = [this](TObject* sender, WORD& key, TShiftState shift) {
        ScanlistKeyDown(sender, key, shift);
    };
    Scanlist->OnCustomDrawItem = [this](TObject* sender, int item, COLORREF& background) {
        ScanlistCustomDrawItem(sender, item, background);
    };
}

void TMain_Form::ClearSurveyDetails() {
    for (TLabel* label :
         {Scan_List_Channel, Scan_List_Mode, Scan_List_EAP, Scan_List_MAC, Scan_List_NetType, Scan_List_Time})
        label->Caption = "";
}

// The details are emptied even while a survey is running, but the searching display is not started
// a second time.
void TMain_Form::L02_Scan_BtnClick(TObject* Sender) {
    ClearSurveyDetails();
    if (!g_surveyBusy)
        ShowSurveySearching();
}

void TMain_Form::ScanlistClick(TObject* Sender) {
    ShowSurveyDetails();
}

void TMain_Form::ScanlistDblClick(TObject* Sender) {}

void TMain_Form::ScanlistKeyUp(TObject* Sender, WORD& Key, TShiftState Shift) {
    ShowSurveyDetails();
}

// A held key repeats key-down without a key-up in between, so handling both keeps the details
// following the selection.
void TMain_Form::ScanlistKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) {
    ShowSurveyDetails();
}

// A row with no survey entry behind it leaves both the panel and the stored selection as they
// were.
void TMain_Form::ShowSurveyDetails() {
    const int row = Scanlist->Selected();
    const SiteSurveyEntryClassic* entry = SurveyEntryOfRow(*Scanlist, row);
    if (!entry)
        return;
    g_selectedIndex = row;
    const std::vector<std::string> texts = SurveyRowSubItems(*entry, {Text("Label104"), Text("Label105")});
    // The order must match the sub items of SurveyRowSubItems: each text goes to the variable at
    // the same position.
    std::string* selection[] = {&g_selSsid,    &g_selChannel, &g_selSignal, &g_selCipher, &g_selSecurity,
                                &g_selNetType, &g_selBssid,   &g_selRates,  &g_selMode};
    // A row with fewer texts empties the remaining variables, so nothing of an earlier row stays
    // in the selection.
    for (size_t i = 0; i < std::size(selection); ++i)
        *selection[i] = i < texts.size() ? texts[i] : std::string();
    const std::string mode = SurveyModeDetail(g_selMode);
    if (!mode.empty())
        Scan_List_Mode->Caption = mode;
    // Runs before the security caption is made, and changes the stored values too:
    // ConfigureSelectedNetwork later branches on them.
    NormaliseSurveySecurity(g_selCipher, g_selSecurity);
    Scan_List_Channel->Caption = g_selChannel;
    Scan_List_EAP->Caption = SurveySecurityDetail(g_selCipher, g_selSecurity, Text("Label107"));
    Scan_List_NetType->Caption = g_selNetType;
    Scan_List_MAC->Caption = g_selBssid;
    Scan_List_Time->Caption = g_selSurveyTime;
}

// The list counts from 0 and g_selKeyIndex from 1 here, so item 0 and index 1 both mean the first
// key.
void TMain_Form::ResetWizardEntries() {
    EmptySecurityEntries(*this);
    Key_Index->ItemIndex = 0;
    g_selKeyIndex = 1;
    ShowTransmitKeyEdit();
}

void TMain_Form::L02_Conn_BtnClick(TObject* Sender) {
    g_selNetType = Scan_List_NetType->Caption;
    const int row = Scanlist->Selected();
    const SiteSurveyEntryClassic* entry = SurveyEntryOfRow(*Scanlist, row);
    if (!entry) {
        sv::win::ShowMessageBox(Handle(), Text("Message_1").c_str(), Text("Message_2").c_str(),
                                MB_OK | MB_ICONERROR);
        return;
    }
    // A hidden network whose question is cancelled or left empty changes nothing: the flags
    // would otherwise say the current link came from the survey.
    std::string ssid = ClassicEntrySsid(*entry);
    if (ssid.empty() && !AskHiddenSsid(*this, ssid))
        return;
    // Has to be set before ConfigureSelectedNetwork, which otherwise opens the wizard's network
    // page instead of connecting.
    g_fromSurveyConnect = 1;
    g_linkedFromSurvey = 1;
    g_selectedIndex = row;
    g_selSsid = ssid;
    auto* record = reinterpret_cast<ProfileRecord*>(g_workProfile);
    // Zeroing first leaves no bytes of an earlier profile behind a shorter SSID. A longer text is
    // cut: of 40 bytes, 32 are copied.
    std::memset(g_workProfile, 0, kClassicProfileRecordSize);
    std::memcpy(record->Ssid, g_selSsid.data(), std::min(g_selSsid.size(), kMaxSsidLength));
    if (!g_wizardEditing)
        ResetWizardEntries();
    ConfigureSelectedNetwork();
}

// The negated result puts the strongest order last-to-first, that is descending. Column 0 is the
// row's caption, so a sub item's column is its index plus 1.
void TMain_Form::SortScanlistBySignal() {
    Scanlist->CustomSort([](const TListItem& a, const TListItem& b) {
        return -CompareSurveyRows(kSurveySignal + 1, a.SubItems, b.SubItems);
    });
}

// One toggle serves both lists and every column: with it at 0 a click sorts ascending and sets it
// to 1, and the next click sorts descending, even on another column.
void TMain_Form::ScanlistColumnClick(TObject* Sender, int Column) {
    auto* list = dynamic_cast<TListView*>(Sender);
    if (!list)
        return;
    const bool joinedList = list == Scanlist;
    // The entry is noted before the sort because the row number means another network afterwards.
    const int linkedEntry = joinedList ? SurveyEntryIndexOfRow(*Scanlist, g_linkedSurveyRow) : -1;
    g_surveySortActive = true;
    s_sortDescending = g_surveySortToggle != 0;
    g_surveySortToggle = s_sortDescending ? 0 : 1;
    list->AlphaSort(Column);
    g_surveySortActive = false;
    if (joinedList)
        g_linkedSurveyRow = SurveyRowOfEntry(*Scanlist, linkedEntry);
}

void TMain_Form::ScanlistCompare(TObject* Sender, const TListItem& Item1, const TListItem& Item2, int Data,
                                 int& Compare) {
    // Outside a column click all rows compare as equal, so a comparison asked for at another time
    // does not apply the last click's order.
    if (!g_surveySortActive) {
        Compare = 0;
        return;
    }
    Compare = CompareSurveyRows(Data, Item1.SubItems, Item2.SubItems);
    if (s_sortDescending)
        Compare = -Compare;
}

void TMain_Form::ScanlistCustomDrawItem(TObject* Sender, int Item, COLORREF& Background) {
    Background = Item == g_linkedSurveyRow ? kLinkedRowColor : kRowColor;
}
