#include "platform/win/protected_registry_key.h"

#include <sddl.h>

namespace sv::win {

namespace {

// Full access for SYSTEM and Administrators, inherited by subkeys; nothing for anyone else.
constexpr char kProtectedKeySecurity[] = "D:P(A;OICI;KA;;;SY)(A;OICI;KA;;;BA)";

} // namespace

RegistryKey CreateProtectedRegistryKey(HKEY root, const std::string& parent, const std::string& sub) {
    const std::string path = parent + "\\" + sub;
    RegistryKey existing = RegistryKey::Open(root, path, KEY_READ | KEY_WRITE);
    if (existing.IsOpen()) {
        return existing;
    }
    RegistryKey parentKey = RegistryKey::Create(root, parent, KEY_READ | KEY_WRITE);
    if (!parentKey.IsOpen()) {
        return parentKey;
    }
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (ConvertStringSecurityDescriptorToSecurityDescriptorA(kProtectedKeySecurity, SDDL_REVISION_1,
                                                             &descriptor, nullptr)) {
        SECURITY_ATTRIBUTES attributes = {sizeof attributes, descriptor, FALSE};
        HKEY key = nullptr;
        if (RegCreateKeyExA(parentKey.Get(), sub.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_READ | KEY_WRITE | WRITE_DAC, &attributes, &key, nullptr) == ERROR_SUCCESS) {
            // Set again: not every registry honours the creation attributes.
            RegSetKeySecurity(key, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                              descriptor);
            RegCloseKey(key);
        }
        LocalFree(descriptor);
    }
    return RegistryKey::Open(root, path, KEY_READ | KEY_WRITE);
}

} // namespace sv::win
