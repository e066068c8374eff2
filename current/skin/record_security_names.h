// The security of a profile record's flags as SecurityNames: its authentication and cipher
// names and the security type shown for it.
#pragma once

#include "common/profile_record.h"

// SecurityNames indexes; auth is -1 for an 802.1X kind without a name.
struct RecordSecurity {
    int auth;
    int cipher;
};
RecordSecurity SecurityNamesOfRecord(ProfileFlags flags);

// The security type (SecurityName::kTypeDisabled..kType8021x) of the flags.
int SecurityTypeOfRecord(ProfileFlags flags);
