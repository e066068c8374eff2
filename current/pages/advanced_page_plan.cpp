/*
 * Carries the tab's values between the controls model, the settings in page.settings.station, the
 * store and the driver. A refresh reads the driver into the controls, and the first one then loads
 * stored values over them. Apply saves the controls to the store, sends the driver what differs
 * from its present state, and may relink. List positions, driver codes and stored numbers are
 * separate scales, so selections pass through range checks and mapping helpers on the way. A
 * selection of kNoChoice leaves the matching setting as it was.
 */
#include "current/pages/advanced_page_plan.h"

#include "current/pages/channel_plans.h"

namespace {

namespace reg = advanced_reg;

// A stored number; false (and `out` untouched) when the value is missing.
bool ReadNumber(AdvancedStore& store, const char* name, int& out) {
    const std::string text = store.Read(name);
    if (text.empty())
        return false;
    out = StoredNumber(text.c_str());
    return true;
}

bool ReadNumberOr(AdvancedStore& store, const char* name, const char* fallback, int& out) {
    // The fallback is read just when the first name has no text. A stored number that is out of
    // range still counts as found, so it hides the fallback.
    return ReadNumber(store, name, out) || ReadNumber(store, fallback, out);
}

void WriteNumber(AdvancedStore& store, const char* name, int value) {
    store.Write(name, std::to_string(value));
}

bool InRange(int index, int count) {
    return index >= 0 && index < count;
}

// A selection from outside (stored values, the driver) only when it names an entry.
void Select(int& selection, int index, int count) {
    // An index outside the list keeps the old selection. With 7 stored for a three-entry list, the
    // control does not move although the caller's setting already holds 7.
    if (InRange(index, count))
        selection = index;
}

// The plan list's entry of a driver plan: 0..9 as they are, 15 is "Default".
int PlanListIndex(int plan) {
    // The default plan is tested first because its driver number is not its list position. A
    // number with no entry, such as -1, gives kNoChoice, which Select then refuses.
    return plan == kDefaultChannelPlan        ? kDefaultPlanIndex
           : InRange(plan, kChannelPlanCount) ? plan
                                              : kNoChoice;
}

void ShowFragmentation(AdvancedControls& controls, int value) {
    // The edit shows the clamped value, not the one passed in: 301 appears as 302 and 5000 as
    // 2432.
    controls.fragText = std::to_string(ClampFragmentation(value));
}

void ShowRts(AdvancedControls& controls, int value) {
    controls.rtsText = std::to_string(ClampRts(value));
}

void ShowDriverPlan(AdvancedPageState& page, AdvancedControls& controls, AdvancedDriver& driver) {
    // The setting takes the driver's raw plan number while the list takes its position. A plan
    // without an entry is still recorded in the setting.
    const int plan = driver.GetChannelPlan();
    Select(controls.plan, PlanListIndex(plan), kChannelPlanCount);
    page.settings.station.nChannelPlan = plan;
}

} // namespace

