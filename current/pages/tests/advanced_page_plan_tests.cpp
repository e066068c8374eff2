// The Advanced tab's load, save, defaults, Apply and refresh against a recording driver and a
// store in memory; setters are compared as call lists.
#include "current/pages/advanced_page_plan.h"

#include "current/pages/channel_plans.h"
#include "svllib/svllib.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// A driver whose getters answer its fields and whose setters are recorded (and take effect).
class RecordingDriver : public AdvancedDriver {
public:
    // The tests rely on these start values: an adapter with bands B and G, mode code 1, and
    // preamble code 1, which is the Auto entry of the list.
    int powerSave = 0, turbo = 2, supported = kSvModeB | kSvModeG, mode = 1, preamble = 1, plan = 0;
    // Automatic rate, with none of the four fixed rates marked.
    RateArguments rates{1, {0, 0, 0, 0}};
    int frag = 2432, rts = 2432;
    bool xlink = false;
    // When false, GetWmm reports failure although it still fills both outputs.
    bool wmmAnswers = true;
    int qos = 0, apsd = 0;
    Calls calls;

    int GetPowerSaveMode() override { return powerSave; }
    // The call is recorded and then takes effect, so a later getter answers the new value and a
    // second refresh can find nothing left to send.
    void SetPowerSaveMode(int m) override { Record("SetPowerSaveMode", m), powerSave = m; }
    int GetTurboMode() override { return turbo; }
    void SetTurboMode(int m) override { Record("SetTurboMode", m), turbo = m; }
    int GetSupportedWirelessMode() override { return supported; }
    int GetWirelessMode() override { return mode; }
    // Recorded only. The mode that GetWirelessMode answers is changed by SetWirelessMode.
    void EnableWirelessMode(const WirelessModeBands& b) override {
        calls.push_back("EnableWirelessMode(" + std::to_string(b.a) + "," + std::to_string(b.b) + "," +
                        std::to_string(b.g) + "," + std::to_string(b.n24) + "," + std::to_string(b.n5) + ")");
    }
    void SetWirelessMode(int c) override { Record("SetWirelessMode", c), mode = c; }
    void SetAdhocDefaultWirelessMode(int c) override { Record("SetAdhocDefaultWirelessMode", c); }
    int GetPreambleMode() override { return preamble; }
    void SetPreambleMode(int c) override { Record("SetPreambleMode", c), preamble = c; }
    int GetChannelPlan() override { return plan; }
    void SetChannelPlan(int p) override { Record("SetChannelPlan", p), plan = p; }
    RateArguments GetRates() override { return rates; }
    void SetRates(const RateArguments& r) override {
        calls.push_back("SetRates(" + std::to_string(r.autoRate) + "," + std::to_string(r.rates[0]) + "," +
                        std::to_string(r.rates[1]) + "," + std::to_string(r.rates[2]) + "," +
                        std::to_string(r.rates[3]) + ")");
        rates = r;
    }
    int GetFragmentationThreshold() override { return frag; }
    void SetFragmentationThreshold(int v) override { Record("SetFragmentationThreshold", v), frag = v; }
    int GetRtsThreshold() override { return rts; }
    // The recorded name is spelled "SetRTSThreshold", and the expected lists must use that
    // spelling.
    void SetRtsThreshold(int v) override { Record("SetRTSThreshold", v), rts = v; }
    bool GetIsXlink() override { return xlink; }
    void SetIsXlink(bool on) override { Record("SetIsXlink", on), xlink = on; }
    bool GetWmm(int& q, int& a) override {
        q = qos;
        a = apsd;
        return wmmAnswers;
    }
    // Recorded without changing qos or apsd, so GetWmm goes on answering what the test set.
    void SetWmm(int q, int a) override {
        calls.push_back("SetWmm(" + std::to_string(q) + "," + std::to_string(a) + ")");
    }
    // Messages stay out of the call list, so their wording cannot break a comparison.
    void Log(const std::string&) override {}
    // Recorded instead of slept: the tests run without delay, yet the length and place of the
    // pause are still checked.
    void Wait(unsigned ms) override { Record("Wait", int(ms)); }
    void Relink() override { calls.push_back("Relink"); }

private:
    // One text form for each single-value call, such as "SetTurboMode(0)"; a bool is recorded as 0
    // or 1.
    void Record(const char* name, int value) {
        calls.push_back(std::string(name) + "(" + std::to_string(value) + ")");
    }
};

