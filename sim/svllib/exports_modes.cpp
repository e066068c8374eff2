// Access point, WDS, mesh, station filters and the adapter settings.
#include <algorithm>

#include "sim/svllib/svl_call.h"

using namespace svl;

namespace {

// Lets C callers read and change the radio settings of a simulated adapter. Each export passes its
// name, a text of its arguments and a lambda to Run, and the lambda works on the World. Simple
// values live in w.Settings(), where a setter writes and its matching getter reads, while modes
// such as access point, WDS and mesh go through World's own methods. SetInRange and ReadList hold
// the shared checks for numbers and lists. A setter answers 1 or 0, and many store a valid value
// before they ask Ready(), so 0 can also follow a value that was stored.
constexpr int kMaxListEntries = 255;

// Copies a caller's array of N-byte entries into out. N is deduced from the argument, so the same
// code takes 6-byte MAC lists and 8-byte rate entries.
template <size_t N>
bool ReadList(unsigned char (*entries)[N], int count, std::vector<std::array<uint8_t, N>>& out) {
    // Null is accepted when count is 0, which is how a caller empties a list. A count of -1 or 256
    // is refused.
    if (count < 0 || count > kMaxListEntries || (count > 0 && !entries))
        return false;
    // Clearing comes after the checks, so a refused call leaves the former list in place, while an
    // accepted one replaces it whole.
    out.clear();
    for (int i = 0; i < count; ++i) {
        std::array<uint8_t, N> entry;
        std::memcpy(entry.data(), entries[i], N);
        out.push_back(entry);
    }
    return true;
}

// A setting in a range: set when valid and the adapter is open.
constexpr int kFragmentationLow = 256;
// Upper bound shared by the fragmentation and RTS setters. The bound itself is accepted: 2432
// passes and 2433 is refused.
constexpr int kThresholdHigh = 2432;

int SetInRange(World& w, int value, int low, int high, int& setting) {
    // Both ends belong to the range. A value outside it returns before the assignment, so the old
    // setting survives.
    if (value < low || value > high)
        return 0;
    // The value is written before Ready() is asked. With no ready adapter the result is 0, yet
    // later reads of the setting see the new value.
    setting = value;
    return w.Ready() ? 1 : 0;
}

} // namespace

