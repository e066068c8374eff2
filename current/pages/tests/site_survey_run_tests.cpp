// One survey over a fake driver, and the easy setup's mode filter.
#include "current/pages/site_survey_run.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Runs a survey against a scripted driver and checks what ends up in the working table. RunSurvey
// asks the driver for entries, clamps its count, may show the previous table instead, sorts, and
// returns the row of the joined network. The mode filter is then checked on a hand-filled table,
// and the start decision on plain flags and times, so no thread or clock is needed.
SiteSurveyEntry Entry(const char* ssid, uint8_t channel, uint8_t type = 1) {
    SiteSurveyEntry e;
    std::memset(&e, 0, sizeof e);
    e.NetworkType = type;
    std::strncpy(e.Ssid, ssid, sizeof e.Ssid - 1);
    e.Bssid[0] = 0x02;
    e.Bssid[5] = static_cast<uint8_t>(channel);
    e.Channel = channel;
    return e;
}

// Answers from public fields that a test sets before the run, so each case changes just the answer
// it is about.
class FakeSurveyDriver : public SurveyDriver {
public:
    std::vector<SiteSurveyEntry> networks;
    int answer = -2; // -2: the count of networks
    unsigned char done = 1;
    bool radioOn = true;
    SurveyLink link{1, "", {}};

    int SiteSurvey(SiteSurveyEntry* table, unsigned char* doneFlag) override {
        // The done flag goes both ways: the caller must pass it in as 1, and the driver overwrites
        // it with 0 while it is still scanning.
        EXPECT_EQ(*doneFlag, 1);
        // Bounded by the table size as well, so a long list in a test can't write past the
        // caller's table.
        for (size_t i = 0; i < networks.size() && i < kSvSurveyTableEntries; ++i)
            table[i] = networks[i];
        *doneFlag = done;
        return answer == -2 ? static_cast<int>(networks.size()) : answer;
    }
    bool RadioOn() override { return radioOn; }
    SurveyLink Link() override { return link; }
};

// Reads only the first count entries, as the rest of the table is not part of the result.
std::vector<std::string> Ssids(const SurveyTable& t) {
    std::vector<std::string> out;
    for (int i = 0; i < t.count; ++i)
        out.emplace_back(t.entries[i].Ssid);
    return out;
}

TEST(RunSurvey, SortsAndFindsTheJoinedNetwork) {
    FakeSurveyDriver driver;
    // Entry takes the last BSSID byte from the channel, so a and b on channel 6 share a BSSID and
    // only the SSID tells which is joined. The expected 2 is the row of b after sorting, not its
    // place 0 in the driver's list.
    driver.networks = {Entry("b", 6), Entry("a", 6), Entry("z", 1)};
    driver.link = {1, "b", {0x02, 0, 0, 0, 0, 6}};
    SurveyTable working;
    const SurveyTable previous;
    EXPECT_EQ(RunSurvey(driver, working, previous), 2);
    EXPECT_EQ(Ssids(working), (std::vector<std::string>{"z", "a", "b"}));
}

TEST(RunSurvey, StillScanningShowsThePreviousResultUnlessTheRadioIsOff) {
    SurveyTable previous;
    previous.entries[0] = Entry("old", 3);
    previous.count = 1;
    struct Case {
        unsigned char done;
        bool radioOn;
        std::vector<std::string> ssids;
    };
    // The previous table is used only when the scan is unfinished and the radio is on; with the
    // radio off the driver's own answer stands even though done is 0.
    const Case kCases[] = {
        {0, true, {"old"}},
        {0, false, {"new"}},
        {1, true, {"new"}},
    };
    for (const Case& c : kCases) {
        FakeSurveyDriver driver;
        driver.networks = {Entry("new", 5)};
        driver.done = c.done;
        driver.radioOn = c.radioOn;
        SurveyTable working;
        RunSurvey(driver, working, previous);
        EXPECT_EQ(Ssids(working), c.ssids) << int(c.done) << c.radioOn;
    }
}

TEST(RunSurvey, CountsOutsideTheTableAreClamped) {
    // The fake returns these counts without supplying any entries, so only the clamping is tested:
    // -7 becomes 0 and 250 the table size.
    const int kCounts[][2] = {{-7, 0}, {250, kSvSurveyTableEntries}};
    for (const auto& c : kCounts) {
        FakeSurveyDriver driver;
        driver.answer = c[0];
        SurveyTable working;
        RunSurvey(driver, working, SurveyTable{});
        EXPECT_EQ(working.count, c[1]) << c[0];
    }
}

TEST(FilterSurveyByMode, KeepsTheOrder) {
    struct Case {
        int mode;
        bool apMode;
        std::vector<std::string> ssids;
    };
    // Mode 0 keeps type 1 (the i names) and mode 1 keeps type 0 (the h names). Mode -1 keeps all,
    // but nothing when apMode is set, and mode 2 matches no entry.
    const Case kCases[] = {
        {-1, false, {"i1", "h1", "i2", "h2"}},
        {-1, true, {}},
        {0, false, {"i1", "i2"}},
        {0, true, {"i1", "i2"}},
        {1, true, {"h1", "h2"}},
        {2, false, {}},
    };
    for (const Case& c : kCases) {
        SurveyTable t;
        const SiteSurveyEntry entries[] = {Entry("i1", 1), Entry("h1", 2, 0), Entry("i2", 3),
                                           Entry("h2", 4, 0)};
        for (int i = 0; i < 4; ++i)
            t.entries[i] = entries[i];
        t.count = 4;
        FilterSurveyByMode(t, c.mode, c.apMode);
        EXPECT_EQ(Ssids(t), c.ssids) << c.mode << c.apMode;
    }
}

} // namespace

TEST(DecideSurveyStart, StartsWhenNoWorkerRunsOrTheRunningOneHung) {
    struct Case {
        bool running, idle;
        long long now, deadline;
        SurveyStart expected;
    };
    // An idle flag that is set starts a survey whatever the other values are. With it clear, a
    // running worker is left alone until now reaches the deadline, and 6000 against 6000 already
    // counts as hung.
    const Case kCases[] = {
        {false, true, 1000, 0, SurveyStart::kStart},
        {true, false, 1000, 6000, SurveyStart::kUnderWay},    // a second Refresh within the deadline
        {true, false, 6000, 6000, SurveyStart::kReplaceHung}, // hung: given up, a new one starts
        {true, false, 9000, 6000, SurveyStart::kReplaceHung},
        {false, false, 1000, 0, SurveyStart::kFinishing}, // the worker is on its way out
        {true, true, 9000, 6000, SurveyStart::kStart},    // a stale flag held by no worker
        {true, true, 1000, 6000, SurveyStart::kStart},    // the link worker's turn: no rows from it
    };
    // The results are cast to int so that a failed check prints a readable number for the scoped
    // enum.
    for (const Case& c : kCases)
        EXPECT_EQ(static_cast<int>(c.expected),
                  static_cast<int>(DecideSurveyStart(c.running, c.idle, c.now, c.deadline)))
            << c.running << c.idle << " " << c.now << " " << c.deadline;
}
