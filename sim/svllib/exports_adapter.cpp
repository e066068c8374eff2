// Adapter list, lifecycle, addresses and Zero Configuration.
#include <windows.h>

#include <cstdio>

#include "sim/svllib/easy_config_worker.h"
#include "sim/svllib/svl_call.h"

using namespace svl;

namespace {

// The extra %c catches trailing text: exactly four numbers give 4, a character after them makes it
// 5, and three numbers alone give 3. Each part must also be below 256, so 255 passes and 256
// fails.
bool IsDottedAddress(const std::string& text) {
    unsigned a, b, c, d;
    char tail;
    return std::sscanf(text.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) == 4 && a < 256 && b < 256 &&
           c < 256 && d < 256;
}

// For the fields a static configuration may leave out.
bool IsEmptyOrAddress(const std::string& text) {
    return text.empty() || IsDottedAddress(text);
}

// The DNS text: empty, one address, or two joined by a comma.
constexpr size_t kDnsTextMax = 31;
bool IsDnsText(const std::string& text) {
    const size_t comma = text.find(',');
    // Without a comma the text may be empty, but with one both halves must be addresses. A
    // trailing comma fails on its empty second half, and a second comma fails as trailing text in
    // IsDottedAddress.
    if (comma == std::string::npos)
        return IsEmptyOrAddress(text);
    return IsDottedAddress(text.substr(0, comma)) && IsDottedAddress(text.substr(comma + 1));
}

} // namespace

extern "C" {

int SV_GetAdapterList(AdapterList* list, int reserved) {
    return Run("SV_GetAdapterList", Args(Out(list), Int(reserved)), [&](SimContext&, World& w) {
        if (!list)
            return 0;
        w.FillAdapterList(*list);
        return 1;
    });
}

int SV_SetDefaultAdapterIndex(int index) {
    return Run("SV_SetDefaultAdapterIndex", Int(index),
               [&](SimContext&, World& w) { return w.SelectAdapter(index) ? 1 : 0; });
}

int SV_Initialize(int reserved) {
    const int result =
        Run("SV_Initialize", Int(reserved), [&](SimContext&, World& w) { return w.Initialize() ? 1 : 0; });
    // Started after Run has returned, because starting the worker takes the world lock itself and
    // must not happen under it. The worker's own success does not change the result.
    if (result == 1)
        StartEasyConfigWorker();
    return result;
}

int SV_Stop(void) {
    const int result = Run("SV_Stop", "", [&](SimContext&, World& w) {
        w.Stop();
        return 1;
    });
    // Waits for the worker outside Run: the worker takes the world lock to answer a datagram, so
    // waiting under that lock could hold it up until the wait runs out.
    StopEasyConfigWorker();
    return result;
}

int SV_GetDriverPath(char* path) {
    return Run("SV_GetDriverPath", Out(path), [&](SimContext&, World& w) {
        // Without a selected adapter there is nothing to report, and the caller's buffer stays
        // untouched.
        if (!path || !w.Selected())
            return 0;
        CopyOut(path, kSvDriverPathSize, w.Selected()->driverPath);
        return 1;
    });
}

int SV_GetNicGuid(char* guid) {
    return Run("SV_GetNicGuid", Out(guid), [&](SimContext&, World& w) {
        if (!guid || !w.Selected())
            return 0;
        CopyOut(guid, kSvGuidTextSize, w.Selected()->guid);
        return 1;
    });
}

int SV_IsUnplug(void) {
    return Run("SV_IsUnplug", "", [&](SimContext&, World& w) {
        // The sign is tested before the cast, since an index of -1 would become a huge size_t.
        // With no adapter selected the answer is 0, the same as for one that is plugged in.
        return w.SelectedIndex() >= 0 && w.AdapterUnplugged(static_cast<size_t>(w.SelectedIndex())) ? 1 : 0;
    });
}

int SV_IsCardDisabled(void) {
    return Run("SV_IsCardDisabled", "", [&](SimContext&, World& w) {
        // As in SV_IsUnplug, 0 also stands for no selection, so it does not prove that an enabled
        // adapter exists.
        return w.SelectedIndex() >= 0 && w.AdapterDisabled(static_cast<size_t>(w.SelectedIndex())) ? 1 : 0;
    });
}

void* SV_OpenClassRegKey(void) {
    HKEY key = nullptr;
    int opened = Run("SV_OpenClassRegKey", "", [&](SimContext&, World& w) {
        if (!w.Selected())
            return 0;
        std::string path = "Software\\SvlSim\\Class\\" + w.Selected()->guid;
        // Creates the key if it is missing, one per adapter GUID, under the current user's hive.
        return RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                               &key, nullptr) == ERROR_SUCCESS
                   ? 1
                   : 0;
    });
    // Failure is reported as -1 cast to a pointer, not as null. On success the open key passes to
    // the caller, who has to close it.
    return opened ? static_cast<void*>(key) : reinterpret_cast<void*>(static_cast<intptr_t>(-1));
}