void LoadAdvancedSettings(AdvancedPageState& page, AdvancedControls& controls, AdvancedStore& store,
                          AdvancedDriver& driver) {
    // Settings receive the stored number before the range check, and the check guards just the
    // selection. A missing value changes neither.
    CWLanAdvancedPageSettings& s = page.settings.station;
    if (ReadNumber(store, reg::kPowerSaveMode, s.nPowerSaveMode))
        Select(controls.powerSave, s.nPowerSaveMode, 3);
    if (ReadNumber(store, reg::kTurboMode, s.nTurboMode))
        Select(controls.turbo, s.nTurboMode, 3);
    // The stored mode is a position in controls.modes, not a driver code. The list must be built
    // before this call, since an empty one refuses any position.
    if (ReadNumberOr(store, reg::kWirelessMode, reg::kDefWirelessMode, s.nWirelessMode))
        Select(controls.mode, s.nWirelessMode, int(controls.modes.size()));
    if (ReadNumber(store, reg::kPreambleMode, s.nPreambleMode))
        Select(controls.preamble, s.nPreambleMode, kPreambleEntries);
    if (ReadNumberOr(store, reg::kSetChannelPlan, reg::kDefChannelPlan, s.nChannelPlan))
        Select(controls.plan, PlanListIndex(s.nChannelPlan), kChannelPlanCount);
    if (ReadNumberOr(store, reg::kSetCountry, reg::kCountry, s.nCountry))
        Select(controls.region, s.nCountry, kRegionCount);
    if (ReadNumber(store, reg::kDataRate, s.nDataRate))
        Select(controls.rate, s.nDataRate, kDataRateEntries);
    if (ReadNumber(store, reg::kFragTH, s.nFragTH)) {
        // Clamping the setting first keeps it equal to the number shown in the edit: a stored 100
        // becomes 256 in both.
        s.nFragTH = ClampFragmentation(s.nFragTH);
        ShowFragmentation(controls, s.nFragTH);
    }
    if (ReadNumber(store, reg::kRtsTH, s.nRtsTH)) {
        s.nRtsTH = ClampRts(s.nRtsTH);
        ShowRts(controls, s.nRtsTH);
        // This is the one stored value that loading sends to the driver. The others reach the
        // settings and controls here.
        driver.SetRtsThreshold(s.nRtsTH);
    }
    controls.xlink = driver.GetIsXlink();
    if (page.wmm) {
        int qos = 0;
        int apsd = 0;
        if (driver.GetWmm(qos, apsd)) {
            controls.wmmShown = true;
            controls.qos = qos != 0;
            // APSD counts as on when QoS is on and at least one of the low three bits is set. QoS
            // 1 with 0x04 ticks the box; QoS 0 with 0x07 does not.
            controls.apsd = qos != 0 && (apsd & 0x07) != 0;
        } else {
            // Without an answer the group is hidden and the flag cleared, so Set Defaults and
            // Apply pass over WMM until a refresh sets the flag again.
            controls.wmmShown = false;
            page.wmm = false;
        }
    }
}

void SaveAdvancedSettings(AdvancedPageState& page, const AdvancedControls& controls, AdvancedStore& store) {
    CWLanAdvancedPageSettings& s = page.settings.station;
    // With nothing selected the earlier setting stays and is written back unchanged, so -1 from
    // the control does not reach the store. The other selections below follow the same pattern.
    if (controls.powerSave != kNoChoice)
        s.nPowerSaveMode = controls.powerSave;
    WriteNumber(store, reg::kPowerSaveMode, s.nPowerSaveMode);
    if (controls.turbo != kNoChoice)
        s.nTurboMode = controls.turbo;
    WriteNumber(store, reg::kTurboMode, s.nTurboMode);
    // A list with a single entry offers no choice, so the setting is kept. Apply uses the same
    // size test before it touches the driver's mode.
    if (controls.modes.size() > 1 && controls.mode != kNoChoice)
        s.nWirelessMode = controls.mode;
    WriteNumber(store, reg::kWirelessMode, s.nWirelessMode);
    if (controls.preamble != kNoChoice)
        s.nPreambleMode = controls.preamble;
    WriteNumber(store, reg::kPreambleMode, s.nPreambleMode);
    // Outside region mode neither plan nor country is stored here. Apply writes the plan itself,
    // after turning the list position into a driver plan.
    if (page.regionMode) {
        if (controls.plan != kNoChoice)
            s.nChannelPlan = controls.plan;
        if (controls.region != kNoChoice)
            s.nCountry = controls.region;
        WriteNumber(store, reg::kSetChannelPlan, s.nChannelPlan);
        WriteNumber(store, reg::kSetCountry, s.nCountry);
    }
    if (controls.rate != kNoChoice)
        s.nDataRate = controls.rate;
    WriteNumber(store, reg::kDataRate, s.nDataRate);
    // The setting gets the parsed number and the store gets the text as it stands. No clamping
    // happens here; Apply normalises both edits before it calls this.
    s.nFragTH = StoredNumber(controls.fragText.c_str());
    store.Write(reg::kFragTH, controls.fragText);
    s.nRtsTH = StoredNumber(controls.rtsText.c_str());
    store.Write(reg::kRtsTH, controls.rtsText);
}

