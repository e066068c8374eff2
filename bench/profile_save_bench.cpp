// Times saving a table of 100 profiles through the current client's profile store against 100
// raw RegSetValueExA calls of the same bytes into the same key, interleaved in one process, and
// prints both medians and the ratio store/raw. Runs under Wine in the bench tree's prefix.
#include "common/profile_value.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/profile_store_keys.h"
#include "current/engine/runtime/globals.h"
#include "platform/win/registry_key.h"
#include "platform/win/registry_profile_key.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using sv::win::RegistryKey;

namespace {

constexpr int kProfiles = 100;
constexpr int kRounds = 21;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Save> double Milliseconds(Save save) {
    const auto start = std::chrono::steady_clock::now();
    save();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

} // namespace

int main() {
    // A key of this run's own under HKCU, so the bench needs no administrator rights and leaves
    // nothing behind.
    const std::string rootPath = "Software\\SvBench\\profile_save_" + std::to_string(GetCurrentProcessId());
    RegistryKey root = RegistryKey::Create(HKEY_CURRENT_USER, rootPath, KEY_ALL_ACCESS);
    if (!root.IsOpen()) {
        std::printf("cannot create HKCU\\%s\n", rootPath.c_str());
        return 1;
    }
    SetProfileStoreRoot(root.Get());
    ResetProcessState();
    g_installFolder = "Bench Folder";
    g_driverPath.Set("C:\\Windows\\system32\\drivers\\svl6405");
    g_opMode = kOpModeStation;
    g_adapterReady = 1;

    std::vector<ProfileRecord> table(kProfiles);
    std::vector<std::vector<uint8_t>> values(kProfiles);
    for (int i = 0; i < kProfiles; ++i) {
        ProfileRecord& record = table[i];
        record = ProfileRecord{};
        SetProfileText(record.ProfileName, ("Bench profile " + std::to_string(i)).c_str());
        SetProfileText(record.Ssid, ("BenchNet" + std::to_string(i)).c_str());
        SetProfileText(record.Passphrase, "ThisIsAPassword");
        values[i].resize(ProfileValueSizeOf(ProfileFormat::Current));
        EncodeProfileValue(record, i == kProfiles - 1, ProfileFormat::Current, values[i].data());
    }

    auto saveThroughStore = [&] { WriteProfileTable(table.data(), kProfiles); };
    saveThroughStore(); // creates the keys, so every timed round overwrites
    RegistryKey adapterKey = RegistryKey::Open(root.Get(), AdapterProfileKeyPath(), KEY_ALL_ACCESS);
    if (!adapterKey.IsOpen()) {
        std::printf("the store did not create %s\n", AdapterProfileKeyPath().c_str());
        return 1;
    }
    auto saveRaw = [&] {
        for (int i = 0; i < kProfiles; ++i) {
            char name[kProfileValueNameSize];
            FormatProfileValueName(i, name);
            RegSetValueExA(adapterKey.Get(), name, 0, REG_BINARY, values[i].data(), DWORD(values[i].size()));
        }
    };

    // The table writer alone on the open key: what the store adds beyond it is opening the keys.
    RegistryProfileKey adapterValues(adapterKey.Get());
    auto saveTable = [&] {
        WriteProfileTable(adapterValues, ProfileFormat::Current, table.data(), kProfiles);
    };

    std::vector<double> storeTimes, tableTimes, rawTimes;
    for (int round = 0; round < kRounds; ++round) { // interleaved, so drift hits all alike
        storeTimes.push_back(Milliseconds(saveThroughStore));
        tableTimes.push_back(Milliseconds(saveTable));
        rawTimes.push_back(Milliseconds(saveRaw));
    }
    ProfileRecord check[kMaxProfiles];
    const int loaded = LoadProfileTable(check);

    adapterKey.Close();
    SetProfileStoreRoot(HKEY_LOCAL_MACHINE);
    root.Close();
    RegistryKey::DeleteTree(HKEY_CURRENT_USER, rootPath);
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\SvBench");
    if (loaded != kProfiles) {
        std::printf("MISMATCH: the store reads back %d profiles, not %d\n", loaded, kProfiles);
        return 1;
    }

    const double storeMedian = Median(storeTimes), rawMedian = Median(rawTimes);
    std::printf("store:           %8.2f ms per %d-profile table (median of %d)\n", storeMedian, kProfiles,
                kRounds);
    std::printf("table writer:    %8.2f ms per %d-profile table on the open key (median of %d)\n",
                Median(tableTimes), kProfiles, kRounds);
    std::printf("RegSetValueExA:  %8.2f ms per %d values of %zu bytes (median of %d)\n", rawMedian, kProfiles,
                values[0].size(), kRounds);
    std::printf("ratio store/raw: %.2f\n", storeMedian / rawMedian);
    return 0;
}
