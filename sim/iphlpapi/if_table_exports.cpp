// The IP Helper stand-in (iphlpapi.dll): the world's network interfaces as the rows of the
// interface table, with the calling conventions and results of GetIfTable, GetIfEntry and
// GetNumberOfInterfaces; one row per adapter of the world (see World::InterfaceRows). The
// clients import these from IP Helper by name, so a test or a run that places this library
// beside the program (with iphlpapi=n) shows them the simulated adapter's counters.
#include <windows.h>

#include <iphlpapi.h>

#include "sim/simworld/simworld.h"
#include "sim/world/world.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr DWORD kWirelessInterfaceType = 71; // IF_TYPE_IEEE80211
constexpr DWORD kInterfaceMtu = 1500;
constexpr DWORD kOperational = 5;  // MIB_IF_OPER_STATUS_OPERATIONAL
constexpr DWORD kDisconnected = 2; // MIB_IF_OPER_STATUS_DISCONNECTED
constexpr DWORD kAdminUp = 1;

std::vector<MIB_IFROW> Rows() {
    WorldLock lock;
    World& world = lock.world();
    world.Update();
    std::vector<MIB_IFROW> rows;
    const std::vector<World::InterfaceRow> interfaces = world.InterfaceRows();
    for (size_t i = 0; i < interfaces.size(); ++i) {
        const World::InterfaceRow& source = interfaces[i];
        MIB_IFROW row;
        std::memset(&row, 0, sizeof row);
        row.dwIndex = source.index;
        row.dwType = kWirelessInterfaceType;
        row.dwMtu = kInterfaceMtu;
        row.dwSpeed = world.Linked() ? static_cast<DWORD>(world.LinkRate()) * 100 : 0;
        row.dwPhysAddrLen = static_cast<DWORD>(source.mac.size());
        std::memcpy(row.bPhysAddr, source.mac.data(), source.mac.size());
        row.dwAdminStatus = kAdminUp;
        row.dwOperStatus = source.operational ? kOperational : kDisconnected;
        row.dwInOctets = source.inOctets;
        row.dwOutOctets = source.outOctets;
        const std::string& description = world.Adapter(i).description;
        row.dwDescrLen = static_cast<DWORD>(std::min(description.size(), sizeof row.bDescr - 1));
        std::memcpy(row.bDescr, description.data(), row.dwDescrLen);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

extern "C" {

DWORD WINAPI GetIfTable(MIB_IFTABLE* table, ULONG* size, BOOL) {
    if (!size)
        return ERROR_INVALID_PARAMETER;
    const std::vector<MIB_IFROW> rows = Rows();
    const ULONG needed = static_cast<ULONG>(offsetof(MIB_IFTABLE, table) + rows.size() * sizeof(MIB_IFROW));
    if (!table || *size < needed) {
        *size = needed;
        return ERROR_INSUFFICIENT_BUFFER;
    }
    table->dwNumEntries = static_cast<DWORD>(rows.size());
    if (!rows.empty())
        std::memcpy(table->table, rows.data(), rows.size() * sizeof(MIB_IFROW));
    return NO_ERROR;
}

DWORD WINAPI GetIfEntry(MIB_IFROW* row) {
    if (!row)
        return ERROR_INVALID_PARAMETER;
    for (const MIB_IFROW& candidate : Rows()) {
        if (candidate.dwIndex == row->dwIndex) {
            *row = candidate;
            return NO_ERROR;
        }
    }
    return ERROR_INVALID_DATA;
}

DWORD WINAPI GetNumberOfInterfaces(DWORD* count) {
    if (!count)
        return ERROR_INVALID_PARAMETER;
    *count = static_cast<DWORD>(Rows().size());
    return NO_ERROR;
}

} // extern "C"