// Changes the controls and the plan and country settings, but writes nothing to the store or the
// driver. The defaults take effect when Apply runs.
void SetAdvancedDefaults(AdvancedPageState& page, AdvancedControls& controls, AdvancedStore& store) {
    CWLanAdvancedPageSettings& s = page.settings.station;
    // Zero stands in for a missing stored default, which selects the first entry when the list has
    // one.
    int defaultMode = 0;
    ReadNumber(store, reg::kDefWirelessMode, defaultMode);
    Select(controls.mode, defaultMode, int(controls.modes.size()));
    controls.powerSave = 0;
    controls.turbo = 2;
    controls.preamble = kPreambleAutoIndex;
    if (page.regionMode) {
        ReadNumber(store, reg::kDefChannelPlan, s.nChannelPlan);
        Select(controls.plan, PlanListIndex(s.nChannelPlan), kChannelPlanCount);
        ReadNumber(store, reg::kCountry, s.nCountry);
        Select(controls.region, s.nCountry, kRegionCount);
    } else {
        // Presetting the setting keeps the previous plan from surviving when no default is stored.
        // The region branch above does keep it in that case.
        s.nChannelPlan = kDefaultPlanIndex;
        ReadNumber(store, reg::kDefChannelPlan, s.nChannelPlan);
        Select(controls.plan, PlanListIndex(s.nChannelPlan), kChannelPlanCount);
    }
    controls.rate = 0;
    // Both thresholds go to the top of their range, 2432, which is even and so passes the
    // fragmentation rounding unchanged.
    ShowFragmentation(controls, kThresholdMax);
    ShowRts(controls, kThresholdMax);
    controls.xlink = false;
    if (page.wmm) {
        controls.qos = false;
        controls.apsd = false;
    }
}

void ApplyStoredRegionAtStart(AdvancedPageState& page, AdvancedControls& controls, AdvancedStore& store) {
    CWLanAdvancedPageSettings& s = page.settings.station;
    if (page.regionMode) {
        int region = 0;
        // A stored region outside the table ends the start-up step with the controls and store
        // unchanged. The fallback name does not replace it, because the first value was found.
        if (!ReadNumberOr(store, reg::kSetCountry, reg::kCountry, region) || !InRange(region, kRegionCount))
            return;
        // The region must be chosen before saving, because the save copies the region and its plan
        // out of the controls.
        ChooseRegion(page, controls, region);
        s.nCountry = region;
        SaveAdvancedSettings(page, controls, store);
        return;
    }
    int plan = 0;
    if (ReadNumber(store, reg::kSetChannelPlan, plan)) {
        Select(controls.plan, PlanListIndex(plan), kChannelPlanCount);
        s.nChannelPlan = plan;
    }
}

void ChooseRegion(AdvancedPageState& page, AdvancedControls& controls, int region) {
    if (!InRange(region, kRegionCount))
        return;
    page.regionIndex = region;
    controls.region = region;
    // The table's value serves directly as the list position here, and Apply sends the same value
    // to the driver as the plan.
    controls.plan = RegionChannelPlan[region];
}