extern "C" {

int SV_AP_GetIsAPMode(void) {
    return Run("SV_AP_GetIsAPMode", "", [&](SimContext&, World& w) { return w.ApMode() ? 1 : 0; });
}

int SV_AP_IsSupported(void) {
    // Needs a selected adapter but not a ready one. The null test has to come first because
    // Selected() can be null.
    return Run("SV_AP_IsSupported", "",
               [&](SimContext&, World& w) { return w.Selected() && w.Selected()->apSupported ? 1 : 0; });
}

int SV_AP_SwitchToAPMode(void) {
    return Run("SV_AP_SwitchToAPMode", "", [&](SimContext&, World& w) {
        // Selected() is dereferenced without a null test of its own, so this line relies on
        // Ready() being false when no adapter is selected.
        if (!w.Ready() || !w.Selected()->apSupported)
            return 0;
        w.SetApMode(true);
        return 1;
    });
}

int SV_AP_SwitchToStationMode(void) {
    return Run("SV_AP_SwitchToStationMode", "", [&](SimContext&, World& w) {
        // The mode is left whether or not the adapter is ready. The result only tells the caller
        // about readiness.
        w.SetApMode(false);
        return w.Ready() ? 1 : 0;
    });
}

int SV_AP_SetPassphrase(const void* data, int length) {
    // The key is passed on as kRedacted, so the argument text carries its length and not its
    // content.
    return Run("SV_AP_SetPassphrase", Args(kRedacted, Int(length)), [&](SimContext&, World& w) {
        // Two forms are told apart by length alone: 64 means a key, 8 to 63 a passphrase. A length
        // of 7 or 65 is refused, and so is a negative one, before the cast to size_t below.
        bool valid = data && (length == 64 || (length >= 8 && length <= 63));
        if (!valid || !w.Ready())
            return 0;
        DriverSecurity& d = w.Driver();
        // In this branch 32 bytes are read from data, although the length given is 64. The
        // passphrase field keeps its old content, so hasPmk is what tells which of the two was set
        // last.
        if (length == 64) { // 32 key bytes
            std::memcpy(d.pmk.data(), data, 32);
            d.hasPmk = true;
        } else {
            // The length bounds the copy, so data needs no terminating zero.
            d.passphrase.assign(static_cast<const char*>(data), static_cast<size_t>(length));
            d.hasPmk = false;
        }
        return 1;
    });
}

// Fills the caller's buffer with station records and points first at its start. No count is
// returned; the caller gets the record size and the current time to read the records with.
int SV_AP_GetStationList(unsigned char* buffer, int size, StationListEntry** first, int* recordSize,
                         uint64_t* now) {
    return Run("SV_AP_GetStationList", Args(Out(buffer), Int(size), Out(first), Out(recordSize), Out(now)),
               [&](SimContext&, World& w) {
                   if (!buffer || size < 0 || !first || !recordSize || !now || !w.Ready())
                       return 0;
                   // Taken once into a local, so that the count and the copy below work on the
                   // same list.
                   std::vector<StationListEntry> stations = w.Stations();
                   // Only whole records are copied: a buffer with room for two and a half takes
                   // two, and further stations are dropped without an error. The cast is sound
                   // because a negative size was refused above.
                   size_t fit =
                       std::min(stations.size(), static_cast<size_t>(size) / sizeof(StationListEntry));
                   // Clears the whole buffer first, so the space after the last copied record
                   // reads as zero instead of the caller's old bytes.
                   std::memset(buffer, 0, static_cast<size_t>(size));
                   std::memcpy(buffer, stations.data(), fit * sizeof(StationListEntry));
                   *first = reinterpret_cast<StationListEntry*>(buffer);
                   *recordSize = sizeof(StationListEntry);
                   *now = w.Now100ns();
                   return 1;
               });
}

int SV_GetLiveTime(void) {
    return Run("SV_GetLiveTime", "", [&](SimContext&, World& w) { return w.StationLiveTime(); });
}

int SV_Set_Filter_Type(int type) {
    // Accepts 0, 1 and 2. The type is stored apart from the address list, so neither call changes
    // the other's setting.
    return Run("SV_Set_Filter_Type", Int(type),
               [&](SimContext&, World& w) { return SetInRange(w, type, 0, 2, w.Settings().filterType); });
}

int SV_SetFILTER_STA_ADDRESS(unsigned char (*macs)[6], int count) {
    return Run("SV_SetFILTER_STA_ADDRESS", Args(Out(macs), Int(count)), [&](SimContext&, World& w) {
        // ReadList runs before Ready(), so a valid list is stored even if the adapter is not ready
        // and the call answers 0.
        return ReadList(macs, count, w.Settings().filterList) && w.Ready() ? 1 : 0;
    });
}

int SV_SetLOCKED_STA_ADDRESS(unsigned char (*macs)[6], int count) {
    return Run("SV_SetLOCKED_STA_ADDRESS", Args(Out(macs), Int(count)), [&](SimContext&, World& w) {
        return ReadList(macs, count, w.Settings().lockedList) && w.Ready() ? 1 : 0;
    });
}

int SV_SetIsHidden_SSID(int hidden) {
    return Run("SV_SetIsHidden_SSID", Int(hidden), [&](SimContext&, World& w) {
        // Any nonzero argument counts as hidden.
        w.Settings().hiddenSsid = hidden != 0;
        return w.Ready() ? 1 : 0;
    });
}

int SV_SetDATA_RATE_STA(unsigned char (*entries)[8], int count) {
    return Run("SV_SetDATA_RATE_STA", Args(Out(entries), Int(count)), [&](SimContext&, World& w) {
        // The 8-byte entries are stored as raw bytes; their content is not checked here.
        return ReadList(entries, count, w.Settings().stationRates) && w.Ready() ? 1 : 0;
    });
}

int SV_GetIsWDS_MODE(void) {
    return Run("SV_GetIsWDS_MODE", "", [&](SimContext&, World& w) { return w.WdsMode() ? 1 : 0; });
}

int SV_SetIsWDS_MODE(int on) {
    return Run("SV_SetIsWDS_MODE", Int(on), [&](SimContext&, World& w) {
        w.SetWdsMode(on != 0);
        return w.Ready() ? 1 : 0;
    });
}

int SV_SetWDS_AP_LIST(unsigned char (*macs)[6], int count) {
    return Run("SV_SetWDS_AP_LIST", Args(Out(macs), Int(count)), [&](SimContext&, World& w) {
        return ReadList(macs, count, w.Settings().wdsList) && w.Ready() ? 1 : 0;
    });
}

int SV_GetMeshMode(void) {
    return Run("SV_GetMeshMode", "", [&](SimContext&, World& w) { return w.MeshMode(); });
}

int SV_SetMeshMode(int mode) {
    // Unlike the setters built on SetInRange, this asks Ready() first, so the mode is not touched
    // without a ready adapter. SetMeshMode can still refuse the value.
    return Run("SV_SetMeshMode", Int(mode),
               [&](SimContext&, World& w) { return w.Ready() && w.SetMeshMode(mode) ? 1 : 0; });
}

// Like the other plain getters, this returns the stored setting without asking Ready(), so it
// answers without an open adapter too.
int SV_GetBeaconInterval(void) {
    return Run("SV_GetBeaconInterval", "",
               [&](SimContext&, World& w) { return w.Settings().beaconInterval; });
}

int SV_SetBeaconInterval(int interval) {
    return Run("SV_SetBeaconInterval", Int(interval), [&](SimContext&, World& w) {
        // An interval of 19 or 1001 is refused and leaves the old one in force.
        return SetInRange(w, interval, 20, 1000, w.Settings().beaconInterval);
    });
}

int SV_GetDTIMPeriod(void) {
    return Run("SV_GetDTIMPeriod", "", [&](SimContext&, World& w) { return w.Settings().dtimPeriod; });
}

int SV_SetDTIMPeriod(int period) {
    // Zero is refused here, unlike in the mode setters, whose ranges start at 0.
    return Run("SV_SetDTIMPeriod", Int(period),
               [&](SimContext&, World& w) { return SetInRange(w, period, 1, 255, w.Settings().dtimPeriod); });
}

int SV_GetPowerSaveMode(void) {
    return Run("SV_GetPowerSaveMode", "", [&](SimContext&, World& w) { return w.Settings().powerSave; });
}

int SV_SetPowerSaveMode(int mode) {
    return Run("SV_SetPowerSaveMode", Int(mode),
               [&](SimContext&, World& w) { return SetInRange(w, mode, 0, 2, w.Settings().powerSave); });
}

int SV_GetRates(int* autoRate, int* rate1, int* rate2, int* rate5_5, int* rate11) {
    return Run("SV_GetRates", Args(Out(autoRate), Out(rate1), Out(rate2), Out(rate5_5), Out(rate11)),
               [&](SimContext&, World& w) {
                   // All five pointers are tested before the first write, so a failed call leaves
                   // no output half filled.
                   if (!autoRate || !rate1 || !rate2 || !rate5_5 || !rate11)
                       return 0;
                   // The positions are automatic, 1, 2, 5.5 and 11. SV_SetRates builds its array
                   // in the same order, and the two must change together.
                   const std::array<int, 5>& r = w.Settings().rates;
                   *autoRate = r[0];
                   *rate1 = r[1];
                   *rate2 = r[2];
                   *rate5_5 = r[3];
                   *rate11 = r[4];
                   return 1;
               });
}

int SV_SetRates(int autoRate, int rate1, int rate2, int rate5_5, int rate11) {
    return Run("SV_SetRates", Args(Int(autoRate), Int(rate1), Int(rate2), Int(rate5_5), Int(rate11)),
               [&](SimContext&, World& w) {
                   const std::array<int, 5> rates{autoRate, rate1, rate2, rate5_5, rate11};
                   // All five values are checked before the array is stored, so a single one
                   // outside 0 to 2 leaves the whole former set in place.
                   for (int r : rates)
                       if (r < 0 || r > 2)
                           return 0;
                   w.Settings().rates = rates;
                   return w.Ready() ? 1 : 0;
               });
}

int SV_GetPreambleMode(void) {
    return Run("SV_GetPreambleMode", "", [&](SimContext&, World& w) { return w.Settings().preamble; });
}

int SV_SetPreambleMode(int mode) {
    return Run("SV_SetPreambleMode", Int(mode),
               [&](SimContext&, World& w) { return SetInRange(w, mode, 0, 2, w.Settings().preamble); });
}

// One export serves both versions of the library: the classic client passes only the
// first three band flags, so the others are not read then.
int SV_EnableWirelessMode(int a, int b, int g, int n24, int n5) {
    // The temporary lock ends with this statement, so it is not held when Run is called. The flag
    // is needed this early because the argument text must leave out values a classic caller did
    // not pass.
    bool classic = SimLock().sim().classic;
    std::string args =
        classic ? Args(Int(a), Int(b), Int(g)) : Args(Int(a), Int(b), Int(g), Int(n24), Int(n5));
    return Run("SV_EnableWirelessMode", args, [&](SimContext& sim, World& w) {
        if (!w.Selected())
            return 0;
        // Builds a bit mask from the flags; any nonzero flag sets its bit. In the classic case the
        // two N bits are carried over from the current setting, so a caller that cannot name them
        // does not switch them off.
        unsigned modes = (a ? kModeA : 0) | (b ? kModeB : 0) | (g ? kModeG : 0);
        if (!sim.classic)
            modes |= (n24 ? kModeN24 : 0) | (n5 ? kModeN5 : 0);
        else
            modes |= w.Settings().enabledModes & (kModeN24 | kModeN5);
        // Bands the adapter lacks are dropped without an error: a and g asked of an adapter with b
        // and g leaves g, and the call succeeds.
        modes &= w.Selected()->modes;
        // An empty result is refused and the former modes stay. A classic call with three zeros
        // can still succeed if an N bit was carried over and the adapter has it.
        if (modes == 0)
            return 0;
        w.Settings().enabledModes = modes;
        return 1;
    });
}

int SV_GetSupportedWirelessMode(void) {
    return Run("SV_GetSupportedWirelessMode", "", [&](SimContext&, World& w) {
        return w.Selected() ? static_cast<int>(w.Selected()->modes) : 0;
    });
}

int SV_GetWirelessMode(void) {
    return Run("SV_GetWirelessMode", "", [&](SimContext&, World& w) { return w.Settings().wirelessMode; });
}

int SV_SetWirelessMode(int mode) {
    return Run("SV_SetWirelessMode", Int(mode), [&](SimContext&, World& w) {
        // Checks only that the value fits in 16 bits. It is not compared with the modes the
        // adapter supports.
        return SetInRange(w, mode, 0, 0xFFFF, w.Settings().wirelessMode);
    });
}

int SV_SetAdhocDefaultWirelessMode(int mode) {
    return Run("SV_SetAdhocDefaultWirelessMode", Int(mode), [&](SimContext&, World& w) {
        return SetInRange(w, mode, 0, 0xFFFF, w.Settings().adhocWirelessMode);
    });
}

int SV_GetTurboMode(void) {
    return Run("SV_GetTurboMode", "", [&](SimContext&, World& w) { return w.Settings().turbo; });
}

int SV_SetTurboMode(int mode) {
    return Run("SV_SetTurboMode", Int(mode),
               [&](SimContext&, World& w) { return SetInRange(w, mode, 0, 2, w.Settings().turbo); });
}

int SV_GetFragmentationThreshold(void) {
    return Run("SV_GetFragmentationThreshold", "",
               [&](SimContext&, World& w) { return w.Settings().fragmentation; });
}

int SV_SetFragmentationThreshold(int threshold) {
    return Run("SV_SetFragmentationThreshold", Int(threshold), [&](SimContext&, World& w) {
        return SetInRange(w, threshold, kFragmentationLow, kThresholdHigh, w.Settings().fragmentation);
    });
}

int SV_GetRTSThreshold(void) {
    return Run("SV_GetRTSThreshold", "", [&](SimContext&, World& w) { return w.Settings().rts; });
}

int SV_SetRTSThreshold(int threshold) {
    return Run("SV_SetRTSThreshold", Int(threshold), [&](SimContext&, World& w) {
        return SetInRange(w, threshold, 0, kThresholdHigh, w.Settings().rts);
    });
}

int SV_SetChannelPlan(int plan) {
    return Run("SV_SetChannelPlan", Int(plan), [&](SimContext&, World& w) {
        // The plan serves as its own lower and upper bound, so the range test passes and
        // SetInRange just stores it and reports readiness. The real check is KnownChannelPlan.
        return World::KnownChannelPlan(plan) ? SetInRange(w, plan, plan, plan, w.Settings().channelPlan) : 0;
    });
}

int SV_GetIsXlink(void) {
    return Run("SV_GetIsXlink", "", [&](SimContext&, World& w) { return w.Settings().xlink ? 1 : 0; });
}

int SV_SetIsXlink(int on) {
    return Run("SV_SetIsXlink", Int(on), [&](SimContext&, World& w) {
        w.Settings().xlink = on != 0;
        return w.Ready() ? 1 : 0;
    });
}

int SV_Get_WMM_QoS_APSD(unsigned char* qos, unsigned char* apsd) {
    return Run("SV_Get_WMM_QoS_APSD", Args(Out(qos), Out(apsd)), [&](SimContext&, World& w) {
        if (!qos || !apsd || !w.Ready())
            return 0;
        *qos = w.Settings().qos;
        *apsd = w.Settings().apsd;
        return 1;
    });
}

int SV_Set_WMM_QoS_APSD(int qos, int apsd) {
    return Run("SV_Set_WMM_QoS_APSD", Args(Int(qos), Int(apsd)), [&](SimContext&, World& w) {
        // Readiness is tested together with the ranges, so nothing is written on failure. The
        // limits of 1 and 0xFF also mean the casts to a byte lose nothing.
        if (qos < 0 || qos > 1 || apsd < 0 || apsd > 0xFF || !w.Ready())
            return 0;
        w.Settings().qos = static_cast<uint8_t>(qos);
        w.Settings().apsd = static_cast<uint8_t>(apsd);
        return 1;
    });
}

int SV_CCX_GetTpower(void) {
    // Scales the percentage to a figure from 0 to 20. Multiplying first keeps the integer division
    // useful: 50 gives 10 and 33 gives 660 / 100 = 6, whereas 33 / 100 would already be 0.
    return Run("SV_CCX_GetTpower", "",
               [&](SimContext&, World& w) { return 20 * w.Settings().txPowerPercent / 100; });
}

int SV_CCX_GetTxPowerPercentage(void) {
    return Run("SV_CCX_GetTxPowerPercentage", "",
               [&](SimContext&, World& w) { return w.Settings().txPowerPercent; });
}

int SV_CCX_SetTxPowerPercentage(int percent) {
    return Run("SV_CCX_SetTxPowerPercentage", Int(percent), [&](SimContext&, World& w) {
        return SetInRange(w, percent, 0, 100, w.Settings().txPowerPercent);
    });
}

int SV_SetRadioOff(int off) {
    return Run("SV_SetRadioOff", Int(off), [&](SimContext&, World& w) {
        // The switch is left alone when the adapter is not ready, unlike in SV_SetIsXlink, which
        // stores first.
        if (!w.Ready())
            return 0;
        w.SetSoftwareRadioOff(off != 0);
        return 1;
    });
}

} // extern "C"
