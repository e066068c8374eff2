// The rules of the skinned profile editor: what its fields show of a stored profile, the checks
// of Next, the debug-button switch of Exit, and the security that Select takes from a network.
#pragma once

#include <string>
#include <vector>

#include "current/skin/security_names.h"

// The stored placeholder name and SSID show as the "Default" and "Any" texts.
std::string EditorShownName(const std::string& stored, const std::string& defaultText);
std::string EditorShownSsid(const std::string& stored, const std::string& anyText);

// Next's checks in their order; each failure names its language key.
enum class EditorCheck { Ok, NameEmpty, NameExists, SsidEmpty };
// shownNames: the names the profile list shows. An added profile may not take one of them; an
// edited one may keep the name it was opened with (editedName) but not take another profile's,
// which storing it would replace.
EditorCheck CheckEditorEntries(const std::string& name, const std::string& ssid, bool adding,
                               const std::vector<std::string>& shownNames, const std::string& editedName);
const char* EditorCheckTextKey(EditorCheck check); // nullptr for Ok

// Exit offers the classic window's button when the name is the switch's word and the SSID its
// code, both exactly; an empty word or code turns the switch off. The settings file may name
// another pair; these are its defaults.
constexpr const char* kDebugButtonWord = "quelmor";
constexpr const char* kDebugButtonCode = "908172";
bool IsDebugButtonSwitch(const std::string& name, const std::string& ssid, const std::string& word,
                         const std::string& code);
constexpr const char* kDebugButtonQuestion = "Open Debug Button?";

// The network-properties entries Select chooses for a network's authentication and cipher
// names; nullptr leaves that list as it is.
struct EditorSecurityChoice {
    const char* authentication;
    const char* encryption;
};
EditorSecurityChoice SelectChoiceOfNetwork(const SecurityNames& names, const std::string& auth,
                                           const std::string& cipher, bool adHoc);
