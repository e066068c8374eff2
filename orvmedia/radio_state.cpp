// The radio switch of the selected interface.
#include "orvmedia/library_state.h"
#include "orvmedia/orvmedia_api.h"

namespace orv {
namespace {

// The state starts zeroed, so after a failed query it holds no phys and loops over it do nothing.
struct RadioQuery {
    DWORD result = ERROR_SUCCESS;
    WLAN_RADIO_STATE state{};
};

// Copies no more than both the reply and the structure hold, then lowers the phy count to the
// entries that were really copied.
RadioQuery QueryRadio(WlanSession& session) {
    RadioQuery query;
    std::vector<uint8_t> data;
    query.result = QueryInterface(session, wlan_intf_opcode_radio_state, data);
    if (query.result == ERROR_SUCCESS) {
        const size_t size = data.size() < sizeof query.state ? data.size() : sizeof query.state;
        std::memcpy(&query.state, data.data(), size);
        // Whole entries behind the leading DWORD count. With 12-byte entries a 28-byte reply has
        // room for (28 - 4) / 12 = 2, so a claimed count of 5 becomes 2. A reply shorter than the
        // count itself gives 0.
        const size_t room = size < sizeof(DWORD) ? 0 : (size - sizeof(DWORD)) / sizeof(WLAN_PHY_RADIO_STATE);
        if (query.state.dwNumberOfPhys > room) {
            query.state.dwNumberOfPhys = static_cast<DWORD>(room);
        }
    }
    return query;
}

// Reduces the per-phy states to one answer through WalkRadioStates. A failed query gives the
// default RadioWalk.
RadioWalk Walk(const RadioQuery& query) {
    if (query.result != ERROR_SUCCESS) {
        return RadioWalk{};
    }
    std::vector<PhyRadio> phys;
    for (DWORD i = 0; i < query.state.dwNumberOfPhys; ++i) {
        const WLAN_PHY_RADIO_STATE& phy = query.state.PhyRadioState[i];
        phys.push_back({static_cast<uint32_t>(phy.dot11SoftwareRadioState),
                        static_cast<uint32_t>(phy.dot11HardwareRadioState)});
    }
    return WalkRadioStates(phys.data(), phys.size());
}

} // namespace
} // namespace orv

using namespace orv;

// `on` may be null. Without a session it is left untouched; after a failed query it receives the
// default walk's value.
extern "C" int OrvGetRadioState(int* on) {
    WlanSession* session = CurrentSession();
    if (session == nullptr) {
        return -1;
    }
    const RadioQuery query = QueryRadio(*session);
    if (on != nullptr) {
        *on = Walk(query).softwareOn;
    }
    return static_cast<int>(query.result);
}

// Gives -1 without a session or available hardware, and 1 when the radio is already in the wanted
// state. Otherwise it returns the code of the second query.
extern "C" int OrvSetRadioState(int on) {
    WlanSession* session = CurrentSession();
    if (session == nullptr) {
        return -1;
    }
    const RadioWalk walk = Walk(QueryRadio(*session));
    if (walk.hardwareAvailable == 0) {
        return -1;
    }
    const int wanted = on != 0 ? 1 : 0;
    if (wanted == walk.softwareOn) {
        return 1;
    }
    // Walk keeps only the summary, so the phy entries are read again for the update.
    const RadioQuery again = QueryRadio(*session);
    for (DWORD i = 0; i < again.state.dwNumberOfPhys; ++i) {
        // Copying the whole entry keeps its phy index, which tells the service which radio to
        // switch.
        WLAN_PHY_RADIO_STATE phy = again.state.PhyRadioState[i];
        phy.dot11SoftwareRadioState = wanted != 0 ? dot11_radio_state_on : dot11_radio_state_off;
        // Setting this opcode takes a single phy entry, hence one call for each phy.
        WlanSetInterface(session->clientHandle, &session->selected.InterfaceGuid,
                         wlan_intf_opcode_radio_state, sizeof phy, &phy, nullptr);
    }
    return static_cast<int>(again.result);
}
