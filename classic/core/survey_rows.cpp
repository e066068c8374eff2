/*
 * Turns site survey entries into list rows and interprets those rows again. Entries are sorted and
 * searched as records, and SurveyRowSubItems then makes each one a row of texts. From there on
 * work is done on the texts: CompareSurveyRows sorts by them, and the Normalise and Detail
 * functions take the cipher and security words that ClassicSurveySecurity produced. A change to a
 * word or to the column order must therefore be made on both sides.
 */
#include "classic/core/survey_rows.h"

#include "common/rate_list.h"
#include "common/mac_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <numeric>

namespace {

constexpr const char* kUnknown = "Unknown";
constexpr const char* kDisable = "DISABLE";

struct BitName {
    uint32_t bit;
    const char* name;
};
// The order here is the order of names in a joined text. NormaliseSurveySecurity looks for
// "TKIP/AES", so TKIP must stay ahead of AES.
const BitName kCipherNames[] = {
    {kSvCipherWep40, "WEP-40"},
    {kSvCipherTkip, "TKIP"},
    {kSvCipherAes, "AES"},
    {kSvCipherWep104, "WEP-104"},
};
// The order matters as well: "WPA/WPA2" and "WPA-PSK/WPA2-PSK" are matched literally further down.
const BitName kKeyMgmtNames[] = {
    {kSvKeyMgmtWpa, "WPA"},
    {kSvKeyMgmtWpaPsk, "WPA-PSK"},
    {kSvKeyMgmtWpa2, "WPA2"},
    {kSvKeyMgmtWpa2Psk, "WPA2-PSK"},
};

// Joins the names of the set bits with slashes: the TKIP and AES bits give "TKIP/AES". Bits
// missing from the table are passed over, and if no name is found the text is "Unknown".
template <size_t N> std::string NamesOfBits(uint32_t bits, const BitName (&table)[N]) {
    std::string text;
    for (const BitName& b : table)
        if (bits & b.bit)
            text += (text.empty() ? "" : "/") + std::string(b.name);
    return text.empty() ? kUnknown : text;
}

int CompareNoCase(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The cast is needed because tolower is undefined for negative values, which bytes from
        // 128 up can be in a plain char.
        int x = std::tolower(static_cast<unsigned char>(a[i]));
        int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When one text begins with the other, the shorter sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string TrimRight(const std::string& text) {
    size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// The leading number of a text ("60%" gives 60); 0 without one.
long LeadingNumber(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

int Sign(long value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// Rows differ in length, as the band is left out when unknown, so an index past the end reads as
// empty. The empty text is static because a reference to it is returned.
const std::string& SubItem(const std::vector<std::string>& row, size_t index) {
    static const std::string kEmpty;
    return index < row.size() ? row[index] : kEmpty;
}

bool SameBssid(const SiteSurveyEntryClassic& e, const uint8_t* bssid) {
    return std::memcmp(e.Bssid, bssid, sizeof e.Bssid) == 0;
}

} // namespace

std::string ClassicEntrySsid(const SiteSurveyEntryClassic& e) {
    // The length is bounded by the field, so an SSID that fills it needs no terminator.
    return std::string(e.Ssid, strnlen(e.Ssid, sizeof e.Ssid));
}

int ClassicSurveyCount(int count) {
    return std::clamp(count, 0, kSvSurveyTableEntries);
}

void SortSurveyEntries(SiteSurveyEntryClassic* entries, int count) {
    if (count < 2)
        return;
    // Sorts by channel, then by SSID with case counting. Being stable, the sort keeps entries
    // equal in both, such as two access points of one network, in the order they came.
    std::stable_sort(entries, entries + count,
                     [](const SiteSurveyEntryClassic& x, const SiteSurveyEntryClassic& y) {
                         if (x.Channel != y.Channel)
                             return x.Channel < y.Channel;
                         return ClassicEntrySsid(x) < ClassicEntrySsid(y);
                     });
}

// Type and SSID must match; among those entries the one with the link's BSSID wins wherever it
// stands. Without one, the first entry of that name is returned: if entries 2 and 5 match by name
// and neither by BSSID, the result is 2.
int FindLinkedSurveyEntry(const SiteSurveyEntryClassic* entries, int count, const SurveyLinkInfo& link) {
    if (link.ssid.empty())
        return -1;
    int sameName = -1;
    for (int i = 0; i < count; ++i) {
        const SiteSurveyEntryClassic& e = entries[i];
        if (e.NetworkType != link.type || ClassicEntrySsid(e) != link.ssid)
            continue;
        if (SameBssid(e, link.bssid))
            return i;
        if (sameName < 0)
            sameName = i;
    }
    return sameName;
}

SurveySecurityTexts ClassicSurveySecurity(const SiteSurveyEntryClassic& e) {
    if (!e.Privacy)
        return {kDisable, kUnknown};
    // Privacy without WPA information is taken to be WEP, and its key management stays "Unknown".
    // SurveySecurityDetail relies on that to show the cipher instead.
    if (!(e.SecurityInfo & kSvSecurityWpaPresent))
        return {"WEP", kUnknown};
    return {NamesOfBits(e.CipherBits, kCipherNames), NamesOfBits(e.KeyMgmtBits, kKeyMgmtNames)};
}

std::string SurveyBandText(uint32_t band) {
    switch (band) {
    case kSvBandB:
        return "B";
    case kSvBandG:
        return "G";
    case kSvBandA:
        return "A";
    default:
        return "";
    }
}

int SurveyRowImage(const SiteSurveyEntryClassic& e) {
    // Two for ad hoc plus one for privacy, so a secured ad hoc cell gives 3.
    return (e.NetworkType ? 0 : 2) + (e.Privacy ? 1 : 0);
}

std::vector<std::string> SurveyRowSubItems(const SiteSurveyEntryClassic& e, const SurveyNetTypeTexts& texts) {
    const SurveySecurityTexts security = ClassicSurveySecurity(e);
    char bssid[kMacTextSize];
    MacToText(e.Bssid, bssid);
    // CompareSurveyRows finds its texts by position, so this order must not change on its own.
    std::vector<std::string> row = {
        ClassicEntrySsid(e),
        std::to_string(e.Channel),
        std::to_string(e.Signal) + "%",
        security.cipher,
        security.security,
        e.NetworkType ? texts.infrastructure : texts.adhoc,
        bssid,
        FormatRateList(e.Rates, e.RateCount),
    };
    std::string band = SurveyBandText(e.Band);
    // The band comes last so that leaving it out shifts no other item; a row has eight or nine
    // texts.
    if (!band.empty())
        row.push_back(band);
    return row;
}

std::vector<int> SignalOrder(const std::vector<int>& signals) {
    std::vector<int> order(signals.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions rather than the signals themselves, strongest first and ties in their old
    // order: {40, 70, 70} gives {1, 2, 0}.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return signals[a] > signals[b]; });
    return order;
}

// Column numbers are one above the sub-item index, so column 5 compares item 4, the security text.
// Column 0 has no sub-item and leaves rows equal.
int CompareSurveyRows(int column, const std::vector<std::string>& a, const std::vector<std::string>& b) {
    switch (column) {
    case 0:
        return 0;
    case 1:
        return CompareNoCase(TrimRight(SubItem(a, kSurveySsid)), TrimRight(SubItem(b, kSurveySsid)));
    case 2:
        // Compared as numbers, since as text channel "11" would sort before "6".
        return Sign(LeadingNumber(SubItem(a, kSurveyChannel)) - LeadingNumber(SubItem(b, kSurveyChannel)));
    case 3:
        return Sign(LeadingNumber(SubItem(a, kSurveySignal)) - LeadingNumber(SubItem(b, kSurveySignal)));
    default:
        // A negative column is caught before the cast, which would turn it into a huge index.
        return column < 0 ? 0
                          : CompareNoCase(SubItem(a, static_cast<size_t>(column - 1)),
                                          SubItem(b, static_cast<size_t>(column - 1)));
    }
}

// Reduces a network offering several methods to one cipher and one security word, both changed in
// place. Each step that matches also replaces the cipher, so the later "TKIP/AES" tests no longer
// apply to it.
void NormaliseSurveySecurity(std::string& cipher, std::string& security) {
    if (cipher == "TKIP/AES" && security == "WPA") {
        security = "WPA";
        cipher = "TKIP";
    }
    if (cipher == "TKIP/AES" && security == "WPA2") {
        security = "WPA2";
        cipher = "AES";
    }
    if (cipher == "TKIP/AES" && security == "WPA/WPA2") {
        security = "WPA";
        cipher = "TKIP";
    }
    // Must stay last: it takes whatever "TKIP/AES" is left, and placed earlier it would turn a
    // "WPA" network into "WPA-PSK". The second condition holds for any cipher, so "AES" with
    // "WPA-PSK/WPA2-PSK" also ends as "TKIP" and "WPA-PSK".
    if (cipher == "TKIP/AES" || security == "WPA-PSK/WPA2-PSK") {
        security = "WPA-PSK";
        cipher = "TKIP";
    }
}

void NormaliseWizardSecurity(std::string& cipher, std::string& security) {
    NormaliseSurveySecurity(cipher, security);
    // This pair is what ClassicSurveySecurity gives for an entry without privacy. A WEP entry is
    // also "Unknown" but keeps its cipher.
    if (security == "Unknown" && cipher == "DISABLE")
        cipher = "Open";
}

std::string SurveyModeDetail(const std::string& mode) {
    if (mode == "G")
        return "802.11g";
    if (mode == "B")
        return "802.11b";
    return "";
}

std::string SurveySecurityDetail(const std::string& cipher, const std::string& security,
                                 const std::string& disabledText) {
    // Takes the first text that says something: "WPA2" shows as it is, "WEP" with "Unknown" shows
    // "WEP", and "DISABLE" with "Unknown" shows the caller's caption.
    if (security != kUnknown)
        return security;
    if (cipher != kDisable)
        return cipher;
    return disabledText;
}
