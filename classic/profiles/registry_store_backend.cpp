/*
 * Opens the profile store's registry keys below a switchable root, protects key texts through
 * CryptProtectData and shows the store's warnings. Opening without `create` gives nullptr for a
 * missing key, while opening with it creates the levels from the base key downwards. The adapter's
 * part of the path is asked of the driver library at every open, so the key follows whatever path
 * the library reports at that moment.
 */
#include "classic/profiles/registry_store_backend.h"

#define SVLLIB_CLASSIC
#include "platform/win/message_box.h"
#include "platform/win/protected_registry_key.h"
#include "platform/win/registry_profile_key.h"
#include "svllib/svllib.h"

#include <wincrypt.h>

#include <cstring>

using sv::win::RegistryKey;

namespace {

constexpr size_t kAdapterKeyChars = 4;
constexpr char kProfileKey[] = "Profile";
constexpr char kAcmProfileKey[] = "ACMProfile";
constexpr char kStructProfileKey[] = "StructProfileCurrent";

// Every open and create uses this root, so a change affects later calls but not keys already open.
HKEY storeRoot = HKEY_LOCAL_MACHINE;

// A ProfileValueKey that owns its open key.
class OwnedRegistryProfileKey : public RegistryProfileKey {
public:
    // The base class is initialised before m_key, so Get() still sees the handle before the move
    // empties `key`. The base works with the bare handle, and m_key keeps it open for the object's
    // lifetime.
    explicit OwnedRegistryProfileKey(RegistryKey key)
        : RegistryProfileKey(key.Get()), m_key(std::move(key)) {}

private:
    RegistryKey m_key;
};

std::unique_ptr<ProfileValueKey> Wrap(RegistryKey key) {
    if (!key.IsOpen()) {
        return nullptr;
    }
    return std::make_unique<OwnedRegistryProfileKey>(std::move(key));
}

RegistryKey OpenOrCreate(const std::string& parent, const std::string& sub, bool create) {
    if (!create) {
        // Both rights are requested because the returned object serves reads as well as writes.
        return RegistryKey::Open(storeRoot, parent + "\\" + sub, KEY_READ | KEY_WRITE);
    }
    EnsureClassicBaseKey();
    return sv::win::CreateProtectedRegistryKey(storeRoot, parent, sub);
}

std::unique_ptr<ProfileValueKey> OpenAdapterKey(const char* group, bool create) {
    const std::string adapter = ClassicAdapterKeyName();
    const std::string parent = std::string(kClassicBaseKey) + "\\" + group;
    if (create) {
        // Creates the group level in its own step, for example "Profile" below the base key, so
        // that it gets the protected access list too and does not arise merely as a parent of the
        // adapter key.
        OpenOrCreate(kClassicBaseKey, group, true);
    }
    return Wrap(OpenOrCreate(parent, adapter, create));
}

} // namespace

void SetClassicStoreRoot(HKEY root) {
    storeRoot = root;
}

HKEY ClassicStoreRoot() {
    return storeRoot;
}

void EnsureClassicBaseKey() {
    sv::win::CreateProtectedRegistryKey(storeRoot, kClassicBaseParent, kClassicBaseName);
}

std::string ClassicAdapterKeyName() {
    // The extra zeroed byte keeps the path terminated even when the library fills all
    // kSvDriverPathSize characters.
    char path[kSvDriverPathSize + 1] = {};
    SV_GetDriverPath(path);
    void* classKey = SV_OpenClassRegKey();
    // Both -1 and null count as no key, so neither is passed to RegCloseKey.
    if (classKey != reinterpret_cast<void*>(static_cast<intptr_t>(-1)) && classKey != nullptr) {
        RegCloseKey(static_cast<HKEY>(classKey));
    }
    const size_t length = strnlen(path, kSvDriverPathSize);
    // A path ending in "\0007" gives "0007"; one of four characters or fewer is used whole, and an
    // empty path gives an empty name.
    const size_t start = length > kAdapterKeyChars ? length - kAdapterKeyChars : 0;
    return std::string(path + start, length - start);
}

std::unique_ptr<ProfileValueKey> RegistryStoreBackend::OpenKey(ClassicStoreKey which, bool create) {
    switch (which) {
    case ClassicStoreKey::Profile:
        return OpenAdapterKey(kProfileKey, create);
    case ClassicStoreKey::AcmProfile:
        return OpenAdapterKey(kAcmProfileKey, create);
    case ClassicStoreKey::StructProfile:
        return Wrap(OpenOrCreate(kClassicBaseKey, kStructProfileKey, create));
    }
    return nullptr;
}

bool RegistryStoreBackend::ProtectKeyText(const std::string& keyText, std::vector<uint8_t>& blob) {
    // The size leaves out the terminating zero. The cast is needed because DATA_BLOB has no const
    // pointer; the input is only read.
    DATA_BLOB in = {DWORD(keyText.size()), reinterpret_cast<BYTE*>(const_cast<char*>(keyText.data()))};
    DATA_BLOB out = {};
    if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr,
                          CRYPTPROTECT_LOCAL_MACHINE | CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        return false;
    }
    blob.assign(out.pbData, out.pbData + out.cbData);
    // CryptProtectData allocates the output, which must be released with LocalFree once it has
    // been copied into `blob`.
    LocalFree(out.pbData);
    return true;
}

void RegistryStoreBackend::ShowWarning(const char* text, const char* title) {
    sv::win::ShowMessageBox(nullptr, text, title, MB_OK | MB_ICONERROR);
}
