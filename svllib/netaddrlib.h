// NetAddrLib: the IP configuration of the adapters that carry a MAC address.
#pragma once

#include "svllib/svl_records.h"

extern "C" {
// mac: the first 6 bytes of an SV_GetMacAddress buffer. Only the low byte of the result
// counts; on failure the record is left as the caller cleared it.
int GetIpInformation(const unsigned char* mac, IpInfoRecord* info);
}
