/*
 * Runs a site survey on a worker thread and shows the sorted result in one of two lists.
 * StartSiteSurvey claims the busy flag; the worker asks the driver, sorts the entries, finds the
 * joined one and hands the list work to the window thread through Synchronize. The entries are
 * kept in a table per list, and a row's Data leads back to its entry wherever sorting puts the
 * row. That table has no lock, so the lookups belong on the window thread too.
 */
#include "classic/shell/site_survey.h"

#include "classic/core/survey_rows.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/main_form.h"
#include "platform/vcl/thread.h"
#include "platform/win/worker_thread.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

#include <cstring>
#include <ctime>
#include <map>
#include <vector>

using namespace sv::vcl;

namespace {

constexpr size_t kLinkSsidBuffer = 64;
constexpr size_t kMaxSsidLength = 32;

// The entries behind each survey list; a row's Data is its entry's index + 1 (0: no entry).
std::map<const TListView*, std::vector<SiteSurveyEntryClassic>> s_entries;
// The last worker's thread, for the shutdown's wait.
sv::win::UniqueHandle s_lastWorker;

std::string TimeOfDay() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_s(&local, &now);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

// When the driver call fails, the link goes back with its default values. The SSID is cut at 32
// characters although the buffer holds 64.
SurveyLinkInfo ReadLinkInfo() {
    int state = 0, type = 0;
    char ssid[kLinkSsidBuffer] = {};
    unsigned char bssid[6] = {};
    SurveyLinkInfo link;
    if (!SV_GetStatusLinkInfo(&state, &type, ssid, bssid))
        return link;
    link.type = type;
    link.ssid.assign(ssid, strnlen(ssid, kMaxSsidLength));
    std::memcpy(link.bssid, bssid, sizeof link.bssid);
    return link;
}

class Siteservey_Thread : public TThread {
public:
    const char* ClassName() const override { return "Siteservey_Thread"; }

protected:
    void Execute() override {
        // However the survey ends, the next one may start.
        struct BusyEnd {
            // Runs when Execute leaves its scope, so the flag stays set until both Synchronize
            // calls have returned.
            ~BusyEnd() { g_surveyBusy = false; }
        } busyEnd;
        std::vector<SiteSurveyEntryClassic> entries(kSvSurveyTableEntries);
        unsigned char done = 1;
        int count = ClassicSurveyCount(SV_SiteSurveyEx(entries.data(), &done, 0));
        entries.resize(static_cast<size_t>(count));
        SortSurveyEntries(entries.data(), count);
        // The result is an index into the sorted entries, so the sort has to come first and the
        // order must not change afterwards.
        m_linked = FindLinkedSurveyEntry(entries.data(), count, ReadLinkInfo());
        m_entries = std::move(entries);
        // FillList goes first because it sets m_list, which ShowSurveyResult compares with
        // Scanlist.
        Synchronize([this] { FillList(); });
        Synchronize([this] { ShowSurveyResult(); });
    }

private:
    // Window thread: the target list gets one row per entry, in the sorted order.
    void FillList() {
        TMain_Form* form = Main_Form;
        if (!form)
            return;
        // The target is read when the rows are filled, not when the survey starts, so a change
        // made in between decides the list.
        m_list = g_surveyTarget ? form->Scanlist_02 : form->Scanlist;
        const SurveyNetTypeTexts texts = {form->Text("Label104"), form->Text("Label105")};
        m_list->Clear();
        for (size_t i = 0; i < m_entries.size(); ++i) {
            TListItem row{"", SurveyRowSubItems(m_entries[i], texts), SurveyRowImage(m_entries[i])};
            // Entry 0 is stored as 1 and entry 4 as 5, which leaves 0 free to mean a row without
            // an entry.
            row.Data = static_cast<intptr_t>(i) + 1;
            m_list->AddItem(row);
        }
        s_entries[m_list] = m_entries;
    }

    // Window thread: the Site Survey list by signal, the joined row kept, the first selected.
    void ShowSurveyResult() {
        TMain_Form* form = Main_Form;
        if (!form || m_list != form->Scanlist)
            return;
        // Sorting moves the rows, so the joined entry's row is looked up only afterwards: entry 3
        // may by then stand in row 0.
        form->SortScanlistBySignal();
        g_surveySortToggle = 0;
        g_linkedSurveyRow = SurveyRowOfEntry(*form->Scanlist, m_linked);
        if (form->Scanlist->ItemCount() > 0) {
            form->Scanlist->Select(0);
            if (form->Panel2->Visible)
                form->ShowSurveyDetails();
        }
        form->Scanlist->Repaint();
    }

    std::vector<SiteSurveyEntryClassic> m_entries;
    // Index of the joined network in m_entries, or -1 for none.
    int m_linked = -1;
    TListView* m_list = nullptr;
};

} // namespace

bool StartSiteSurvey(TMain_Form& form) {
    // The exchange tests and sets the flag in one step, so two callers cannot both start a survey.
    // The failure path below has to clear it again, as no worker will.
    if (g_surveyBusy.exchange(true))
        return false;
    g_linkedSurveyRow = -1;
    g_selSurveyTime = TimeOfDay();
    auto* worker = new Siteservey_Thread();
    if (!worker->Handle()) {
        delete worker;
        g_surveyBusy = false;
        return false;
    }
    // The copy is made before Resume because FreeOnTerminate lets the worker object delete itself
    // at its end, after which its own handle can no longer be used for the wait.
    HANDLE copy = nullptr;
    DuplicateHandle(GetCurrentProcess(), worker->Handle(), GetCurrentProcess(), &copy, SYNCHRONIZE, FALSE, 0);
    s_lastWorker.Reset(copy);
    worker->SetPriority(TThreadPriority::tpNormal);
    worker->FreeOnTerminate = true;
    worker->Resume();
    return true;
}

// Returns true at once when no worker is held. After a timeout the handle is kept, so a later call
// can wait again.
bool WaitForSiteSurvey(DWORD timeoutMs) {
    if (!s_lastWorker)
        return true;
    if (!sv::win::JoinThread(s_lastWorker.Get(), timeoutMs))
        return false;
    s_lastWorker.Reset();
    return true;
}

int SurveyEntryIndexOfRow(const TListView& list, int row) {
    if (row < 0 || row >= list.ItemCount())
        return -1;
    auto table = s_entries.find(&list);
    intptr_t index = list.Item(row).Data - 1;
    if (table == s_entries.end() || index < 0 || index >= static_cast<intptr_t>(table->second.size()))
        return -1;
    return static_cast<int>(index);
}

// The pointer leads into the stored table, so it must not be kept past the next survey that fills
// the same list.
const SiteSurveyEntryClassic* SurveyEntryOfRow(const TListView& list, int row) {
    int index = SurveyEntryIndexOfRow(list, row);
    return index < 0 ? nullptr : &s_entries[&list][static_cast<size_t>(index)];
}

int SurveyRowOfEntry(const TListView& list, int entryIndex) {
    if (entryIndex < 0)
        return -1;
    for (int row = 0; row < list.ItemCount(); ++row)
        if (list.Item(row).Data == static_cast<intptr_t>(entryIndex) + 1)
            return row;
    return -1;
}
