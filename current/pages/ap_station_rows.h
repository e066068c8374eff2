// The access-point tab's association table: the driver's station records decoded into rows in
// ascending association id, with the remaining life time as the tab shows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct StationRow {
    int associationId;
    std::string mac;      // six upper-case hex pairs joined by ':'
    std::string lifeTime; // LifeTimeText of the remaining seconds
};

// Seconds as "h:mm:ss" above one day, "m:ss" above one minute, else the plain number.
std::string LifeTimeText(long long seconds);

// The rows of the valid and associated records among the first kStationListMaxRecords records
// of `first` (`available` bytes, records recordSize bytes apart). A row's life time is liveTime
// minus the whole seconds since the record was last seen (`now`, the same 100 ns clock). A new
// row goes before the first row of a greater id, so equal ids keep their arrival order.
std::vector<StationRow> BuildStationRows(const uint8_t* first, size_t available, int recordSize, uint64_t now,
                                         int liveTime);
