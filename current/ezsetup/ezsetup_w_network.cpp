/*
 * Lists surveyed wireless networks and turns the user's pick into a stored station profile. The
 * survey runs on a worker thread that shares one state object with the step, and the running flag
 * in it holds off a second survey, Cancel and Next until the worker is done. Next maps the
 * selected row to a survey entry, asks for consent if the network is unencrypted, and opens the
 * property editor on a record built from that entry. The step ends with the Next code once a
 * profile has been added; a refused warning or a cancelled editor leaves the list open.
 */
#include "current/ezsetup/ezsetup_w_network.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/ezsetup/ez_setup_choices.h"
#include "current/ezsetup/ez_setup_texts.h"
#include "current/ezsetup/res/ezsetup_resource.h"
#include "current/pages/network_property.h"
#include "current/pages/page_texts.h"
#include "current/pages/res/pages_resource.h"
#include "current/pages/wlan_set_view.h"
#include "platform/win/worker_thread.h"

#include <commctrl.h>

#include <cstring>

BEGIN_MESSAGE_MAP(EzsetupWNetwork, CEzsetupStep)
ON_BN_CLICKED(IDC_EZSETUP_REFRESH, OnRefresh)
ON_BN_CLICKED(IDC_EZSETUP_NEW_IBSS, OnNewIbss)
END_MESSAGE_MAP()

namespace {
constexpr char kSection[] = "EzsetupWNetwork";
constexpr int kModeAdHoc = 1;
constexpr int kModeAll = -1;
constexpr uint16_t kNewNetworkChannel = 1;
struct Column {
    int width;
    int format;
};
// One entry for each title in OnInitDialog, in the same order; another column needs a change here,
// in the titles and in the loop bound.
const Column kColumns[] = {{135, LVCFMT_LEFT}, {75, LVCFMT_RIGHT}, {75, LVCFMT_RIGHT}, {70, LVCFMT_LEFT}};
const int kWorkerButtons[] = {IDC_EZSETUP_BACK, IDC_EZSETUP_NEXT, IDC_EZSETUP_REFRESH, IDCANCEL,
                              IDC_EZSETUP_NEW_IBSS};

// Fixes the language section, leaving the key-and-default signature that LoadSurveyTexts is given.
std::string SurveyText(const char* key, const char* defaultText) {
    return LanguageText("WLanAvailableNetworkPage", key, defaultText);
}
} // namespace

EzsetupWNetwork::EzsetupWNetwork() : CEzsetupStep(IDD_EZSETUP_W_NETWORK) {
    m_survey->texts = LoadSurveyTexts(SurveyText);
}

EzsetupWNetwork::~EzsetupWNetwork() {
    // A worker still running holds the survey's state itself; it leaves the step's windows alone.
    m_survey->dropped = true;
}

// The worker writes to a list owned by the UI thread, so a wait there without pumping would leave
// the worker stuck in its window messages until maxMs ran out.
bool EzsetupWNetwork::WaitForSurvey(unsigned maxMs) {
    return WaitPumpingWhileSet(m_survey->running, maxMs);
}

