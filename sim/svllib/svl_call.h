// How every SvlLib export runs: take the lock, let the world catch up with time and with
// other processes, do the work, write one journal line; after the lock is released, tell
// the windows of the process when the adapter went away or came back. No export sleeps or
// calls out while it holds the lock.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "sim/svllib/sim_context.h"
#include "svllib/svllib.h"

namespace svl {

std::string Int(long value);
std::string Hex(uint32_t value);
// Quoted text, at most `limit` bytes read; "null" for a null pointer.
std::string Text(const char* text, size_t limit = 64);
std::string Mac(const unsigned char* mac);
// The MAC as 12 upper-case hexadecimal digits, the text form of SV_GetMacAddressString.
std::string MacDigits(const MacAddress& mac);
// An out-parameter: "out", or "null".
std::string Out(const void* pointer);
// Argument lists: Args(a, b, c) joins with ", ".
inline std::string Args() {
    return {};
}
template <typename... Rest> std::string Args(const std::string& first, const Rest&... rest) {
    std::string tail = Args(rest...);
    return tail.empty() ? first : first + ", " + tail;
}

// Copies text into a caller buffer of `size` bytes, always terminated.
void CopyOut(char* out, size_t size, const std::string& text);
// Reads at most `limit` bytes of caller text.
std::string Bounded(const char* text, size_t limit);

// The network name by which the driver is told to join any open network of its own choice.
constexpr char kAnyNetworkSsid[] = "ANY";
// The SSID an infrastructure link asks the world for. For the driver's "ANY" it is none, so the
// adapter joins the first network in range that the link's security lets it join; a network
// in range that is really called "ANY" is the driver's choice, and keeps its name.
std::string LinkSsid(const World& w, const std::string& name, bool infrastructure);

template <typename Body> int Run(const char* function, const std::string& arguments, Body body) {
    int result = 0;
    std::vector<AdapterDeviceChange> changes;
    {
        SimLock lock;
        SimContext& sim = lock.sim();
        lock.world().Update();
        result = body(sim, lock.world());
        lock.world().PublishRadioState();
        sim.WatchAdapter();
        sim.Record(function, arguments, Int(result));
        changes.swap(sim.pendingChanges);
    }
    for (const AdapterDeviceChange& change : changes)
        SendAdapterDeviceChange(change);
    return result;
}

} // namespace svl