int SV_NicChangeState(const char* guid, int enable) {
    // Works on the adapter the GUID names, which need not be the selected one.
    return Run("SV_NicChangeState", Args(Text(guid), Int(enable)), [&](SimContext&, World& w) {
        return guid && w.SetAdapterEnabled(Bounded(guid, kSvGuidTextSize), enable != 0) ? 1 : 0;
    });
}

int SV_SetNicTcpipAddr(const char* guid, int dhcp, const char* ip, const char* mask, const char* gateway,
                       const char* dns) {
    return Run("SV_SetNicTcpipAddr",
               Args(Text(guid), Int(dhcp), Text(ip), Text(mask), Text(gateway), Text(dns)),
               [&](SimContext&, World& w) {
                   std::string name = Bounded(guid, kSvGuidTextSize);
                   bool known = false;
                   // An adapter answers to two names here, its own GUID and that of its soft
                   // access point. An unknown name is refused before any address is looked at.
                   for (size_t i = 0; i < w.AdapterCount(); ++i)
                       known = known || w.Adapter(i).guid == name || w.Adapter(i).softApGuid == name;
                   if (!known)
                       return 0;
                   // The longest dotted address has 15 characters, so a bound of 20 leaves some
                   // trailing text for the check to find. The DNS bound of 31 is two such
                   // addresses and a comma: 15 + 1 + 15.
                   IpConfig config{Bounded(ip, 20), Bounded(mask, 20), Bounded(gateway, 20),
                                   Bounded(dns, kDnsTextMax)};
                   // A static configuration needs an address, while mask, gateway and DNS may be
                   // empty. With DHCP on the texts are not checked, though they are still passed
                   // on.
                   if (!dhcp && (!IsDottedAddress(config.address) || !IsEmptyOrAddress(config.mask) ||
                                 !IsEmptyOrAddress(config.gateway) || !IsDnsText(config.dns)))
                       return 0;
                   w.SetStaticIp(name, dhcp != 0, config);
                   return 1;
               });
}

int SV_ReNewIPAddress(void) {
    return Run("SV_ReNewIPAddress", "", [&](SimContext&, World& w) {
        if (!w.Ready())
            return 0;
        w.RenewIp();
        return 1;
    });
}

int SV_GetMacAddress(unsigned char* mac) {
    return Run("SV_GetMacAddress", Out(mac), [&](SimContext&, World& w) {
        if (!mac || !w.Selected())
            return 0;
        // Six raw bytes without a terminator; SV_GetMacAddressString gives the text form.
        std::memcpy(mac, w.Selected()->mac.data(), 6);
        return 1;
    });
}

int SV_GetMacAddressString(char* text) {
    return Run("SV_GetMacAddressString", Out(text), [&](SimContext&, World& w) {
        if (!text || !w.Selected())
            return 0;
        CopyOut(text, kSvMacTextSize, MacDigits(w.Selected()->mac));
        return 1;
    });
}

int SV_SaveLog(const char* path) {
    return Run("SV_SaveLog", Text(path, MAX_PATH), [&](SimContext& sim, World&) {
        if (!path || !*path)
            return 0;
        // Replaces an existing file. Binary mode writes the journal's bytes as they are, without
        // turning line feeds into CR LF.
        FILE* file = std::fopen(Bounded(path, MAX_PATH).c_str(), "wb");
        if (!file)
            return 0;
        std::string text = sim.journal.Text();
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
        return 1;
    });
}

// Nothing goes on the air: the simulated driver only notes the request.
int SV_SendMagicPacket(const unsigned char* mac) {
    // A 1 says that an address was given and the world is ready, not that a packet went out.
    return Run("SV_SendMagicPacket", Mac(mac),
               [&](SimContext&, World& w) { return mac && w.Ready() ? 1 : 0; });
}

int SV_ZeroConfigService(void) {
    return Run("SV_ZeroConfigService", "",
               [&](SimContext&, World& w) { return w.WorldConfig().zeroConfigService ? 1 : 0; });
}

int SV_IsXPConfig(void) {
    return Run("SV_IsXPConfig", "", [&](SimContext& sim, World& w) {
        // Needs both the service in the scenario and the ownership flag, so the flag alone does
        // not count when the service is absent.
        return w.WorldConfig().zeroConfigService && sim.zeroConfigOwns ? 1 : 0;
    });
}

int SV_EnableZeroConfig(int enable) {
    return Run("SV_EnableZeroConfig", Int(enable), [&](SimContext& sim, World& w) {
        // Without the service the flag keeps its value and the call fails, for switching off as
        // well as on.
        if (!w.WorldConfig().zeroConfigService)
            return 0;
        sim.zeroConfigOwns = enable != 0;
        return 1;
    });
}

} // extern "C"
