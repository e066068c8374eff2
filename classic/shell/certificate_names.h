// The user certificates' display names as OrvMedia lists them, in the order whose positions the
// profiles store as certificate indexes. Empty when OrvMedia or its export is missing.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> ReadCertificateNames();
