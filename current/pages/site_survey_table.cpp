/*
 * Turns the driver's survey entries into a sorted table, list columns and view rows, and finds the
 * joined network. The functions work on the caller's entries and keep no state between calls.
 * SurveyColumnsOf and SurveyRowOf both take an entry's security from SurveySecurityOf, so the list
 * and the view classify it alike. Sorting moves entries, so an index from FindLinkedEntry holds
 * only until the next sort.
 */
#include "current/pages/site_survey_table.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "common/mac_text.h"

namespace {

constexpr size_t kMaxSsidLength = 32;

// The names of the set bits joined by "/" in the table's order, or `unknown`; lastIndex is the
// name index of the last set bit (unchanged when none is set).
struct BitName {
    uint32_t bit;
    const std::string* text;
    int nameIndex;
};
std::string NamesOfBits(uint32_t bits, const BitName* table, size_t count, const std::string& unknown,
                        int& lastIndex) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (!(bits & table[i].bit))
            continue;
        // With the TKIP and AES bits set, the text is "TKIP/AES" and lastIndex ends as kCipherAes.
        text += (text.empty() ? "" : "/") + *table[i].text;
        lastIndex = table[i].nameIndex;
    }
    return text.empty() ? unknown : text;
}

// The language file's key of each text.
struct SurveyTextKey {
    const char* key;
    std::string SurveyTexts::*text;
};
const SurveyTextKey kSurveyTextKeys[] = {
    {"Waitforsearching", &SurveyTexts::waiting},
    {"None", &SurveyTexts::none},
    {"Unknown", &SurveyTexts::unknown},
    {"WEP", &SurveyTexts::wep},
    {"WEP-40", &SurveyTexts::wep40},
    {"TKIP", &SurveyTexts::tkip},
    {"AES", &SurveyTexts::aes},
    {"WEP-104", &SurveyTexts::wep104},
    {"WPA802.1x", &SurveyTexts::wpa8021x},
    {"WPAPre-SharedKey", &SurveyTexts::wpaPsk},
    {"WPA2802.1x", &SurveyTexts::wpa28021x},
    {"WPA2Pre-SharedKey", &SurveyTexts::wpa2Psk},
    {"IBSS", &SurveyTexts::ibss},
    {"Infrastructure", &SurveyTexts::infrastructure},
};

} // namespace

std::string SurveyEntrySsid(const SiteSurveyEntry& e) {
    return std::string(e.Ssid, strnlen(e.Ssid, sizeof e.Ssid));
}

SurveyTexts LoadSurveyTexts(const SurveyTextReader& read) {
    SurveyTexts texts;
    // Each member still holds its English default here; it is passed as the fallback and then
    // replaced by the answer.
    for (const SurveyTextKey& k : kSurveyTextKeys)
        texts.*k.text = read(k.key, (texts.*k.text).c_str());
    return texts;
}

int CompareSurveyEntries(const SiteSurveyEntry* entries, int a, int b) {
    const SiteSurveyEntry& x = entries[a];
    const SiteSurveyEntry& y = entries[b];
    if (x.Channel != y.Channel)
        return x.Channel - y.Channel;
    for (size_t i = 0; i < sizeof x.Ssid; ++i) {
        const auto cx = static_cast<unsigned char>(x.Ssid[i]);
        const auto cy = static_cast<unsigned char>(y.Ssid[i]);
        if (cx != cy)
            return cx < cy ? -1 : 1;
        // All bytes so far are equal and both SSIDs have ended; whatever follows the zero byte
        // must not affect the order.
        if (!cx)
            break;
    }
    return 0;
}

void SwapSurveyEntries(SiteSurveyEntry* entries, int a, int b) {
    SiteSurveyEntry t;
    std::memcpy(&t, &entries[a], sizeof t);
    std::memcpy(&entries[a], &entries[b], sizeof t);
    std::memcpy(&entries[b], &t, sizeof t);
}

// Each pass puts the pivot, entries[first], in its final place, sorts the left part by recursion
// and goes on with the right part in the loop. Channels 6, 11, 1 become 6, 1, 11 by the swap of i
// and j, then 1, 6, 11 when the pivot changes places with mark. An empty or one-entry range is
// left as it is.
void SortSurveyEntries(SiteSurveyEntry* entries, int first, int last) {
    while (last - first >= 1) {
        if (last - first == 1) {
            if (CompareSurveyEntries(entries, first, last) > 0)
                SwapSurveyEntries(entries, first, last);
            return;
        }
        int i = first + 1;
        int j = last;
        // The last index found to hold an entry not above the pivot; -1 while there is none, and
        // the pivot then stays where it is.
        int mark = -1;
        for (;;) {
            if (j <= first + 1)
                break;
            while (i <= last && CompareSurveyEntries(entries, first, i) >= 0)
                mark = i++;
            while (j >= first + 1 && CompareSurveyEntries(entries, j, first) > 0)
                --j;
            if (i > last)
                break;
            if (j >= first + 1) {
                if (i > j)
                    break;
                SwapSurveyEntries(entries, i, j);
                // The swap put an entry not above the pivot at i. If mark was -1, this makes it 0,
                // which need not lie in the range, but the next pass tests i again and sets mark
                // to it.
                ++mark;
            }
            if (i >= last)
                break;
        }
        int mid = first;
        if (mark != -1) {
            SwapSurveyEntries(entries, first, mark);
            mid = mark;
        }
        if (mid - first > 1)
            SortSurveyEntries(entries, first, mid - 1);
        if (last - mid <= 1)
            return;
        // Looping over the right part instead of recursing keeps the stack flat when the table is
        // already in order.
        first = mid + 1;
    }
}

