// The security type shown for a surveyed network or a profile, from its authentication and
// cipher names.
#pragma once

#include <string>

#include "current/skin/security_names.h"

// The index (kTypeDisabled..kType8021x) of the security type for the names, compared exactly.
int SecurityTypeIndex(const SecurityNames& names, const std::string& auth, const std::string& cipher);

// The same rule over name indexes: authentication kAuthOpen..kAuth8021x (-1 for none) and
// cipher kCipherNone..kCipherAes (-1 for none).
int SecurityTypeIndexOf(int authIndex, int cipherIndex);

// The text of that index.
const std::string& SecurityTypeText(const SecurityNames& names, const std::string& auth,
                                    const std::string& cipher);
