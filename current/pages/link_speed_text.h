// The link speed as the station pages show it: the driver's rates (units of 100 bit/s) in half
// Mbps steps, either one rate or the transmit and receive rates of the 11n chips.
#pragma once

#include <string>

// "%d%s Mbps" of the transmit rate, or "Tx:%d%s Mbps Rx:%d%s Mbps" when txRxForm is set.
std::string LinkSpeedText(int txRate, int rxRate, bool txRxForm);

// The chips whose driver reports a separate receive rate (chip codes 5, 6 and 8).
bool ChipReportsRxRate(int chipCode);
