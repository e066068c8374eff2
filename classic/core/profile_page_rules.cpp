/*
 * Decides what the profile list, its information panel and the wizard show, and which wizard page
 * follows a security choice. The functions work only on their arguments and keep no state.
 * Security choices travel as plain text and are compared exactly, case included, so the words here
 * must match those of the list the choice comes from. The no-security choice is recognised by its
 * caption, which may be translated.
 */
#include "classic/core/profile_page_rules.h"

namespace {

constexpr size_t kSsidShownWhole = 23;
constexpr size_t kSsidShownCut = 21;
constexpr char kSystemDefaultName[] = "Sys_Connect_Default";
constexpr char kAnySsid[] = "ANY";

bool IsKeySecurity(const std::string& choice) {
    return choice == "WEP" || choice == "WPA-PSK" || choice == "WPA2-PSK" || choice == "WPA-None";
}

} // namespace

int ProfileRowImage(ProfileFlags flags) {
    return (flags.Infrastructure() ? 0 : 2) + (flags.Privacy() ? 1 : 0);
}

std::string ShortProfileSsid(const std::string& ssid) {
    return ssid.size() > kSsidShownWhole ? ssid.substr(0, kSsidShownCut) + "..." : ssid;
}

std::string ProfileSecurityText(ProfileFlags flags, const ProfileCaptions& captions) {
    if (flags.Dot1x()) {
        // A kind not listed leaves the switch and is judged by its cipher below; the pre-shared
        // key tests are skipped for it.
        switch (flags.Dot1xKind()) {
        case kDot1xWpa:
            return "WPA";
        case kDot1xWpa2:
            return "WPA2";
        case kDot1xWep:
            return "WEP+802.1x";
        default:
            break;
        }
    } else if (flags.Authentication() == kAuthWpaPsk) {
        return flags.Infrastructure() ? "WPA-PSK" : "WPA-None";
    } else if (flags.Authentication() == kAuthWpa2Psk) {
        return "WPA2-PSK";
    }
    if (flags.Cipher() == kCipherNone)
        return captions.disabled;
    if (flags.Cipher() == kCipherWep)
        return "WEP";
    return {};
}

ProfileInfoTexts MakeProfileInfo(const ProfileRecord& record, const ProfileCaptions& captions) {
    ProfileInfoTexts texts;
    const bool infrastructure = record.Flags.Infrastructure();
    texts.networkType = infrastructure ? captions.infrastructure : captions.adHoc;
    texts.ssid = ShortProfileSsid(std::string(record.Ssid, ProfileTextLength(record.Ssid)));
    // Comparing the shortened SSID is enough, since a three-character "ANY" is never cut. An ad
    // hoc record on channel 6 with another SSID gives "6".
    texts.channel =
        texts.ssid == kAnySsid || infrastructure ? captions.automatic : std::to_string(record.Channel);
    texts.security = ProfileSecurityText(record.Flags, captions);
    return texts;
}

int DefaultProfileIndex(const std::vector<ProfileRecord>& table) {
    // The test uses the old value and the body the one below it, so a table of three is visited as
    // 2, 1, 0 and an empty one ends at once without the unsigned index wrapping. Going backwards
    // makes the last default win.
    for (size_t i = table.size(); i-- > 0;) {
        if (table[i].Flags.IsDefault())
            return static_cast<int>(i);
    }
    return -1;
}

bool IsHighlightedProfileRow(int row, int defaultIndex, bool linkedFromSurvey, const std::string& rowName) {
    // The check for 0 or more keeps the -1 of DefaultProfileIndex from matching a row numbered -1.
    return defaultIndex >= 0 && row == defaultIndex && !linkedFromSurvey && rowName != kSystemDefaultName;
}

std::string AdHocRefusal(const std::string& security) {
    if (security == "WPA-PSK" || security == "WPA2-PSK" || security == "WPA" || security == "WPA2")
        return "Sorry, Not support " + security + " for Ad-Hoc mode!";
    return {};
}

// Choices without a cipher word here, such as "WPA-None", give an empty text.
std::string CipherOfSecurityChoice(const std::string& choice, const ProfileCaptions& captions) {
    if (choice == captions.disabled || choice == "WEP")
        return "Open";
    if (choice == "WPA-PSK" || choice == "WPA")
        return "TKIP";
    if (choice == "WPA2-PSK" || choice == "WPA2")
        return "AES";
    if (choice == "802.1x")
        return "WEP";
    return {};
}

ClassicPage SecurityEntriesPage(const std::string& choice) {
    if (IsKeySecurity(choice))
        return kPageWizardKeys;
    if (choice == "WPA" || choice == "WPA2" || choice == "802.1x")
        return kPageWizard8021x;
    return kPageWizardSecurity;
}

// The caption has to be tested here, because SecurityEntriesPage does not know it and would answer
// with the security page again, the same as for an unknown choice.
ClassicPage NextPageAfterSecurity(const std::string& choice, const ProfileCaptions& captions) {
    if (choice == captions.disabled)
        return kPageWizardConfirm;
    return SecurityEntriesPage(choice);
}

bool NameClashCheckNeeded(bool adding, bool editing, const std::string& name, const std::string& loadedName) {
    // An edit that keeps its name is let through, as the loaded profile already bears that name.
    return adding || (editing && name != loadedName);
}

std::string NameClashText(const std::string& name, const std::string& alreadyExists) {
    return " '" + name + "' " + alreadyExists;
}

ConfirmTexts MakeConfirmTexts(bool adHoc, const std::string& channelText, const std::string& choice,
                              const ProfileCaptions& captions) {
    ConfirmTexts texts;
    texts.networkType = adHoc ? captions.adHoc : captions.infrastructure;
    texts.channel = adHoc ? channelText : captions.automatic;
    // The leading blank is part of the text: "WEP" becomes " WEP".
    texts.security = " " + choice;
    return texts;
}
