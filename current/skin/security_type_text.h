// The security type shown for a surveyed network or a profile, from its authentication and
// cipher names.
#pragma once

#include <string>

#include "current/skin/security_names.h"

// The index (kTypeDisabled..kType8021x) of the security type for the names, compared exactly.
int SecurityTypeIndex(const SecurityNames& names, const std::string& auth, const std::string& cipher);

// The text of that index.
const std::string& SecurityTypeText(const SecurityNames& names, const std::string& auth,
                                    const std::string& cipher);
