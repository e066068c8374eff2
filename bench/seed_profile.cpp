// seed_profile.exe <install folder> <driver path> <ssid>: stores a one-profile table for an
// open infrastructure network where the program looks for it (HKLM, below the folder the
// program runs from and the adapter its driver path names), so the program links at start.
#include "current/engine/profiles/profile_store.h"
#include "current/engine/runtime/globals.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: seed_profile.exe <install folder> <driver path> <ssid>\n");
        return 2;
    }
    ResetProcessState();
    g_installFolder = argv[1];
    g_driverPath.Set(argv[2]);
    g_opMode = kOpModeStation;
    g_adapterReady = 1;
    ProfileRecord record{};
    SetProfileText(record.ProfileName, argv[3]);
    SetProfileText(record.Ssid, argv[3]);
    record.Flags.Bits = ProfileFlags::kInfrastructureMask | ProfileFlags::kDefaultMask;
    WriteProfileTable(&record, 1);
    ProfileRecord check[kMaxProfiles];
    if (LoadProfileTable(check) != 1) {
        std::fprintf(stderr, "the profile was not stored\n");
        return 1;
    }
    return 0;
}
