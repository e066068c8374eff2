// The EasyConfig wizard without windows: the configuration networks, the question page's
// checks and digest, the access-point choice, the received settings as a profile record and the
// progress page's count of ticks.
#pragma once

#include <cstdint>
#include <string>

#include "common/profile_record.h"
#include "current/pages/ez_config_protocol.h"
#include "svllib/svl_records.h"

// The SSIDs access points announce in auto-configuration mode, one per method.
constexpr char kEzConfigPushButtonSsid[] = "RQHPKOI_CWOQ_QMCBRT";
constexpr char kEzConfigFirstQaSsid[] = "RQHPKOI_CWOQ_QMCBRT_QSTFIRST";
constexpr char kEzConfigQaSsid[] = "RQHPKOI_CWOQ_QMCBRT_QST";

// Whether an SSID is one of the configuration networks (all three begin with the push-button
// one).
bool IsEzConfigSsid(const char* ssid);

// The question page's answers: q1 and q2 are the chosen questions' numbers (1 to 3).
struct EzQaAnswers {
    int q1 = 1;
    std::string answer1;
    int q2 = 1;
    std::string answer2;
};
// 0 when the answers pass, else the number of the page's message (1 to 4) in the order the
// checks run.
int CheckEzQaAnswers(const EzQaAnswers& answers);
// The message texts by number, as the language file's defaults; index 0 is empty.
extern const char* const kEzQaMessageDefaults[5];
// The text the digest covers ("%d%s%d%s") and its MD5.
std::string EzQaDigestText(const EzQaAnswers& answers);
void EzQaDigest(const EzQaAnswers& answers, uint8_t digest[kEzConfigDigestSize]);

// The size of the scan table and the driver's count as it can hold it (below 0 is 0).
constexpr int kEzConfigScanEntries = 128;
int EzConfigScanCount(int count);
// Keeps the infrastructure entries of `entries[0..count)` whose SSID is exactly `ssid`, moved to
// the front in the survey order (channel, then SSID); the number kept.
int SelectEzConfigAccessPoints(SiteSurveyEntry* entries, int count, const char* ssid);

// The profile "EasyConfig" of the received settings (WPA2-PSK with AES, the key as its
// passphrase in hex and as the derived key).
constexpr char kEzConfigProfileName[] = "EasyConfig";
ProfileRecord BuildEzConfigProfile(const char* ssid, const uint8_t key[kEzConfigKeySize],
                                   const uint8_t bssid[6], uint8_t channel);

// The progress page's polling: ticks while the exchange runs, and ticks after its end once the
// adapter has left the push-button network.
constexpr int kEzProgressTickLimit = 300;
constexpr int kEzProgressTicksAfterEnd = 20;
class EzProgressCount {
public:
    // One poll; true when the page finishes now. `adapterSsid` is read only after the end.
    bool Poll(bool exchangeEnded, const char* adapterSsid);
    // Whether the page ran out of time (its result is then 11).
    bool TimedOut() const { return m_ticks > kEzProgressTickLimit; }
    void Reset() { m_ticks = m_afterEnd = 0; }

private:
    int m_ticks = 0;
    int m_afterEnd = 0;
};
