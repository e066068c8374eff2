#include "current/pages/site_survey_run.h"

#include <cstring>

namespace {

constexpr int kModeAll = -1;
constexpr int kModeInfrastructure = 0;
constexpr int kModeAdHoc = 1;

bool Keeps(const SiteSurveyEntry& e, int mode, bool apModeEnabled) {
    if (mode == kModeInfrastructure)
        return e.NetworkType != 0;
    if (mode == kModeAdHoc)
        return e.NetworkType != 1;
    return mode == kModeAll && !apModeEnabled;
}

} // namespace

int RunSurvey(SurveyDriver& driver, SurveyTable& working, const SurveyTable& lastComplete) {
    unsigned char done = 1;
    const int count = SurveyCountInTable(driver.SiteSurvey(working.entries.data(), &done));
    if (!done && driver.RadioOn()) {
        working = lastComplete;
    } else {
        working.count = count;
    }
    if (working.count >= 2)
        SortSurveyEntries(working.entries.data(), 0, working.count - 1);
    return FindLinkedEntry(working.entries.data(), working.count, driver.Link());
}

SurveyStart DecideSurveyStart(bool running, bool idle, long long now, long long deadline) {
    if (!idle) {
        if (!running)
            return SurveyStart::kFinishing;
        return now < deadline ? SurveyStart::kUnderWay : SurveyStart::kReplaceHung;
    }
    // A flag held by no worker of ours: a stale one, or the link worker's turn for the
    // placeholder's network choice, which sends no rows. The new worker waits for that link.
    return SurveyStart::kStart;
}

void FilterSurveyByMode(SurveyTable& table, int mode, bool apModeEnabled) {
    int kept = 0;
    for (int i = 0; i < table.count; ++i)
        if (Keeps(table.entries[i], mode, apModeEnabled)) {
            if (kept != i)
                std::memcpy(&table.entries[kept], &table.entries[i], sizeof(SiteSurveyEntry));
            ++kept;
        }
    table.count = kept;
}
