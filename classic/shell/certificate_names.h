// The user certificates' display names as OrvMedia lists them for the 802.1X page: its slots
// read within their bounds.
#pragma once

#include <string>
#include <vector>

// The names OrvInitCertList fills (at most 64); none when OrvMedia or its export is missing.
std::vector<std::string> ReadCertificateNames();
