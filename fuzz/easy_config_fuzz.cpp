// libFuzzer target: one EasyConfig datagram as the network delivers it, read by the client (the
// receive filter, the element walk, the result notice and the exchange in each waiting state)
// and by the simulated access point (its answer and its journal text).
#include "current/pages/autoconf_exchange.h"
#include "current/pages/ez_config_protocol.h"
#include "sim/world/easy_config_ap.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

class NullPort : public AutoconfPort {
public:
    bool HasAddress() override { return true; }
    bool Send(const uint8_t*, size_t) override { return true; }
    void ConfirmFailed() override {}
};

const uint8_t kClient[6] = {0x02, 0x7B, 0x91, 0x00, 0x00, 0x01};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
    // An exact-size heap copy, so any read past the datagram is reported.
    std::unique_ptr<uint8_t[]> data(new uint8_t[size ? size : 1]);
    std::memcpy(data.get(), input, size);

    const EzConfigInbound kind = ClassifyEzConfigDatagram(data.get(), size, kClient);
    if (kind == EzConfigInbound::ResultNotice) {
        const EzConfigResult r = ParseEzConfigResult(data.get(), size);
        if (r.ssid[sizeof r.ssid - 1] != '\0' || r.code < 0 || r.code > 255 ||
            (r.code == 0 && r.ssid[0] == '\0'))
            std::abort();
    }
    if (size >= kEzConfigHeaderSize) {
        // The datagram's own source as the chosen access point, so it is not dropped for that.
        NullPort port;
        AutoconfExchange exchange(port);
        AutoconfSettings s;
        std::memcpy(s.clientMac, kClient, 6);
        std::memcpy(s.apBssid, data.get() + 16, 6);
        exchange.Begin(s);
        exchange.Receive(data.get(), size);
        exchange.Receive(data.get(), size);
        exchange.Receive(data.get(), size);
        for (int i = 0; i < 12; ++i)
            exchange.Tick();
        int code = -1;
        char ssid[33];
        uint8_t key[32];
        if (exchange.GetResult(&code, ssid, key) && code == 0 && (ssid[32] != '\0' || ssid[0] == '\0'))
            std::abort();

        EasyConfigApSettings settings;
        settings.method = 1 + (data[0] & 1) * 5;
        settings.ssid = "HandedOut";
        settings.qaText = "112342Taiwan";
        std::array<uint8_t, 6> bssid;
        std::memcpy(bssid.data(), data.get() + 10, 6);
        EasyConfigResponder ap(settings, bssid);
        for (const auto& d : ap.Answer(data.get(), size).datagrams)
            if (d.size() < kEzConfigHeaderSize)
                std::abort();
    }
    const std::string journal = EasyConfigJournalHex(data.get(), size);
    if (journal.size() > 2 * size + 8)
        std::abort();
    return 0;
}
