// The adapter's octet counters from the IP Helper interface table, which the Link Info page and
// the data-rate dialog turn into rates.
#pragma once

#include <windows.h>

#include <iphlpapi.h>

#include "current/skin/link_info_text.h"

#include <cstdint>

// The adapter's row of the interface table, found by its MAC and kept by its own index (indexes
// are not 0..n-1). Each sample gives the octets since the previous one; the first gives 0.
class AdapterOctetReader {
public:
    AdapterOctetReader() = default;
    void SetMac(const uint8_t mac[6]);
    // Forgets the previous sample, so the next one gives 0.
    void Restart() { m_sampler.Restart(); }
    // True with the octets since the previous sample from the adapter's operational row: the
    // remembered one, or else the one a search of the table finds (its index is remembered).
    // False when the table has no such row.
    bool Sample(OctetDeltas& deltas);
    uint32_t InterfaceIndex() const { return m_index; }

private:
    bool FindRow();

    uint8_t m_mac[6] = {};
    uint32_t m_index = 0;
    OctetSampler m_sampler;
};
