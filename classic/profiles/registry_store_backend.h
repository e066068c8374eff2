// The classic profile store's keys in the registry: base "SOFTWARE\HMX4100Pro" below a root
// (HKEY_LOCAL_MACHINE, or a test's own key), the adapter key named after the last four
// characters of the driver path. Keys the store creates carry the protected access list.
#pragma once

#include "classic/profiles/classic_profile_store.h"

#include <windows.h>

#include <string>

constexpr char kClassicBaseKey[] = "SOFTWARE\\HMX4100Pro";
constexpr char kClassicBaseParent[] = "SOFTWARE";
constexpr char kClassicBaseName[] = "HMX4100Pro";

void SetClassicStoreRoot(HKEY root);
HKEY ClassicStoreRoot();

// Creates the base key (protected) when missing; the program's start-up calls it.
void EnsureClassicBaseKey();

// The last four characters of the open adapter's driver path (the library's class key is opened
// and closed first, as the library expects).
std::string ClassicAdapterKeyName();

class RegistryStoreBackend : public ClassicStoreBackend {
public:
    std::unique_ptr<ProfileValueKey> OpenKey(ClassicStoreKey which, bool create) override;
    // CryptProtectData for the local machine, without any user interface.
    bool ProtectKeyText(const std::string& keyText, std::vector<uint8_t>& blob) override;
    void ShowWarning(const char* text, const char* title) override;
};