void ApplyAdvancedSettings(AdvancedPageState& page, AdvancedControls& controls, AdvancedStore& store,
                           AdvancedDriver& driver, const AdvancedRadio& radio) {
    // The edits are taken as their focus loss would leave them, so no threshold outside the
    // driver's range is stored or sent.
    ShowFragmentation(controls, StoredNumber(controls.fragText.c_str()));
    ShowRts(controls, StoredNumber(controls.rtsText.c_str()));
    // Saving comes before the driver calls and does not depend on them, so the store is updated
    // even when no difference is found below.
    SaveAdvancedSettings(page, controls, store);
    bool changed = false;

    // Comparing with the driver first keeps an unchanged value from setting the flag that leads to
    // a relink.
    if (controls.powerSave != kNoChoice && controls.powerSave != driver.GetPowerSaveMode()) {
        driver.SetPowerSaveMode(controls.powerSave);
        changed = true;
    }

    if (controls.modes.size() > 1) {
        if (controls.mode != page.modeIndex)
            changed = true;
        // Remembering the applied position makes the next Apply compare with this choice instead
        // of the last refresh.
        page.modeIndex = controls.mode;
        // The position is turned into the entry's code. For the list Auto, 802.11b, 802.11a,
        // position 2 gives code 3, whose table row turns on band a alone. With no entry selected,
        // the last code is used again.
        const int code = InRange(controls.mode, int(controls.modes.size()))
                             ? controls.modes[controls.mode].code
                             : kNoWirelessMode;
        if (InRange(code, kWirelessModeCodeCount)) {
            driver.EnableWirelessMode(WirelessModeCode[code]);
            page.lastModeCode = code;
        }
        // The mode is sent on each Apply that has more than one entry, but just a moved selection
        // counts as a change.
        driver.SetWirelessMode(page.lastModeCode);
        driver.Log("SV_SetWirelessMode(mode) = " + std::to_string(page.lastModeCode));
        driver.SetAdhocDefaultWirelessMode(page.lastModeCode);
    }

    if (InRange(controls.preamble, kPreambleEntries)) {
        // The comparison is made in driver codes because the two scales differ: list position 1 is
        // code 2.
        const int code = PreambleCodeOfIndex(controls.preamble);
        if (code != driver.GetPreambleMode()) {
            driver.SetPreambleMode(code);
            changed = true;
        }
    }

    // The plan comes from the region table in region mode and from the list otherwise. It stays
    // kNoChoice when the list has no selection, and then the driver and the stored plan are left
    // alone.
    int plan = kNoChoice;
    if (page.regionMode) {
        WriteNumber(store, reg::kCountry, page.regionIndex);
        if (page.regionNames != nullptr)
            store.Write(reg::kSetCountryName, page.regionNames[page.regionIndex]);
        plan = RegionChannelPlan[page.regionIndex];
    } else if (controls.plan != kNoChoice) {
        plan = ChannelPlanOfListIndex(controls.plan);
    }
    if (plan != kNoChoice) {
        if (plan != driver.GetChannelPlan()) {
            driver.SetChannelPlan(plan);
            changed = true;
        }
        // Written even when the driver already has this plan. It replaces the number that saving
        // put there in region mode.
        WriteNumber(store, reg::kSetChannelPlan, plan);
    }

    // The rate is compared with the one found at the last refresh, not with a new query as the
    // other values are.
    if (InRange(controls.rate, kDataRateEntries) && controls.rate != page.driverRate) {
        driver.SetRates(RateArgumentsOfIndex(controls.rate));
        changed = true;
    }

    const int frag = StoredNumber(controls.fragText.c_str());
    if (frag != driver.GetFragmentationThreshold()) {
        driver.SetFragmentationThreshold(frag);
        changed = true;
    }
    const int rts = StoredNumber(controls.rtsText.c_str());
    if (rts != driver.GetRtsThreshold()) {
        store.Write(reg::kRtsTH, controls.rtsText);
        driver.SetRtsThreshold(rts);
        changed = true;
    }

    if (controls.turbo != kNoChoice && controls.turbo != driver.GetTurboMode()) {
        driver.SetTurboMode(controls.turbo);
        changed = true;
    }
    if (controls.xlink != driver.GetIsXlink()) {
        driver.SetIsXlink(controls.xlink);
        changed = true;
    }
    if (page.wmm) {
        const int qos = controls.qos ? 1 : 0;
        // Ticking APSD asks for all three low bits, and it counts just together with QoS. If the
        // driver reports QoS 1 and 0x03 while both boxes are ticked, 3 differs from 7 and
        // SetWmm(1, 7) follows. A failed query sends nothing.
        const int apsd = controls.qos && controls.apsd ? 0x07 : 0;
        int driverQos = 0;
        int driverApsd = 0;
        if (driver.GetWmm(driverQos, driverApsd) &&
            ((driverQos != 0) != (qos != 0) || (driverApsd & 0x07) != apsd)) {
            driver.SetWmm(qos, apsd);
            changed = true;
        }
    }

    // The pause is taken even when nothing changed, and it comes before the plan is read back and
    // the link is renewed.
    driver.Wait(kApplySettleMs);

    bool relink = changed;
    // For the Default entry or a later one, the list is moved to the plan the driver now reports,
    // if that has an entry. This case relinks even when no value differed.
    if (!page.regionMode && controls.plan >= kDefaultPlanIndex) {
        const int driverPlan = driver.GetChannelPlan();
        Select(controls.plan, PlanListIndex(driverPlan), kChannelPlanCount);
        relink = true;
    }
    // With either radio switch off the values remain stored and applied; just the relink is left
    // out.
    if (relink && !radio.hwOff && !radio.swOff)
        driver.Relink();
}