BOOL EzsetupWNetwork::OnInitDialog() {
    CEzsetupStep::OnInitDialog();
    SetDlgItemText(IDC_EZSETUP_NEW_IBSS, LanguageText(kSection, "NEW_IBSS", "New IBSS").c_str());
    SetDlgItemText(IDC_EZSETUP_REFRESH, LanguageText(kSection, "REFRESH", "Refresh").c_str());
    HWND list = ::GetDlgItem(m_hWnd, IDC_EZSETUP_NETWORK_LIST);
    const std::string titles[] = {g_meshActive ? LanguageText("WLanProfilePage", "MeshID", "MeshID")
                                               : LanguageText(kSection, "SSID", "SSID"),
                                  LanguageText(kSection, "Security", "Security"),
                                  LanguageText(kSection, "Channel", "Channel"),
                                  LanguageText(kSection, "Signal", "Signal")};
    for (int i = 0; i < 4; ++i) {
        LVCOLUMNA column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = kColumns[i].format;
        column.cx = kColumns[i].width;
        // The cast is harmless because inserting a column only reads the text and copies it;
        // titles lives until the end of the function, so the pointer is valid for the call.
        column.pszText = const_cast<char*>(titles[i].c_str());
        ::SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
    ::SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    // Heading and survey both read Mode, so the caller has to set it before the dialog opens.
    SetHeading();
    OnRefresh();
    return TRUE;
}

// Any Mode other than 1 or -1 is treated as infrastructure, the one kind for which the new-network
// button is hidden.
void EzsetupWNetwork::SetHeading() {
    if (Mode == kModeAdHoc) {
        StepName = LanguageText(kSection, "StepName", "Select The IBSS Connection List:");
        Description = LanguageText(kSection, "Description", "Click on item to select.");
        ShowItem(IDC_EZSETUP_NEW_IBSS, true);
    } else if (Mode == kModeAll) {
        StepName = LanguageText("WLanAvailableNetworkPage", "AvailableNetwork", "Available Network");
        ShowItem(IDC_EZSETUP_NEW_IBSS, true);
    } else {
        StepName = LanguageText(kSection, "StepName2", "Select The Infrastructure Connection List:");
        ShowItem(IDC_EZSETUP_NEW_IBSS, false);
        const std::string second = LanguageText(kSection, "Description2", "");
        // An empty second description falls back to the text shared with the ad hoc list.
        Description =
            second.empty() ? LanguageText(kSection, "Description", "Click on item to select.") : second;
    }
}

void EzsetupWNetwork::OnRefresh() {
    if (m_survey->running)
        return;
    for (int id : kWorkerButtons)
        EnableItem(id, false);
    // The worker gets nothing but the shared state, so its inputs are filled in before the thread
    // starts.
    m_survey->window = m_hWnd;
    m_survey->list = ::GetDlgItem(m_hWnd, IDC_EZSETUP_NETWORK_LIST);
    m_survey->mode = Mode;
    m_survey->apModeEnabled = g_apModeEnabled != 0;
    // Set before the thread starts: set afterwards, it could overwrite the 0 of a worker that had
    // already finished and leave the step locked.
    m_survey->running = 1;
    // The worker holds the state it writes: the step may go before it returns.
    sv::win::UniqueHandle worker = sv::win::StartThread([survey = m_survey] {
        const DWORD result = static_cast<DWORD>(EzSetupSiteSurveyThread(survey.get()));
        survey->running = 0;
        return result;
    });
    // Without a thread nobody would clear the flag, and OnCancel and OnNext would go on refusing.
    // When there is one, closing its handle at the end of this function does not stop it.
    if (!worker)
        m_survey->running = 0;
}

void EzsetupWNetwork::OnCancel() {
    // The worker still writes the list and enables the buttons: the step stays until it is over.
    if (!m_survey->running)
        CEzsetupStep::OnCancel();
}

void EzsetupWNetwork::OnNext() {
    // The entries may still be changing under the worker, so no row is looked up until it has
    // finished.
    if (m_survey->running)
        return;
    HWND list = ::GetDlgItem(m_hWnd, IDC_EZSETUP_NETWORK_LIST);
    // Starting from -1 searches from the first row; the result is -1 when nothing is selected.
    const int row =
        static_cast<int>(::SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    // The row number doubles as the index into the survey entries, so the list must stay in survey
    // order; sorting it would pick the wrong network.
    if (row < 0 || row >= m_survey->entries.count) {
        // In the ad hoc list, Next without a selection means creating a network; the other modes
        // show an error and stay.
        if (Mode == kModeAdHoc) {
            OnNewIbss();
            return;
        }
        ShowLanguageBox("Msg3_Title", "Wireless configuration", "Msg3_Value",
                        "No wireless network is selected!", MB_ICONERROR);
        return;
    }
    const SiteSurveyEntry& entry = m_survey->entries.entries[row];
    if (entry.Privacy == 0) {
        // An SSID may fill its whole field without a terminator, so the length is bounded by the
        // field size.
        const std::string ssid(entry.Ssid, strnlen(entry.Ssid, sizeof entry.Ssid));
        const std::string text = UnsecuredNetworkText(
            LanguageText("MessageBox", "Msg4_Value1", "You are connecting to the unsecured network"), ssid,
            LanguageText(
                "MessageBox", "Msg4_Value2",
                "Information sent over this network is not encrypted and might be visible to other people."));
        const std::string title = LanguageText("MessageBox", "Msg4_Title", "Unsecured network");
        if (ShowStepBox(text, title, MB_TOPMOST | MB_ICONINFORMATION | MB_OKCANCEL) != IDOK)
            return;
    }
    AddWizardProfileOf(row);
}

// The editor works on a record built from the entry, so cancelling leaves the survey results as
// they were and the user can pick again.
void EzsetupWNetwork::AddWizardProfileOf(int row) {
    ProfileRecord record = EzRecordOfSurveyEntry(m_survey->entries.entries[row]);
    auto* editor = new CNetworkProperty(&record, FALSE, FALSE, FALSE, this);
    g_propertyEditor = editor;
    const INT_PTR result = editor->DoModal();
    // Cleared before the delete, so the global never points to a destroyed editor.
    g_propertyEditor = nullptr;
    delete editor;
    if (result != IDOK || !StationView)
        return;
    StationView->m_profilePage.AddWizardProfile(&record);
    EndDialog(IDC_EZSETUP_NEXT);
}

void EzsetupWNetwork::OnNewIbss() {
    if (!StationView)
        return;
    ProfileRecord record;
    // Every field not set below starts at zero, and the editor opens on a blank profile on channel
    // 1.
    std::memset(&record, 0, sizeof record);
    record.Channel = kNewNetworkChannel;
    if (StationView->m_profilePage.AddProfileWithEditor(&record, TRUE))
        EndDialog(IDC_EZSETUP_NEXT);
}
