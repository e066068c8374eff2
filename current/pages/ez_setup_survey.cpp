/*
 * Surveys on a worker thread and shows the result in the step's list: the raw table is sorted,
 * filtered by mode, then written row by row. Everything passes through the shared
 * EzSetupSurveyStep, whose dropped flag is read before the first window call and again after the
 * driver's survey. The list calls are sent across threads, so the thread owning the windows must
 * keep handling messages while the worker runs.
 */
#include "current/pages/ez_setup_survey.h"

#include <commctrl.h>

#include <string>

#include "current/pages/res/pages_resource.h"
#include "current/pages/site_survey_list.h"

namespace {

constexpr int kSecurityColumn = 1;
constexpr int kChannelColumn = 2;
constexpr int kSignalColumn = 3;
constexpr int kModeAdHoc = 1;

const int kButtonsAlwaysEnabled[] = {IDC_EZSETUP_BACK, IDC_EZSETUP_REFRESH, IDCANCEL, IDC_EZSETUP_NEW_IBSS};

void EnableButton(HWND step, int id, bool enable) {
    if (HWND button = ::GetDlgItem(step, id))
        ::EnableWindow(button, enable);
}

} // namespace

UINT EzSetupSiteSurveyThread(LPVOID param) {
    auto* step = static_cast<EzSetupSurveyStep*>(param);
    if (!step || step->dropped)
        return 0;
    if (!step->images.GetSafeHandle())
        CreateSurveyImageList(step->images);
    ShowSurveyWaitingRow(step->list, step->texts.waiting);
    ::SendMessageA(step->list, LVM_SETIMAGELIST, LVSIL_SMALL,
                   reinterpret_cast<LPARAM>(step->images.GetSafeHandle()));

    // The done flag is not looked at: a scan still under way lists what it has.
    SurveyDriver& driver = CurrentSurveyDriver();
    unsigned char done = 1;
    SurveyTable& table = step->entries;
    table.count = SurveyCountInTable(driver.SiteSurvey(table.entries.data(), &done));
    // The step ended while the driver surveyed: its windows are gone or going.
    if (step->dropped)
        return 0;
    if (table.count >= 2)
        SortSurveyEntries(table.entries.data(), 0, table.count - 1);
    ::SendMessageA(step->list, LVM_DELETEALLITEMS, 0, 0);

    // Filtering packs the table, so the joined entry is looked up only afterwards; its index is
    // then also its row number.
    FilterSurveyByMode(table, step->mode, step->apModeEnabled);
    const int joined = FindLinkedEntry(table.entries.data(), table.count, driver.Link());
    for (int i = 0; i < table.count; ++i) {
        const SiteSurveyEntry& entry = table.entries[i];
        InsertSurveyRow(step->list, i, entry, i == joined);
        SetSurveyCell(step->list, i, kSecurityColumn, SurveySecurityOf(entry, step->texts).cipherColumn);
        SetSurveyCell(step->list, i, kChannelColumn, std::to_string(entry.Channel));
        SetSurveyCell(step->list, i, kSignalColumn, std::to_string(entry.Signal) + "%");
    }

    for (int id : kButtonsAlwaysEnabled)
        EnableButton(step->window, id, true);
    // Next needs a listed network, except in ad hoc mode, where it is enabled even over an empty
    // list.
    EnableButton(step->window, IDC_EZSETUP_NEXT, table.count > 0 || step->mode == kModeAdHoc);
    return 0;
}