void RefreshAdvancedPage(AdvancedPageState& page, AdvancedControls& controls, AdvancedStore& store,
                         AdvancedDriver& driver, bool firstSinceStart) {
    CWLanAdvancedPageSettings& s = page.settings.station;
    // Set again on each refresh, since an earlier load may have cleared it when the driver gave no
    // WMM answer.
    page.wmm = true;

    Select(controls.turbo, driver.GetTurboMode(), 3);
    Select(controls.powerSave, driver.GetPowerSaveMode(), 3);

    const int supported = driver.GetSupportedWirelessMode();
    const int current = driver.GetWirelessMode();
    controls.modes = BuildWirelessModeList(supported);
    controls.mode = SelectWirelessModeEntry(controls.modes, supported, current);
    // This baseline is the driver's entry. If the load at the end selects another stored mode, the
    // next Apply sees the difference and counts it as a change.
    page.modeIndex = controls.mode;
    if (store.Read(reg::kDefWirelessMode).empty())
        WriteNumber(store, reg::kDefWirelessMode, controls.mode);

    if (InRange(s.nPreambleMode, kPreambleEntries)) {
        // The setting is a list position and must be mapped before comparing: 2, which is Auto,
        // goes to the driver as 1.
        const int code = PreambleCodeOfIndex(s.nPreambleMode);
        if (code != driver.GetPreambleMode())
            driver.SetPreambleMode(code);
    }

    if (page.regionMode) {
        int region = 0;
        if (ReadNumberOr(store, reg::kSetCountry, reg::kCountry, region) && InRange(region, kRegionCount)) {
            ChooseRegion(page, controls, region);
            const int plan = RegionChannelPlan[region];
            if (plan != driver.GetChannelPlan()) {
                driver.SetChannelPlan(plan);
                s.nCountry = region;
                SaveAdvancedSettings(page, controls, store);
                WriteNumber(store, reg::kSetChannelPlan, plan);
            }
        } else {
            // Without a usable stored region the driver's own plan is shown and nothing is sent to
            // it.
            ShowDriverPlan(page, controls, driver);
        }
    } else {
        int plan = 0;
        // A stored plan that has no list entry is treated like a missing one, and the driver's
        // plan is shown. A stored 15 selects the Default entry and is sent as 15 if the driver has
        // another plan.
        if (ReadNumberOr(store, reg::kSetChannelPlan, reg::kDefChannelPlan, plan) &&
            PlanListIndex(plan) != kNoChoice) {
            controls.plan = PlanListIndex(plan);
            if (plan != driver.GetChannelPlan())
                driver.SetChannelPlan(plan);
            s.nChannelPlan = plan;
        } else {
            ShowDriverPlan(page, controls, driver);
        }
    }
    // Comes after the branches above because they can set the plan that is recorded here as the
    // default. An existing default is not replaced.
    if (store.Read(reg::kDefChannelPlan).empty())
        WriteNumber(store, reg::kDefChannelPlan, s.nChannelPlan);

    // The previous index is passed in so that an answer with no rate marked keeps the last known
    // one.
    page.driverRate = RateIndexOfArguments(driver.GetRates(), page.driverRate);
    controls.rate = page.driverRate;
    controls.fragText = std::to_string(driver.GetFragmentationThreshold());
    controls.rtsText = std::to_string(driver.GetRtsThreshold());

    // Loading comes last so that stored values replace the driver's readings in the controls. It
    // also needs the mode list built above.
    if (firstSinceStart)
        LoadAdvancedSettings(page, controls, store, driver);
}