class MemoryStore : public AdvancedStore {
public:
    std::map<std::string, std::string> values;
    // Holds the writes in order, while the map keeps only the last value. Tests that fill values
    // directly leave no trace here.
    Calls writes;
    std::string Read(const char* name) override {
        // A name that was never stored reads as empty text, which is how the tests stand for a
        // fresh machine.
        const auto it = values.find(name);
        return it == values.end() ? "" : it->second;
    }
    void Write(const char* name, const std::string& text) override {
        values[name] = text;
        writes.push_back(std::string(name) + "=" + text);
    }
};

// Only the first three regions have names; the remaining entries are null.
const char* const kRegionNamesForTest[kRegionCount] = {"FCC Standard", "IC Standard", "ETSI Standard"};

// Keeps one set of state, controls, store and driver across calls, since several tests depend on
// what an earlier refresh left behind.
struct Page {
    AdvancedPageState state;
    AdvancedControls controls;
    MemoryStore store;
    RecordingDriver driver;
    // The state holds no region names of its own, so they are set before the first refresh.
    Page() { state.regionNames = kRegionNamesForTest; }
    void Refresh(bool first) { RefreshAdvancedPage(state, controls, store, driver, first); }
    void Apply(AdvancedRadio radio = {}) { ApplyAdvancedSettings(state, controls, store, driver, radio); }
};

TEST(AdvancedPlan, FirstRefreshOnAFreshMachineShowsTheDriverAndStoresOnlyTheDefaults) {
    Page page;
    // Differs from the fake's start value 0, so a 2 in the control must have come from the driver.
    page.driver.plan = 2;
    page.Refresh(false);
    EXPECT_EQ(1, page.controls.mode);
    EXPECT_EQ(2, page.controls.plan);
    EXPECT_EQ(0, page.controls.rate);
    EXPECT_EQ("2432", page.controls.fragText);
    // The whole list is compared, so a write of any other setting would fail the test.
    EXPECT_EQ((Calls{"Def_WirelessMode=1", "Def_ChannelPlan=2"}), page.store.writes);
    EXPECT_EQ(Calls{}, page.driver.calls); // the default preamble (Auto) is the driver's
}

TEST(AdvancedPlan, ApplyWithNothingChangedRunsOnlyTheWirelessModeCalls) {
    Page page;
    page.Refresh(false);
    // Drops the calls of the refresh, so that the list below holds those of Apply alone.
    page.driver.calls.clear();
    page.Apply();
    // The mode calls are sent even without a change. The five flags are a, b, g, n24 and n5, so
    // mode code 1 turns on b and g. No Relink follows, as nothing changed.
    EXPECT_EQ((Calls{"EnableWirelessMode(0,1,1,0,0)", "SetWirelessMode(1)", "SetAdhocDefaultWirelessMode(1)",
                     "Wait(1000)"}),
              page.driver.calls);
    EXPECT_EQ("1", page.store.values["WirelessMode"]);
    EXPECT_EQ("0", page.store.values["set_ChannelPlan"]);
}

