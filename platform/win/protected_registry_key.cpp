#include "platform/win/protected_registry_key.h"

#include <sddl.h>

namespace sv::win {

namespace {

// Full access for SYSTEM and Administrators, inherited by subkeys; nothing for anyone else.
constexpr char kProtectedKeySecurity[] = "D:P(A;OICI;KA;;;SY)(A;OICI;KA;;;BA)";

// The protected access list on an open key; false when it cannot be set.
bool Protect(HKEY key, PSECURITY_DESCRIPTOR descriptor) {
    return RegSetKeySecurity(key, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                             descriptor) == ERROR_SUCCESS;
}

// The protected list as a security descriptor, freed with it.
class ProtectedSecurity {
public:
    ProtectedSecurity() {
        if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(kProtectedKeySecurity, SDDL_REVISION_1,
                                                                  &m_descriptor, nullptr))
            m_descriptor = nullptr;
    }
    ~ProtectedSecurity() {
        if (m_descriptor)
            LocalFree(m_descriptor);
    }
    ProtectedSecurity(const ProtectedSecurity&) = delete;
    ProtectedSecurity& operator=(const ProtectedSecurity&) = delete;
    PSECURITY_DESCRIPTOR Get() const { return m_descriptor; }

private:
    PSECURITY_DESCRIPTOR m_descriptor = nullptr;
};

} // namespace

RegistryKey OpenProtectedRegistryKey(HKEY root, const std::string& path) {
    RegistryKey key = RegistryKey::Open(root, path, KEY_READ | KEY_WRITE | WRITE_DAC);
    if (!key.IsOpen())
        return RegistryKey::Open(root, path, KEY_READ | KEY_WRITE);
    ProtectedSecurity security;
    if (security.Get())
        Protect(key.Get(), security.Get());
    return key;
}

RegistryKey CreateProtectedRegistryKey(HKEY root, const std::string& parent, const std::string& sub) {
    const std::string path = parent + "\\" + sub;
    RegistryKey existing = OpenProtectedRegistryKey(root, path);
    if (existing.IsOpen())
        return existing;
    RegistryKey parentKey = RegistryKey::Create(root, parent, KEY_READ | KEY_WRITE);
    ProtectedSecurity security;
    if (parentKey.IsOpen() && security.Get()) {
        SECURITY_ATTRIBUTES attributes = {sizeof attributes, security.Get(), FALSE};
        HKEY key = nullptr;
        if (RegCreateKeyExA(parentKey.Get(), sub.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_READ | KEY_WRITE | WRITE_DAC, &attributes, &key, nullptr) == ERROR_SUCCESS) {
            // Set again: not every registry honours the creation attributes.
            Protect(key, security.Get());
            RegCloseKey(key);
        }
    }
    return RegistryKey::Open(root, path, KEY_READ | KEY_WRITE);
}

} // namespace sv::win
