// Turning a profile record into what the station brings to an association, and the
// hosted-network (SoftAP) profile document in both directions.
#pragma once

#include <cstddef>
#include <string>

#include "common/profile_record.h"
#include "sim/world/security.h"

LinkRequest LinkRequestFromProfile(const ProfileRecord& record);

// The hosted-network profile document of a SoftAP with this SSID (WPA2-PSK/AES).
std::string HostedNetworkDocument(const std::string& ssid);
// Reads the SSID, authentication and key of a hosted-network document into a record.
// False (record untouched) when the document has no usable SSID.
bool ProfileFromHostedDocument(const std::string& document, ProfileRecord& record);