TEST(AdvancedPlan, ApplyOfChangedOptionsSetsThemAndRelinks) {
    Page page;
    page.Refresh(false);
    page.driver.calls.clear();
    page.controls.powerSave = 1;
    page.controls.preamble = 1; // Short: driver code 2
    // List index 2 marks the second fixed rate: SetRates(0,0,2,0,0) is automatic off, then the
    // four rates.
    page.controls.rate = 2;
    // An odd threshold is rounded up, so 1002 is both sent and stored; the -5 below becomes 0.
    page.controls.fragText = "1001";
    page.controls.rtsText = "-5";
    page.controls.turbo = 0;
    page.controls.xlink = true;
    page.controls.qos = true;
    page.controls.apsd = true;
    page.Apply();
    // The order matters as well as the values: all setters, then the pause, then Relink. The
    // ticked apsd box is sent as 7.
    EXPECT_EQ((Calls{"SetPowerSaveMode(1)", "EnableWirelessMode(0,1,1,0,0)", "SetWirelessMode(1)",
                     "SetAdhocDefaultWirelessMode(1)", "SetPreambleMode(2)", "SetRates(0,0,2,0,0)",
                     "SetFragmentationThreshold(1002)", "SetRTSThreshold(0)", "SetTurboMode(0)",
                     "SetIsXlink(1)", "SetWmm(1,7)", "Wait(1000)", "Relink"}),
              page.driver.calls);
    EXPECT_EQ("1002", page.store.values["nFragTH"]);
    EXPECT_EQ("0", page.store.values["nRtsTH"]);
    // The store keeps the list index 1, not the driver's code 2.
    EXPECT_EQ("1", page.store.values["PreambleMode"]);
}

TEST(AdvancedPlan, RadioOffAppliesWithoutRelink) {
    Page page;
    page.Refresh(false);
    page.driver.calls.clear();
    page.controls.powerSave = 2;
    // The changed power save mode is still sent, but the calls end with the pause instead of
    // Relink.
    page.Apply(AdvancedRadio{true, false});
    EXPECT_EQ("SetPowerSaveMode(2)", page.driver.calls.front());
    EXPECT_EQ("Wait(1000)", page.driver.calls.back());
}

TEST(AdvancedPlan, DefaultPlanIsAppliedAsFifteenThenTheDriverPlanShownAndRelinked) {
    Page page;
    // A driver plan other than the default entry makes the choice below a real change.
    page.driver.plan = 2;
    page.Refresh(false);
    page.driver.calls.clear();
    page.controls.plan = kDefaultPlanIndex;
    page.Apply();
    EXPECT_EQ((Calls{"EnableWirelessMode(0,1,1,0,0)", "SetWirelessMode(1)", "SetAdhocDefaultWirelessMode(1)",
                     "SetChannelPlan(15)", "Wait(1000)", "Relink"}),
              page.driver.calls);
    // The store keeps the plan code 15, while the control keeps the list index.
    EXPECT_EQ("15", page.store.values["set_ChannelPlan"]);
    EXPECT_EQ(kDefaultPlanIndex, page.controls.plan);
}

TEST(AdvancedPlan, FirstRefreshAfterStartAppliesStoredPreamblePlanAndRtsOnce) {
    Page page;
    // The preamble is stored as a list index: 1 is Short, which the driver knows as code 2.
    page.store.values = {{"PreambleMode", "1"}, {"set_ChannelPlan", "4"}, {"nRtsTH", "500"}};
    page.Refresh(true);
    // The plan and the RTS threshold are sent at once, but the preamble has reached only the
    // control so far.
    EXPECT_EQ((Calls{"SetChannelPlan(4)", "SetRTSThreshold(500)"}), page.driver.calls);
    EXPECT_EQ(1, page.controls.preamble);
    page.driver.calls.clear();
    page.Refresh(false); // the loaded preamble reaches the driver now
    EXPECT_EQ((Calls{"SetPreambleMode(2)"}), page.driver.calls);
    page.driver.calls.clear();
    // The fake driver now answers preamble code 2, so control and driver agree and nothing is
    // sent.
    page.Refresh(false);
    EXPECT_EQ(Calls{}, page.driver.calls);
}

TEST(AdvancedPlan, StoredValuesOutsideTheListsLeaveTheControls) {
    Page page;
    // Gives the controls valid values first, so the checks below can show which ones the bad texts
    // leave alone.
    page.Refresh(false);
    page.store.values["WirelessMode"] = "7";
    page.store.values["PreambleMode"] = "abc"; // reads 0: Long
    page.store.values["DataRate"] = "9";
    page.store.values["PowerSaveMode"] = "-1";
    page.store.values["nFragTH"] = "99999";
    // Below the range, so it becomes 0 and is still sent: the RTS threshold is the only setting
    // this load passes to the driver.
    page.store.values["nRtsTH"] = "-40";
    page.driver.calls.clear();
    LoadAdvancedSettings(page.state, page.controls, page.store, page.driver);
    EXPECT_EQ(1, page.controls.mode);
    EXPECT_EQ(0, page.controls.preamble);
    EXPECT_EQ(0, page.controls.rate);
    EXPECT_EQ(0, page.controls.powerSave);
    EXPECT_EQ("2432", page.controls.fragText);
    EXPECT_EQ("0", page.controls.rtsText);
    EXPECT_EQ((Calls{"SetRTSThreshold(0)"}), page.driver.calls);
}

