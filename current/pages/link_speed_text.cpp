#include "current/pages/link_speed_text.h"

#include "current/skin/link_info_text.h"

std::string LinkSpeedText(int txRate, int rxRate, bool txRxForm) {
    const std::string tx = TransmitSpeedOf(txRate, "Mbps").text;
    if (!txRxForm)
        return tx;
    return "Tx:" + tx + " Rx:" + TransmitSpeedOf(rxRate, "Mbps").text;
}

bool ChipReportsRxRate(int chipCode) {
    constexpr int kChip6410 = 5;
    constexpr int kChip6412U = 6;
    constexpr int kChip6412E = 8;
    return chipCode == kChip6410 || chipCode == kChip6412U || chipCode == kChip6412E;
}
