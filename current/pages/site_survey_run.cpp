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
    if (running && now < deadline)
        return SurveyStart::kUnderWay;
    if (!idle)
        return running ? SurveyStart::kPastDeadline : SurveyStart::kFinishing;
    // Only a survey flag held past its deadline by no worker of ours is left: start anew.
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
