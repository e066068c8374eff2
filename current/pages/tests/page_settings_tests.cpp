// The settings records: defaults, serialisation order and failures, Load and Save.
#include "current/pages/page_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hands out and takes values by name, failing the item numbered failAt (1-based, 0: none).
class FakeStorage : public SettingsStorage {
public:
    // Reaches the records on two paths: through ContinueOnError(), and as the first argument that
    // SerializeSection passes on to Serialize.
    bool continueOnError = false;
    bool beginOk = true;
    bool endOk = true;
    // Counted against the length of calls, so Begin and section entries use up numbers too. When a
    // test calls Serialize on a record directly, number 3 is that record's third value.
    int failAt = 0;
    // Rises by one per successful load, so a loaded number tells its position: the first value
    // gets 100, the ninth 108.
    int32_t next = 100;
    std::vector<std::string> calls;

    bool ContinueOnError() override { return continueOnError; }
    bool BeginSave() override { return Log("BeginSave", beginOk); }
    bool EndSave() override { return Log("EndSave", endOk); }
    bool BeginLoad() override { return Log("BeginLoad", beginOk); }
    bool EndLoad() override { return Log("EndLoad", endOk); }
    // Hands the record this same storage, so its values are logged right behind the section entry
    // and the nesting can be read from one flat list.
    bool SerializeSection(const char* name, CSettings& record, bool save) override {
        calls.push_back(std::string("section ") + name);
        return record.Serialize(continueOnError, this, save, false);
    }
    bool SerializeInt(const char* name, int32_t* value, bool save) override {
        // Logged before the failure check, so a failing item still appears in calls and the list
        // length equals its 1-based number.
        calls.push_back(std::string(save ? "save " : "load ") + name);
        // Leaves before *value, saved or next changes, so whatever a field holds after a failed
        // load was put there by the record itself.
        if (int(calls.size()) == failAt)
            return false;
        if (save)
            saved.push_back(*value);
        else
            *value = next++;
        return true;
    }
    std::vector<int32_t> saved;

private:
    // The entry is made whatever the result, which lets a test see that a failing Begin or End was
    // called.
    bool Log(const char* what, bool result) {
        calls.push_back(what);
        return result;
    }
};

TEST(PageSettings, BuiltRecordsHoldTheirDefaults) {
    const CAppSettings app;
    const CWLanAdvancedPageSettings& s = app.station;
    EXPECT_EQ(0, s.nPowerSaveMode);
    EXPECT_EQ(2, s.nTurboMode);
    EXPECT_EQ(1, s.nWirelessMode);
    EXPECT_EQ(2, s.nPreambleMode);
    EXPECT_EQ(0, s.nChannelPlan);
    EXPECT_EQ(0, s.nDataRate);
    EXPECT_EQ(2432, s.nFragTH);
    EXPECT_EQ(2432, s.nRtsTH);
    EXPECT_EQ(4, s.nCountry);
    const CWLanAPAdvancedPageSettings& ap = app.accessPoint;
    EXPECT_EQ(3, ap.nDTIMCount);
    EXPECT_EQ(100, ap.nBeaconInterval);
    EXPECT_EQ(2, ap.nAuthType);
    EXPECT_EQ(2, ap.nPreambleMode);
    EXPECT_EQ(0, ap.nDataRate);
}

TEST(PageSettings, StopOnErrorTransfersOnlyTheItemsBeforeTheFailure) {
    CWLanAdvancedPageSettings s;
    FakeStorage storage;
    storage.failAt = 3;
    // The first two items load 100 and 101. The third is logged and fails, which ends the run
    // before nPreambleMode is requested.
    EXPECT_FALSE(s.Serialize(false, &storage, false, false));
    EXPECT_EQ(100, s.nPowerSaveMode);
    EXPECT_EQ(101, s.nTurboMode);
    EXPECT_EQ(1, s.nWirelessMode); // failed: untouched
    EXPECT_EQ(2, s.nPreambleMode); // never asked
    const std::vector<std::string> expected = {"load nPowerSaveMode", "load nTurboMode",
                                               "load nWirelessMode"};
    EXPECT_EQ(expected, storage.calls);

    FakeStorage saving;
    saving.failAt = 3;
    EXPECT_FALSE(s.Serialize(false, &saving, true, false));
    // The record still holds 100 and 101 from the load above. Those two are saved before item 3
    // fails.
    EXPECT_EQ((std::vector<int32_t>{100, 101}), saving.saved);
}