TEST(AdvancedPlan, WmmThatDoesNotAnswerHidesTheGroupUntilTheNextRefresh) {
    Page page;
    page.driver.wmmAnswers = false;
    page.Refresh(true);
    EXPECT_FALSE(page.controls.wmmShown);
    EXPECT_FALSE(page.state.wmm);
    // Ticked although the group is hidden, to show that Apply goes by the page state and not by
    // the box.
    page.controls.qos = true;
    page.driver.calls.clear();
    page.Apply();
    // Searches each call for "Wmm" instead of comparing the list, so the other calls of Apply do
    // not matter here.
    for (const std::string& call : page.driver.calls)
        EXPECT_EQ(std::string::npos, call.find("Wmm")) << call;
}

TEST(AdvancedPlan, SetDefaultsChangesOnlyTheControls) {
    Page page;
    page.Refresh(false);
    page.controls.powerSave = 1;
    page.controls.fragText = "300";
    page.driver.calls.clear();
    // The refresh has written the two Def_ values, which must not count as writes of
    // SetAdvancedDefaults.
    page.store.writes.clear();
    SetAdvancedDefaults(page.state, page.controls, page.store);
    EXPECT_EQ(0, page.controls.powerSave);
    EXPECT_EQ(2, page.controls.turbo);
    EXPECT_EQ(kPreambleAutoIndex, page.controls.preamble);
    EXPECT_EQ(0, page.controls.plan); // Def_ChannelPlan stored by the refresh
    EXPECT_EQ("2432", page.controls.fragText);
    EXPECT_EQ(Calls{}, page.driver.calls);
    EXPECT_EQ(Calls{}, page.store.writes);
    // Without a stored default plan the control falls back to the default entry.
    page.store.values.erase("Def_ChannelPlan");
    SetAdvancedDefaults(page.state, page.controls, page.store);
    EXPECT_EQ(kDefaultPlanIndex, page.controls.plan);
}

TEST(AdvancedPlan, RegionChoiceAppliesNothingUntilApply) {
    Page page;
    page.state.regionMode = true;
    page.Refresh(false);
    page.driver.calls.clear();
    // Region 2 has plan 2, so the control moves at once while the driver hears nothing.
    ChooseRegion(page.state, page.controls, 2);
    EXPECT_EQ(2, page.controls.plan);
    EXPECT_EQ(Calls{}, page.driver.calls);
    page.Apply();
    // Calls 0 to 2 are the three wireless mode calls, so the plan comes at index 3.
    EXPECT_EQ("SetChannelPlan(2)", page.driver.calls[3]);
    EXPECT_EQ("2", page.store.values["nCountry"]);
    EXPECT_EQ("ETSI Standard", page.store.values["set_Country"]);
    EXPECT_EQ("2", page.store.values["set_nCountry"]);
    EXPECT_EQ("Relink", page.driver.calls.back());
}

TEST(AdvancedPlan, RegionRefreshPushesTheStoredRegionsPlan) {
    Page page;
    page.state.regionMode = true;
    // Even a refresh that is not the first sends the region's plan, here 4 in place of the
    // driver's 0, and stores plan and region under the set_ names.
    page.store.values["nCountry"] = "36"; // Singapore: plan 4
    page.Refresh(false);
    EXPECT_EQ((Calls{"SetChannelPlan(4)"}), page.driver.calls);
    EXPECT_EQ(36, page.controls.region);
    EXPECT_EQ("4", page.store.values["set_ChannelPlan"]);
    EXPECT_EQ("36", page.store.values["set_nCountry"]);
}

} // namespace
