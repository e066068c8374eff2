// The simulation's own exports: the control channel, the journal, a reset, and the
// services the other simulated libraries take from this one.
#include <windows.h>

#include "sim/svllib/sim_exports.h"
#include "sim/svllib/svl_call.h"

using namespace svl;

namespace {

// Gives tests and sibling libraries direct access to the simulation. Most exports here take
// SimLock themselves instead of going through Run, and hold it while they read or copy. Texts
// leave through CopyText, and address records are filled by FillIpEntry for the selected adapter.
void FillIpEntry(IpInfoEntry& e, const IpConfig& ip, const std::string& guid,
                 const std::string& description) {
    CopyOut(e.IpAddressText, sizeof e.IpAddressText, ip.address);
    CopyOut(e.GatewayText, sizeof e.GatewayText, ip.gateway);
    CopyOut(e.SubnetMaskText, sizeof e.SubnetMaskText, ip.mask);
    CopyOut(e.AdapterNameText, sizeof e.AdapterNameText, guid);
    CopyOut(e.DescriptionText, sizeof e.DescriptionText, description);
}

// Returns the full length whatever was copied, so a null buffer or a size of 0 asks for the
// length. The terminating zero is not counted: a result of 100 needs a buffer of 101.
int CopyText(const std::string& text, char* out, int size) {
    if (out && size > 0)
        CopyOut(out, static_cast<size_t>(size), text);
    return static_cast<int>(text.size());
}

} // namespace

extern "C" {

int SvSim_Control(const char* command) {
    return Run("SvSim_Control", Text(command, 256), [&](SimContext&, World& w) {
        // Control answers with a text, and an empty one means success.
        return command && w.Control(Bounded(command, 256)).empty() ? 1 : 0;
    });
}

int SvSim_Journal(char* out, int size) {
    SimLock lock;
    SimContext& sim = lock.sim();
    return CopyText(sim.journal.Text(), out, size);
}

void SvSim_ClearJournal(void) {
    SimLock lock;
    SimContext& sim = lock.sim();
    sim.journal.Clear();
}

void SvSim_Reset(void) {
    ResetSim();
}

int SvSim_ScenarioError(char* out, int size) {
    SimLock lock;
    SimContext& sim = lock.sim();
    return CopyText(sim.scenarioError, out, size);
}

void SvSim_JournalAdd(const char* function, const char* arguments, const char* result) {
    SimLock lock;
    SimContext& sim = lock.sim();
    sim.Record(Bounded(function, 64).c_str(), Bounded(arguments, 512), Bounded(result, 64));
}

int SvSim_GetIpInformation(const unsigned char* mac, IpInfoRecord* info) {
    SimLock lock;
    World& w = lock.world();
    w.Update();
    if (!mac || !info)
        return 0;
    for (size_t i = 0; i < w.AdapterCount(); ++i) {
        const AdapterSpec& a = w.Adapter(i);
        bool physical = std::memcmp(a.mac.data(), mac, 6) == 0;
        bool softAp = std::memcmp(a.softApMac.data(), mac, 6) == 0;
        // A matching MAC is not enough: the adapter must also be the selected one and still
        // present.
        if ((!physical && !softAp) || static_cast<int>(i) != w.SelectedIndex() || w.SelectedGone())
            continue;
        std::memset(info, 0, sizeof *info);
        // Counts the filled entries. If both addresses match and the SoftAP runs, the physical
        // adapter takes entry 0 and the SoftAP entry 1. A SoftAP-only match with the SoftAP
        // stopped returns 0, with the record already cleared.
        int entry = 0;
        if (physical)
            FillIpEntry(info->Entry[entry++], w.Ip(), a.guid, a.description);
        // The SoftAP adapter is listed for its own address (which may be the physical one's).
        if (w.SoftApStarted() && softAp)
            FillIpEntry(info->Entry[entry++], w.SoftApIp(), a.softApGuid, "Virtual WiFi Miniport Adapter");
        return entry > 0 ? 1 : 0;
    }
    return 0;
}

} // extern "C"
