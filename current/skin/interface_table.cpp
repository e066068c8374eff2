#include "current/skin/interface_table.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

bool IsAdapterRow(const MIB_IFROW& row, const uint8_t mac[6]) {
    return IsAdapterInterfaceRow(row.bPhysAddr, row.dwPhysAddrLen, mac, row.dwOperStatus);
}

} // namespace

void AdapterOctetReader::SetMac(const uint8_t mac[6]) {
    std::memcpy(m_mac, mac, sizeof m_mac);
}

bool AdapterOctetReader::Sample(OctetDeltas& deltas) {
    // A row that is no longer the adapter's is looked for again, and the row found is sampled
    // at once: the first tick after showing gives its 0 instead of nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        MIB_IFROW row;
        std::memset(&row, 0, sizeof row);
        row.dwIndex = m_index;
        if (::GetIfEntry(&row) == NO_ERROR && IsAdapterRow(row, m_mac)) {
            deltas = m_sampler.Take(row.dwInOctets, row.dwOutOctets);
            return true;
        }
        if (attempt == 0 && !FindRow())
            return false;
    }
    return false;
}

// Interface indexes are not positions: the table is walked and the matching row's own index
// is kept. Without a match the index stays where it was and false is returned.
bool AdapterOctetReader::FindRow() {
    ULONG size = 0;
    if (::GetIfTable(nullptr, &size, FALSE) != ERROR_INSUFFICIENT_BUFFER || size < sizeof(MIB_IFTABLE))
        return false;
    std::vector<unsigned char> buffer(size);
    auto* rows = reinterpret_cast<MIB_IFTABLE*>(buffer.data());
    if (::GetIfTable(rows, &size, FALSE) != NO_ERROR)
        return false;
    // The count is the table's own; it is held to what the buffer can carry.
    const size_t room = (buffer.size() - offsetof(MIB_IFTABLE, table)) / sizeof(MIB_IFROW);
    const uint32_t count = static_cast<uint32_t>(std::min<size_t>(rows->dwNumEntries, room));
    const uint32_t found = FindAdapterInterface(
        count, [&](uint32_t position) { return IsAdapterRow(rows->table[position], m_mac); });
    if (found >= count)
        return false;
    m_index = rows->table[found].dwIndex;
    return true;
}
