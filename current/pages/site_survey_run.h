// One survey without threads or windows: ask the driver, keep the previous result while the
// driver is still scanning, sort, and find the joined network. The survey worker runs it into
// a table of its own and hands the table to the page's window.
#pragma once

#include <array>

#include "current/pages/site_survey_table.h"

// What a survey asks of the driver library.
class SurveyDriver {
public:
    virtual ~SurveyDriver() = default;
    // SV_SiteSurveyEx: fills table (kSvSurveyTableEntries entries); done starts at 1.
    virtual int SiteSurvey(SiteSurveyEntry* table, unsigned char* done) = 0;
    virtual bool RadioOn() = 0;
    virtual SurveyLink Link() = 0;
};

struct SurveyTable {
    std::array<SiteSurveyEntry, kSvSurveyTableEntries> entries{};
    int count = 0;
};

// Surveys into `working`; while the driver is still scanning with the radio on, the previous
// complete table is shown again. Returns the index of the joined network, or -1.
int RunSurvey(SurveyDriver& driver, SurveyTable& working, const SurveyTable& lastComplete);

// What a Refresh does, given the survey flags: start a survey, or leave the one under way
// alone. A survey still running past its deadline is hung: it is replaced. Its worker cannot be
// stopped from outside, so it is given up (its late result is dropped) and a new survey starts.
enum class SurveyStart { kStart, kUnderWay, kReplaceHung, kFinishing };
// running: g_surveyRunning; idle: g_surveyIdle is signalled; now and deadline in milliseconds.
SurveyStart DecideSurveyStart(bool running, bool idle, long long now, long long deadline);

// Which networks the easy setup's network step lists: mode -1 all (only without the access
// point switch), 0 infrastructure, 1 ad hoc, anything else none. Keeps the order.
void FilterSurveyByMode(SurveyTable& table, int mode, bool apModeEnabled);
