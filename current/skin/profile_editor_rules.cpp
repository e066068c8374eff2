/*
 * Decides what the profile editor shows, accepts and preselects, working from its arguments and
 * constant tables without touching a window or keeping state. Stored values pass through unless
 * they are the placeholder's, and entries are checked in a fixed order that stops at the first
 * failure. A network's security is found by comparing its texts with the given names and reading
 * the matching row's list entry.
 */
#include "current/skin/profile_editor_rules.h"

#include <algorithm>

#include "common/profile_record.h"
#include "current/skin/network_property_texts.h"

namespace {

// The name is an index into a SecurityNames, not a text, so the tables hold for whatever names the
// caller passes in.
struct NameToEntry {
    int name;
    const char* entry;
};

// Authentication names to the infrastructure list's entries. A bare WEP network (the survey's
// authentication "WEP") is joined with open authentication and a WEP key.
constexpr NameToEntry kInfrastructureAuth[] = {
    {SecurityName::kAuthOpen, kNpAuthOpenSystem}, {SecurityName::kAuthShared, kNpAuthSharedKey},
    {SecurityName::kAuthWep, kNpAuthOpenSystem},  {SecurityName::kAuthWpaPsk, kNpAuthWpaPsk},
    {SecurityName::kAuthWpa2Psk, kNpAuthWpa2Psk}, {SecurityName::kAuthWpa, kNpAuthWpa8021x},
    {SecurityName::kAuthWpa2, kNpAuthWpa28021x},  {SecurityName::kAuth8021x, kNpAuthWep8021x},
};
// An ad hoc profile's list offers open and WPA2 personal only; other networks leave it.
constexpr NameToEntry kAdHocAuth[] = {
    {SecurityName::kAuthOpen, kNpAuthOpenSystem},
    {SecurityName::kAuthWep, kNpAuthOpenSystem},
    {SecurityName::kAuthWpa2Psk, kNpAuthWpa2Personal},
};
constexpr NameToEntry kCiphers[] = {
    {SecurityName::kCipherNone, kNpEncryptionDisabled},
    {SecurityName::kCipherWep, kNpEncryptionWep},
    {SecurityName::kCipherTkip, kNpEncryptionTkip},
    {SecurityName::kCipherAes, kNpEncryptionAes},
};

// The match is exact, and the first fitting row wins. A text that no row names gives nullptr,
// which the caller passes on as "leave that list alone".
template <size_t N>
const char* EntryOf(const NameToEntry (&table)[N], const SecurityNames& names, const std::string& text) {
    for (const NameToEntry& row : table)
        if (text == names[row.name])
            return row.entry;
    return nullptr;
}

} // namespace

std::string EditorShownName(const std::string& stored, const std::string& defaultText) {
    return stored == kPlaceholderProfileName ? defaultText : stored;
}

std::string EditorShownSsid(const std::string& stored, const std::string& anyText) {
    return stored == kPlaceholderProfileSsid ? anyText : stored;
}

// With both fields empty the result is NameEmpty, because the name is checked before the SSID.
EditorCheck CheckEditorEntries(const std::string& name, const std::string& ssid, bool adding,
                               const std::vector<std::string>& shownNames, const std::string& editedName) {
    if (name.empty())
        return EditorCheck::NameEmpty;
    const bool held = std::find(shownNames.begin(), shownNames.end(), name) != shownNames.end();
    // With "Home" and "Work" shown and "Home" being edited, "Home" passes and "Work" gives
    // NameExists; when adding, both give NameExists.
    if (held && (adding || name != editedName))
        return EditorCheck::NameExists;
    if (ssid.empty())
        return EditorCheck::SsidEmpty;
    return EditorCheck::Ok;
}

const char* EditorCheckTextKey(EditorCheck check) {
    switch (check) {
    case EditorCheck::NameEmpty:
        return "IDS_MSG_PROFILE_EMPTY";
    case EditorCheck::NameExists:
        return "IDS_MSG_NAME_EXISTS";
    case EditorCheck::SsidEmpty:
        return "IDS_MSG_SSID_EMPTY";
    case EditorCheck::Ok:
        break;
    }
    return nullptr;
}

bool IsDebugButtonSwitch(const std::string& name, const std::string& ssid, const std::string& word,
                         const std::string& code) {
    return !word.empty() && !code.empty() && name == word && ssid == code;
}

EditorSecurityChoice SelectChoiceOfNetwork(const SecurityNames& names, const std::string& auth,
                                           const std::string& cipher, bool adHoc) {
    // The two lookups are independent: a WPA personal network on an ad hoc profile finds no
    // authentication entry, yet its cipher entry is still returned.
    EditorSecurityChoice choice = {adHoc ? EntryOf(kAdHocAuth, names, auth)
                                         : EntryOf(kInfrastructureAuth, names, auth),
                                   EntryOf(kCiphers, names, cipher)};
    // The tables turn WEP authentication into open system, which alone would not say that a key is
    // needed, so WEP encryption is set here whatever the cipher text was.
    if (auth == names[SecurityName::kAuthWep])
        choice.encryption = kNpEncryptionWep;
    return choice;
}
