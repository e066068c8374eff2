// Which network connections the sharing tabs list, offer and choose as the public side of
// connection sharing, over the records SvlICS enumerates.
#pragma once

#include "svllib/svl_records.h"

#include <string>

// Row icons of the sharing list, in image-list order.
enum IcsRowIcon : int {
    kIcsIconConnected = 0,
    kIcsIconNotConnected = 1,
    kIcsIconShared = 2,
    kIcsIconChosen = 3,
};

// A record's texts, never read past their fields.
std::string IcsConnectionName(const IcsConnectionEntry& entry);
std::string IcsDeviceName(const IcsConnectionEntry& entry);

// Copies what SvlICS listed into `table` (kIcsTableEntries records): the reported count held to
// 0..kIcsTableEntries, every text terminated within its field. Returns the count copied.
int CopyIcsTable(const IcsConnectionEntry* listed, int reported, IcsConnectionEntry* table);

bool IsIcsConnected(const IcsConnectionEntry& entry);
// Connected with a usable characteristics word (the access-point tab's test).
bool IsIcsUsable(const IcsConnectionEntry& entry);
bool IsIcsShared(const IcsConnectionEntry& entry);
// Not a 1394 connection, not a bridge-like record (characteristics bits 20 and 21 both set) and
// not the virtual Wi-Fi adapter.
bool IsIcsCandidate(const IcsConnectionEntry& entry);
// Every record but the virtual Wi-Fi adapter and the wireless adapter itself (its device name
// begins with adapterDescription; an empty description hides nothing).
bool IsIcsDisplayed(const IcsConnectionEntry& entry, const std::string& adapterDescription);
int CountIcsCandidates(const IcsConnectionEntry* table, int count);
IcsRowIcon IcsIconOf(const IcsConnectionEntry& entry, bool chosen);

// The sharing tab's automatic choice: the first shared and connected record, else the first
// connected "3G Modem" device, else the first connected record that is displayed and a
// candidate; -1 for none.
int ChooseIcsConnection(const IcsConnectionEntry* table, int count, const std::string& adapterDescription);

// The virtual Wi-Fi tab's public side: the first record whose connection name contains
// `candidate`, else the first containing `stationConnection` (the adapter's own connection),
// else the last of the run of usable records from the first; -1 for none. Empty names match
// nothing.
int ChooseSoftApPublic(const IcsConnectionEntry* table, int count, const std::string& candidate,
                       const std::string& stationConnection);
