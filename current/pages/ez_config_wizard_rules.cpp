/*
 * Holds the wizard's decisions apart from its windows: which answers are accepted, which scanned
 * networks are kept, what profile a received key becomes and when waiting ends. Only the progress
 * counter keeps state between calls; the other functions work from their arguments and constants.
 */
#include "current/pages/ez_config_wizard_rules.h"

#include <cstdio>
#include <cstring>

#include "common/hex_text.h"
#include "common/md5.h"
#include "current/pages/site_survey_table.h"

bool IsEzConfigSsid(const char* ssid) {
    return ssid != nullptr &&
           std::strncmp(ssid, kEzConfigPushButtonSsid, sizeof kEzConfigPushButtonSsid - 1) == 0;
}

const char* const kEzQaMessageDefaults[5] = {
    "",
    "Answer of Question 1 cannot be empty string.",
    "Too many digits for Question 1.",
    "Answer of Question 1 should be 4 digits.",
    "Answer of Question 2 cannot be empty string.",
};

// Returns the first failed rule as an index into kEzQaMessageDefaults, or 0. As first answer, "42"
// passes for question 1 but gives 3 for question 2; "12345" gives 2 for question 1.
int CheckEzQaAnswers(const EzQaAnswers& answers) {
    // The lucky number may be shorter; the other first questions ask for exactly four.
    constexpr size_t kFirstAnswerDigits = 4;
    if (answers.answer1.empty())
        return 1;
    if (answers.q1 == 1 && answers.answer1.size() > kFirstAnswerDigits)
        return 2;
    if (answers.q1 != 1 && answers.answer1.size() != kFirstAnswerDigits)
        return 3;
    if (answers.answer2.empty())
        return 4;
    return 0;
}

// Plain joining in a fixed order: question 1 with "42" and question 3 with "golf" gives
// "1423golf".
std::string EzQaDigestText(const EzQaAnswers& answers) {
    return std::to_string(answers.q1) + answers.answer1 + std::to_string(answers.q2) + answers.answer2;
}

void EzQaDigest(const EzQaAnswers& answers, uint8_t digest[kEzConfigDigestSize]) {
    Md5OfString(EzQaDigestText(answers).c_str(), digest);
}

int EzConfigScanCount(int count) {
    return count < 0 ? 0 : count > kEzConfigScanEntries ? kEzConfigScanEntries : count;
}

// Packs the matches to the front of the same array: hits at 1 and 3 move to 0 and 1, and 2 is
// returned. Entries from that count on are leftovers.
int SelectEzConfigAccessPoints(SiteSurveyEntry* entries, int count, const char* ssid) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const SiteSurveyEntry& e = entries[i];
        if (e.NetworkType != 1 || std::strncmp(e.Ssid, ssid, sizeof e.Ssid) != 0 ||
            std::strlen(ssid) >= sizeof e.Ssid)
            continue;
        if (kept != i)
            entries[kept] = e;
        ++kept;
    }
    if (kept > 1)
        SortSurveyEntries(entries, 0, kept - 1);
    return kept;
}

ProfileRecord BuildEzConfigProfile(const char* ssid, const uint8_t key[kEzConfigKeySize],
                                   const uint8_t bssid[6], uint8_t channel) {
    ProfileRecord r;
    std::memset(&r, 0, sizeof r);
    std::memcpy(r.ProfileName, kEzConfigProfileName, sizeof kEzConfigProfileName);
    // Leaves the last byte to the zero from memset, so an SSID that fills the element is still
    // terminated.
    std::strncpy(r.Ssid, ssid, kEzConfigSsidElementSize - 1);
    std::memcpy(r.Bssid, bssid, 6);
    r.Flags.SetPrivacy(true);
    r.Flags.SetAuthentication(kAuthWpa2Psk);
    r.Flags.SetInfrastructure(true);
    r.Flags.SetCipher(kCipherAes);
    r.WpaDataFlag = kWpaDataFilled;
    r.CipherCode[0] = r.CipherCode[1] = kCipherCodeAes;
    r.KeyMgmtCode = kKeyMgmtWpa2Psk;
    BytesToHexText(key, kEzConfigKeySize, r.Passphrase, 2 * kEzConfigKeySize, 1);
    r.PassphraseLength = 2 * kEzConfigKeySize;
    std::memcpy(r.Pmk, key, kEzConfigKeySize);
    r.Channel = channel;
    return r;
}

bool EzProgressCount::Poll(bool exchangeEnded, const char* adapterSsid) {
    // Compared with its terminator: a longer configuration SSID is not the push-button one.
    if (exchangeEnded && (adapterSsid == nullptr || std::strncmp(adapterSsid, kEzConfigPushButtonSsid,
                                                                 sizeof kEzConfigPushButtonSsid) != 0)) {
        // Tests the old value, so a limit of 10 would end on the eleventh call that gets here.
        if (m_afterEnd++ >= kEzProgressTicksAfterEnd)
            return true;
    }
    // Here the comparison is strict: a limit of 10 would end on the twelfth call.
    return m_ticks++ > kEzProgressTickLimit;
}
