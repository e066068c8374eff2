// The display names of authentication modes, ciphers, security types and EAP methods that the
// skinned pages show and compare (exact, case-sensitive text equality).
#pragma once

#include <array>
#include <functional>
#include <string>

// Indexes of the names; the groups are contiguous. Scoped, because the profile record's flag
// values use the same short names (kAuthOpen, kCipherWep ...).
namespace SecurityName {
enum Index : int {
    kAuthOpen = 0,
    kAuthShared = 1,
    kAuthWep = 2,
    kAuthWpa = 3,
    kAuthWpaPsk = 4,
    kAuthWpa2 = 5,
    kAuthWpa2Psk = 6,
    kAuth8021x = 7,
    kCipherNone = 8,
    kCipherWep = 9,
    kCipherTkip = 10,
    kCipherAes = 11,
    kTypeDisabled = 12,
    kTypeWep = 13,
    kTypeWpaPsk = 14,
    kTypeWpa = 15,
    kTypeWpa2Psk = 16,
    kTypeWpa2 = 17,
    kType8021x = 18,
    kEapTls = 19,
    kEapPeap = 20,
    kInnerTls = 21,
    kInnerMsChap2 = 22,
};
} // namespace SecurityName

constexpr int kSecurityNameCount = 23;

// Skin language slots of the names that follow the chosen language.
constexpr int kSlotOpen = 103;
constexpr int kSlotShared = 104;
constexpr int kSlotDisable = 101;

class SecurityNames {
public:
    // The text of a skin language slot; the record does not know the table itself.
    using SlotText = std::function<std::string(int slot)>;

    SecurityNames() = default; // every name empty until Load
    void Load(const SlotText& slotText);
    const std::string& operator[](int index) const { return names_.at(index); }

private:
    std::array<std::string, kSecurityNameCount> names_;
};

// The one record of the process; the texts never change once loaded, so it lives as long as
// the process and this pointer never changes.
extern SecurityNames* const g_pSecurityNames;

// Windows tree: loads g_pSecurityNames from the skin's language table, once for the process.
void LoadSkinSecurityNames();