int SurveyCountInTable(int count) {
    if (count < 0)
        return 0;
    return count > kSvSurveyTableEntries ? kSvSurveyTableEntries : count;
}

// The cipher and key management bits are read only when the entry has both privacy and WPA
// information; the two early returns settle the other cases.
SurveySecurity SurveySecurityOf(const SiteSurveyEntry& e, const SurveyTexts& texts) {
    if (!e.Privacy)
        return {texts.none, texts.unknown, SecurityName::kAuthOpen, SecurityName::kCipherNone, false};
    if (!(e.SecurityInfo & kSvSecurityWpaPresent))
        return {texts.wep, texts.unknown, SecurityName::kAuthWep, SecurityName::kCipherNone, true};
    // WEP-104 has a bit of its own; it is never a second name of the WEP-40 bit.
    const BitName ciphers[] = {
        {kSvCipherWep40, &texts.wep40, SecurityName::kCipherWep},
        {kSvCipherTkip, &texts.tkip, SecurityName::kCipherTkip},
        {kSvCipherAes, &texts.aes, SecurityName::kCipherAes},
        {kSvCipherWep104, &texts.wep104, SecurityName::kCipherWep},
    };
    const BitName keyMgmt[] = {
        {kSvKeyMgmtWpa, &texts.wpa8021x, SecurityName::kAuthWpa},
        {kSvKeyMgmtWpaPsk, &texts.wpaPsk, SecurityName::kAuthWpaPsk},
        {kSvKeyMgmtWpa2, &texts.wpa28021x, SecurityName::kAuthWpa2},
        {kSvKeyMgmtWpa2Psk, &texts.wpa2Psk, SecurityName::kAuthWpa2Psk},
    };
    // If no known bit is set, these names stay while the columns show the unknown text; the entry
    // still counts as secured.
    SurveySecurity s{"", "", SecurityName::kAuthOpen, SecurityName::kCipherNone, true};
    s.cipherColumn = NamesOfBits(e.CipherBits, ciphers, std::size(ciphers), texts.unknown, s.cipherName);
    s.authColumn = NamesOfBits(e.KeyMgmtBits, keyMgmt, std::size(keyMgmt), texts.unknown, s.authName);
    return s;
}

const char* SurveyModeText(uint32_t band) {
    switch (band) {
    case kSvBandB:
        return "B";
    case kSvBandG:
        return "G";
    case kSvBandA:
        return "A";
    case kSvBandN24:
    case kSvBandN24Wide:
        return "N,G";
    case kSvBandN5:
        return "N,A";
    default:
        return "";
    }
}

SurveyColumns SurveyColumnsOf(const SiteSurveyEntry& e, const SurveyTexts& texts) {
    const SurveySecurity security = SurveySecurityOf(e, texts);
    char bssid[kMacTextSize];
    MacToText(e.Bssid, bssid);
    SurveyColumns c;
    c.text[0] = SurveyEntrySsid(e);
    c.text[1] = std::to_string(e.Channel);
    c.text[2] = security.cipherColumn;
    c.text[3] = security.authColumn;
    c.text[4] = std::to_string(e.Signal) + "%";
    c.text[5] = e.NetworkType ? texts.infrastructure : texts.ibss;
    c.text[6] = bssid;
    c.text[7] = FormatRateList(e.Rates, e.RateCount);
    c.text[8] = SurveyModeText(e.Band);
    return c;
}

// The columns can list several methods, but the row has room for one: with the WPA and WPA2 bits
// both set it gets the name of kAuthWpa2, the later in the table. connected stays 0, because the
// entry alone does not tell whether it is the joined network.
SiteSurveyRow SurveyRowOf(const SiteSurveyEntry& e, const SurveyTexts& texts, const SecurityNames& names) {
    const SurveySecurity security = SurveySecurityOf(e, texts);
    SiteSurveyRow row;
    row.type = e.NetworkType;
    row.signal = e.Signal;
    row.ssid = SurveyEntrySsid(e).c_str();
    row.channel = std::to_string(e.Channel).c_str();
    row.authentication = names[security.authName].c_str();
    row.cipher = names[security.cipherName].c_str();
    row.secured = security.secured ? 1 : 0;
    row.wps = e.Wps ? 1 : 0;
    std::memcpy(row.bssid, e.Bssid, sizeof row.bssid);
    return row;
}

int FindLinkedEntry(const SiteSurveyEntry* entries, int count, const SurveyLink& link) {
    if (link.ssid.empty() || link.ssid.size() > kMaxSsidLength || count <= 0)
        return -1;
    for (int i = 0; i < count; ++i) {
        const SiteSurveyEntry& e = entries[i];
        // Several access points can share an SSID, so the BSSID must match too.
        if (e.NetworkType == link.type && SurveyEntrySsid(e) == link.ssid &&
            std::memcmp(e.Bssid, link.bssid, sizeof e.Bssid) == 0)
            return i;
    }
    return -1;
}
