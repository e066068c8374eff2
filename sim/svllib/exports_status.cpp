// Link status, signal, security, rates and statistics.
#include <algorithm>

#include "sim/svllib/svl_call.h"

using namespace svl;

namespace {

// Encryption and authentication as the driver reports them for a link.
void SecurityCodes(const LinkSecurity& s, int& encryption, int& authentication) {
    // The cipher is a bit mask, so a link that allows both AES and TKIP is reported as AES. TKIP
    // is the answer whenever the AES bit is missing.
    bool aes = (s.cipher & kNetCipherAes) != 0;
    switch (s.kind) {
    case NetworkSecurity::Open:
        encryption = kSvEncryptNone;
        authentication = kSvAuthOpen;
        break;
    case NetworkSecurity::Wep:
        encryption = kSvEncryptWep;
        // The one case where the authentication depends on more than the kind: the shared key flag
        // decides between the two codes.
        authentication = s.sharedKeyAuth ? kSvAuthShared : kSvAuthOpen;
        break;
    // Reported just like WEP with open authentication, so a caller cannot see the 802.1X part from
    // these two codes.
    case NetworkSecurity::WepDot1x:
        encryption = kSvEncryptWep;
        authentication = kSvAuthOpen;
        break;
    case NetworkSecurity::WpaPsk:
        encryption = aes ? kSvEncryptAes : kSvEncryptTkip;
        authentication = kSvAuthWpaPsk;
        break;
    case NetworkSecurity::Wpa:
        encryption = aes ? kSvEncryptAes : kSvEncryptTkip;
        authentication = kSvAuthWpa;
        break;
    case NetworkSecurity::Wpa2Psk:
        encryption = aes ? kSvEncryptAes : kSvEncryptTkip;
        authentication = kSvAuthWpa2Psk;
        break;
    case NetworkSecurity::Wpa2:
        encryption = aes ? kSvEncryptAes : kSvEncryptTkip;
        authentication = kSvAuthWpa2PskTkip;
        break;
    }
}

// Turns a signal into a quality a little above it, capped at 100: 55 gives 65 and 95 gives 100.
// Zero or less gives 0 and not 10, so a missing signal does not look like a weak one.
int Quality(int signal) {
    return signal > 0 ? std::min(100, signal + 10) : 0;
}

bool LinkIsN(World& w) {
    // Holds an optional index into Networks(). It must be tested before it is dereferenced, and no
    // linked network simply means the link is not N.
    auto network = w.LinkedNetwork();
    return network && (w.Networks()[*network].mode & (kModeN24 | kModeN5)) != 0;
}

} // namespace

