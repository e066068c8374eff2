/*
 * Leaves the conversion of rates to the shared link text helpers and adds the unit, the two-rate
 * form and the lookup of the chips that have it.
 */
#include "current/pages/link_speed_text.h"

#include "current/skin/link_info_text.h"

namespace {
const char kMbps[] = "Mbps";
} // namespace

bool ChipReportsRxRate(int chipCode) {
    constexpr int kRxRateChips[] = {5, 6, 8};
    for (int code : kRxRateChips)
        if (code == chipCode)
            return true;
    return false;
}

int LinkHalfMbps(int txRate) {
    return HalfMbpsUnits(txRate);
}

std::string LinkSpeedText(int txRate, int rxRate, bool txRxForm) {
    const std::string tx = TransmitSpeedOf(txRate, kMbps).text;
    if (!txRxForm)
        return tx;
    return "Tx:" + tx + " Rx:" + TransmitSpeedOf(rxRate, kMbps).text;
}