TEST(PageSettings, ContinueOnErrorDefaultsFailedLoadsAndFailsSaves) {
    CWLanAPAdvancedPageSettings ap;
    // 77 is neither the default nor a number the storage hands out, so the 2 expected below proves
    // a reset and not an untouched field.
    ap.nAuthType = 77;
    FakeStorage storage;
    storage.failAt = 3;
    EXPECT_TRUE(ap.Serialize(true, &storage, false, false));
    EXPECT_EQ(100, ap.nDTIMCount);
    EXPECT_EQ(2, ap.nAuthType); // failed load: default
    EXPECT_EQ(5u, storage.calls.size());
    FakeStorage saving;
    saving.failAt = 1;
    // Failure counts differently by direction: a load with a failed item returns true, a save
    // returns false. The other four of the five values are still written.
    EXPECT_FALSE(ap.Serialize(true, &saving, true, false));
    EXPECT_EQ(4u, saving.saved.size());
}

TEST(PageSettings, AppSettingsLoadsBothSectionsBetweenBeginAndEnd) {
    CAppSettings app;
    FakeStorage storage;
    EXPECT_TRUE(app.Load(storage));
    // BeginLoad, a section with 9 values, a section with 5 values and EndLoad: 1 + 1 + 9 + 1 + 5 +
    // 1 = 18. The second section therefore sits at index 11 and EndLoad at 17.
    ASSERT_EQ(18u, storage.calls.size());
    EXPECT_EQ("BeginLoad", storage.calls[0]);
    EXPECT_EQ("section CWLanAdvancedPageS", storage.calls[1]);
    EXPECT_EQ("section CWLanAPAdvancedPageS", storage.calls[11]);
    EXPECT_EQ("load nDTIMCount", storage.calls[12]);
    EXPECT_EQ("EndLoad", storage.calls[17]);
    // nCountry is the ninth station value, 100 + 8.
    EXPECT_EQ(108, app.station.nCountry);
}

TEST(PageSettings, FailedBeginSkipsTheValuesButStillEnds) {
    CAppSettings app;
    FakeStorage storage;
    storage.beginOk = false;
    EXPECT_FALSE(app.Save(storage));
    EXPECT_EQ((std::vector<std::string>{"BeginSave", "EndSave"}), storage.calls);
    FakeStorage ending;
    ending.endOk = false;
    EXPECT_FALSE(app.Save(ending));
    // All 9 + 5 values were written before EndSave failed, yet Save reports false.
    EXPECT_EQ(14u, ending.saved.size());
}

TEST(PageSettings, SetDefaultsTouchesNoStorage) {
    CAppSettings app;
    app.station.nRtsTH = 5;
    app.accessPoint.nDTIMCount = 9;
    // The last argument asks for defaults. Storage is null here, so this path must not call
    // through it.
    EXPECT_TRUE(app.Serialize(false, nullptr, false, true));
    EXPECT_EQ(2432, app.station.nRtsTH);
    EXPECT_EQ(3, app.accessPoint.nDTIMCount);
}

TEST(PageSettings, StoredNumbersReadPlainDecimal) {
    EXPECT_EQ(15, StoredNumber("15"));
    EXPECT_EQ(0, StoredNumber("abc"));
    EXPECT_EQ(-5, StoredNumber("-5"));
    EXPECT_EQ(12, StoredNumber("12x"));
    // Too large for 32 bits: the result is held at the upper limit instead of wrapping round.
    EXPECT_EQ(INT32_MAX, StoredNumber("99999999999999"));
    EXPECT_EQ(0, StoredNumber(nullptr));
}

} // namespace