extern "C" {

// Reports the link as a state, a type, an SSID and a BSSID. The cases are tried in a fixed order:
// adapter gone, access point running, not linked, linked. A result of 0 means a null pointer; the
// other outcomes, a missing adapter included, return 1 and are told apart by state.
int SV_GetStatusLinkInfo(int* state, int* type, char* ssid, unsigned char* bssid) {
    return Run("SV_GetStatusLinkInfo", Args(Out(state), Out(type), Out(ssid), Out(bssid)),
               [&](SimContext&, World& w) {
                   if (!state || !type || !ssid || !bssid)
                       return 0;
                   // Cleared up front, so the early returns for a missing adapter or an absent
                   // link hand out an empty SSID and a zero BSSID.
                   std::memset(bssid, 0, 6);
                   ssid[0] = '\0';
                   // Comes first so that a lost adapter is reported as such, whatever mode or link
                   // state the World still holds.
                   if (w.SelectedGone() || w.OpenAdapterLost()) {
                       *state = kSvLinkAdapterGone;
                       *type = 0;
                       return 1;
                   }
                   // A running access point reports its own SSID and the adapter's own MAC as the
                   // BSSID. In access point mode without one running, the code goes on to the
                   // station cases.
                   if (w.ApMode() && w.AccessPointRunning()) {
                       *state = kSvLinkAssociated;
                       *type = 1;
                       CopyOut(ssid, kSvSsidSize, w.AccessPointSsid());
                       std::memcpy(bssid, w.Selected()->mac.data(), 6);
                       return 1;
                   }
                   const LinkRequest& request = w.CurrentRequest();
                   *type = request.infrastructure ? 1 : 0;
                   // Without a link the state still separates an attempt in progress, busy, from
                   // none, checking. The type already comes from the current request.
                   if (!w.Linked()) {
                       *state = w.Associating() ? kSvLinkBusy : kSvLinkChecking;
                       return 1;
                   }
                   *state = request.infrastructure ? kSvLinkAssociated : kSvLinkAdHoc;
                   // The SSID is the one in the request, while the BSSID is asked of the World for
                   // the current link.
                   CopyOut(ssid, kSvSsidSize, request.ssid);
                   MacAddress current = w.CurrentBssid();
                   std::memcpy(bssid, current.data(), 6);
                   return 1;
               });
}

int SV_GetStatusMediaStatus(void) {
    return Run("SV_GetStatusMediaStatus", "", [&](SimContext&, World& w) {
        // Connected means a station link or a running access point, and in both cases a ready
        // adapter.
        return w.Ready() && (w.Linked() || (w.ApMode() && w.AccessPointRunning())) ? 1 : 0;
    });
}

int SV_GetStatusSignalInfo(int* signal, int* quality) {
    return Run("SV_GetStatusSignalInfo", Args(Out(signal), Out(quality)), [&](SimContext&, World& w) {
        if (!signal || !quality || !w.Ready())
            return 0;
        *signal = w.LinkSignal();
        *quality = Quality(*signal);
        return 1;
    });
}

// Writes six values to signal (the chain mask, four chains and the overall signal) and two to
// quality. The caller's arrays must have that room, as no size is passed.
int SV_GetStatusSignalInfoMIMO(uint32_t* signal, uint32_t* quality) {
    return Run("SV_GetStatusSignalInfoMIMO", Args(Out(signal), Out(quality)), [&](SimContext&, World& w) {
        if (!signal || !quality || !w.Ready())
            return 0;
        // Each further chain hears the link a little weaker; chains outside the mask read 0.
        const uint32_t s = static_cast<uint32_t>(w.LinkSignal());
        // Without a selected adapter the mask falls back to 0x3, the first two chains.
        const uint32_t mask = w.Selected() ? w.Selected()->mimoChains : 0x3;
        uint32_t chains[4] = {};
        // Chain n reads 4 * n below the signal. With a signal of 50 and mask 0x3 the chains are
        // 50, 46, 0 and 0, and the qualities 60 and 56. The comparison guards the unsigned
        // subtraction: a signal of 3 would otherwise wrap to a huge number on chain 1.
        for (uint32_t chain = 0; chain < 4; ++chain)
            if (mask & (1u << chain))
                chains[chain] = s > 4 * chain ? s - 4 * chain : 0;
        const uint32_t chainB = chains[1];
        const uint32_t values[6] = {mask, chains[0], chains[1], chains[2], chains[3], s};
        std::memcpy(signal, values, sizeof values);
        quality[0] = static_cast<uint32_t>(Quality(static_cast<int>(s)));
        // The second quality belongs to chain 1. If the mask leaves that chain out, its value is 0
        // and so is the quality.
        quality[1] = static_cast<uint32_t>(Quality(static_cast<int>(chainB)));
        return 1;
    });
}

int SV_GetStatusSecurityInfo(int* encryption, int* authentication) {
    return Run("SV_GetStatusSecurityInfo", Args(Out(encryption), Out(authentication)),
               [&](SimContext&, World& w) {
                   if (!encryption || !authentication || !w.Ready())
                       return 0;
                   // Describes the security of the current request and does not ask whether the
                   // link is up.
                   SecurityCodes(w.CurrentRequest().security, *encryption, *authentication);
                   return 1;
               });
}

int SV_GetStatusDynamicRate(void) {
    return Run("SV_GetStatusDynamicRate", "",
               [&](SimContext&, World& w) { return w.Ready() ? w.LinkRate() : 0; });
}

int SV_GetStatus_11N_Txrate(void) {
    return Run("SV_GetStatus_11N_Txrate", "",
               [&](SimContext&, World& w) { return w.Ready() ? w.LinkRate() : 0; });
}

int SV_GetStatus_11N_Rxrate(void) {
    return Run("SV_GetStatus_11N_Rxrate", "", [&](SimContext&, World& w) {
        // An N link receives at nine tenths of the link rate, so 3000000 reads as 2700000. Other
        // links report the same rate in both directions.
        return w.Ready() ? (LinkIsN(w) ? w.LinkRate() * 9 / 10 : w.LinkRate()) : 0;
    });
}

int SV_GetInitial_11N_Txrate(void) {
    // The && binds before the ?:, so 3000000 needs both a ready adapter and an N link. In the
    // remaining cases the answer is LinkRate().
    return Run("SV_GetInitial_11N_Txrate", "",
               [&](SimContext&, World& w) { return w.Ready() && LinkIsN(w) ? 3000000 : w.LinkRate(); });
}

int SV_Get_11N_Retry_Count(void) {
    return Run("SV_Get_11N_Retry_Count", "", [&](SimContext&, World& w) {
        return w.Ready() ? static_cast<int>(w.Statistics().TxRetry) : 0;
    });
}

int SV_GetStatusChannelInfo(int* plan, int* channel) {
    return Run("SV_GetStatusChannelInfo", Args(Out(plan), Out(channel)), [&](SimContext&, World& w) {
        if (!plan || !channel || !w.Ready())
            return 0;
        *plan = w.Settings().channelPlan;
        *channel = w.CurrentChannel();
        return 1;
    });
}

int SV_GetStatusDriverInfo(char* text, int* upTime) {
    return Run("SV_GetStatusDriverInfo", Args(Out(text), Out(upTime)), [&](SimContext&, World& w) {
        // Needs a selected adapter, not a ready one, as the version text belongs to the adapter
        // itself.
        if (!text || !upTime || !w.Selected())
            return 0;
        // The up time set below is Now() / 100 kept to 31 bits, so the int stays non-negative:
        // 12345 gives 123, and a quotient of 0x80000000 starts again at 0.
        CopyOut(text, kSvDriverInfoTextSize, w.Selected()->driverVersion);
        *upTime = static_cast<int>((w.Now() / 100) & 0x7FFFFFFF);
        return 1;
    });
}

int SV_GetStatusPerformanceInfo(int* shortRadioHeader, char* text) {
    return Run("SV_GetStatusPerformanceInfo", Args(Out(shortRadioHeader), Out(text)),
               [&](SimContext&, World& w) {
                   if (!shortRadioHeader || !text || !w.Ready())
                       return 0;
                   *shortRadioHeader = w.Settings().preamble == 2 ? 1 : 0;
                   // The text follows the flag just set, which is 1 only for preamble setting 2;
                   // otherwise the text is empty.
                   CopyOut(text, kSvPerformanceTextSize, *shortRadioHeader ? "Short Radio Header" : "");
                   return 1;
               });
}

int SV_GetStatusPowerMode(void) {
    return Run("SV_GetStatusPowerMode", "", [&](SimContext&, World& w) { return w.Settings().powerSave; });
}

int SV_GetStatusAPIP(unsigned char* ip) {
    return Run("SV_GetStatusAPIP", Out(ip), [&](SimContext&, World& w) {
        unsigned a, b, c, d;
        std::string gateway = w.Ip().gateway;
        // The count of 4 matters: a to d have no initial values, so they may be read only after
        // sscanf has filled them all. An empty or incomplete gateway gives 0 and leaves ip
        // untouched.
        if (!ip || gateway.empty() || std::sscanf(gateway.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d) != 4)
            return 0;
        // The explicit casts are required because braces do not allow narrowing from unsigned.
        const unsigned char bytes[4] = {static_cast<unsigned char>(a), static_cast<unsigned char>(b),
                                        static_cast<unsigned char>(c), static_cast<unsigned char>(d)};
        std::memcpy(ip, bytes, 4);
        return 1;
    });
}

int SV_GetStatusWEPKeyMisMatch(void) {
    return Run("SV_GetStatusWEPKeyMisMatch", "",
               [&](SimContext&, World& w) { return w.WepKeyMismatch() ? 1 : 0; });
}

int SV_GetStatusHardwareRadioOff(void) {
    return Run("SV_GetStatusHardwareRadioOff", "",
               [&](SimContext&, World& w) { return w.HardwareRadioOff() ? 1 : 0; });
}

int SV_GetIsRadioOff(void) {
    return Run("SV_GetIsRadioOff", "", [&](SimContext&, World& w) { return w.SoftwareRadioOff() ? 1 : 0; });
}

int SV_GetStatusPermanentChannelSet(void) {
    // A fixed answer; neither the context nor the World is read.
    return Run("SV_GetStatusPermanentChannelSet", "", [&](SimContext&, World&) { return 0; });
}

int SV_GetSSID(char* ssid) {
    return Run("SV_GetSSID", Out(ssid), [&](SimContext&, World& w) {
        if (!ssid || !w.Ready())
            return 0;
        // A running access point's name comes before that of a link. With neither, the SSID is
        // empty and the call still returns 1, so the caller must look at the text.
        std::string current = w.ApMode() && w.AccessPointRunning() ? w.AccessPointSsid()
                              : w.Linked()                         ? w.CurrentRequest().ssid
                                                                   : std::string();
        CopyOut(ssid, kSvSsidSize, current);
        return 1;
    });
}

int SV_GetStatistics(uint32_t* counters) {
    return Run("SV_GetStatistics", Out(counters), [&](SimContext&, World& w) {
        if (!counters || !w.Ready())
            return 0;
        StatisticsCounters c = w.Statistics();
        // Copies the whole structure, so the caller's array must be at least as large as
        // StatisticsCounters.
        std::memcpy(counters, &c, sizeof c);
        return 1;
    });
}

int SV_GetExtendedStatistics(uint32_t* counters) {
    return Run("SV_GetExtendedStatistics", Out(counters), [&](SimContext&, World& w) {
        if (!counters || !w.Ready())
            return 0;
        ExtendedStatistics e = w.ByteCounters();
        std::memcpy(counters, &e, sizeof e);
        return 1;
    });
}

int SV_GetChannelList(unsigned char* channels) {
    return Run("SV_GetChannelList", Out(channels), [&](SimContext&, World& w) {
        if (!channels || !w.Selected())
            return 0;
        std::vector<uint8_t> list = w.ChannelList();
        // A longer list is cut at kSvMaxChannels, the room a caller must provide. The result is
        // the number of bytes written, so 0 can mean an empty list as well as a refused call.
        size_t count = std::min<size_t>(list.size(), kSvMaxChannels);
        std::memcpy(channels, list.data(), count);
        return static_cast<int>(count);
    });
}

int SV_GetAUTOChannel(void) {
    return Run("SV_GetAUTOChannel", "",
               [&](SimContext&, World& w) { return w.Settings().autoChannel ? 1 : 0; });
}

} // extern "C"
