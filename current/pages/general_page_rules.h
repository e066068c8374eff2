// The General tab's rules without windows: the encryption name, the throughput shares, the
// transmit power in dBm and mW, and which adapter entry each address block shows.
#pragma once

#include <cstdint>
#include <string>

// The encryption names of the language file's General section.
struct EncryptionTexts {
    std::string wep = "WEP";
    std::string tkip = "TKIP";
    std::string aes = "AES";
    std::string none = "None";
};
// The name of an NDIS 802.11 encryption status: 0 WEP, 4-5 TKIP, 6-7 AES, otherwise None.
const std::string& EncryptionNameOf(int encryptionStatus, const EncryptionTexts& texts);

// The four words of the driver's extended statistics: 0 bytes sent, 2 bytes received.
struct ThroughputCounters {
    uint32_t word[4];
};
// "Tx:%3.1f%%,Total:%3.1f%%" of the bits moved since the baseline as a share of the transmit
// rate (halfMbps in 500 kbit/s units; 0 leaves the bit counts undivided); each share is capped
// at 100.0.
std::string ThroughputShareText(const ThroughputCounters& baseline, const ThroughputCounters& now,
                                int halfMbps);

// "%d (dBm) <=> %2.1f (mW)".
std::string TxPowerDbmText(int dbm);

// A transmit-power percentage as stored: a decimal number 1..100, anything else none (0).
int StoredTxPowerPercent(const char* text);

// The adapter facts that decide the address blocks.
struct AddressBlockFacts {
    int osCode;
    bool vwifiEnabled;
    bool entry1Named;   // entry 1 of the first address query has an adapter name
    bool softApMacRead; // the SoftAP's MAC was read (asked only when entry 1 has no name)
};
enum class AddressLayout {
    Entry0Only,        // first block entry 0, description and second block hidden
    Entry1ThenEntry0,  // first block entry 1; second block entry 0 when the SoftAP is enabled
    SoftApSecondBlock, // first block kept; second block from the SoftAP query
};
AddressLayout ChooseAddressLayout(const AddressBlockFacts& facts);

// The SoftAP query's second block shows entry 0 when its adapter name holds the SoftAP's GUID.
bool SoftApIsEntry0(const std::string& upperGuid, const std::string& entry0Name);
