// The link speed as the General and Status tabs show it: "54.5 Mbps", or "Tx:.. Mbps Rx:.. Mbps"
// on the chips that report a separate receive rate.
#pragma once

#include <string>

// The chips that report the receive rate of their 802.11n link apart from the transmit rate.
bool ChipReportsRxRate(int chipCode);

// The transmit rate (units of 100 bit/s) in 500 kbit/s steps, as the speed text counts them.
int LinkHalfMbps(int txRate);

// txRate and rxRate in the driver's units of 100 bit/s; rxRate is read only in the Tx/Rx form.
std::string LinkSpeedText(int txRate, int rxRate, bool txRxForm);
