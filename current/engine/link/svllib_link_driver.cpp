/*
 * Connects the link engine's driver interface to the real machine. Many methods hand their
 * arguments unchanged to the library function of the same name, written with a leading :: because
 * the plain name would find the method itself. The others read stored values, write the log or
 * wait through the function given at construction. The placeholder's network choice is the one
 * path with shared state: it claims g_surveyRunning, runs the picker and releases the flag.
 * PickNetworkFromDriverSurvey is a picker that does one site survey and leaves the choice to
 * PickNetworkFromSurvey.
 */
#include "current/engine/link/svllib_link_driver.h"

#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/profile_store_keys.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/utility_registry.h"
#include "platform/win/registry_key.h"
#include "svllib/svllib.h"

#include <cstdlib>
#include <cstring>
#include <string>

using sv::win::RegistryKey;

namespace {

constexpr int kMaxIndexedValues = 255;
// Longer texts are cut before conversion: "1234567" is read as 12345.
constexpr size_t kFilterTypeTextLimit = 5;
constexpr DWORD kHiddenSsidTextSize = 10;

// The number a short stored text holds; nothing when the value cannot be read.
bool ReadNumberText(const std::string& keyPath, const char* name, size_t limit, int& number) {
    RegistryKey key = RegistryKey::Open(ProfileStoreRoot(), keyPath);
    if (!key.IsOpen())
        return false;
    std::optional<std::string> text = key.ReadString(name);
    if (!text)
        return false;
    // Text without leading digits converts to 0 and still counts as read; only a missing key or
    // value returns false, and then `number` keeps what the caller put there.
    number = std::atoi(text->substr(0, limit).c_str());
    return true;
}

// The values name1, name2, ... up to the first one missing, at most 255.
template <size_t N> std::vector<std::array<uint8_t, N>> ReadIndexed(bool (*read)(int, unsigned char*)) {
    // A gap ends the list: with values 1, 2 and 4 stored, two entries come back. push_back copies
    // the entry, so the one buffer serves every round.
    std::vector<std::array<uint8_t, N>> list;
    std::array<uint8_t, N> entry;
    for (int n = 1; n <= kMaxIndexedValues && read(n, entry.data()); ++n) {
        list.push_back(entry);
    }
    return list;
}

} // namespace

void SvlLibLinkDriver::Log(const char* text) {
    WriteLog(text);
}
void SvlLibLinkDriver::LogNameText(const char* name, const char* text) {
    WriteLogNameText(name, text);
}
bool SvlLibLinkDriver::Wait(unsigned ms) {
    return m_wait(m_stop, ms);
}
bool SvlLibLinkDriver::SurveyRunning() {
    return g_surveyRunning != 0;
}

bool SvlLibLinkDriver::PickNetworkForDefaultProfile(ProfileRecord& record) {
    if (!TakeSurveyTurn()) {
        WriteLog("LinkProfile: no turn for the placeholder's site survey; no network chosen");
        return false;
    }
    // Declared only after the turn is won, so a refused turn leaves the other survey's flag alone.
    // The destructor releases the flag however the picker returns.
    struct EndSurvey {
        ~EndSurvey() { g_surveyRunning = 0; }
    } endSurvey;
    return m_picker(record);
}

// The choice surveys the driver as the Available Network page does; the two take turns through
// g_surveyRunning. A survey under way is waited for as the link waits for one (at most 5 s).
bool SvlLibLinkDriver::TakeSurveyTurn() {
    for (int round = 0;; ++round) {
        // A failed exchange overwrites `idle` with the flag's current value, so it must be 0 again
        // for each attempt.
        uint8_t idle = 0;
        if (g_surveyRunning.compare_exchange_strong(idle, 1))
            return true;
        // The round is tested before waiting, so N rounds give N waits and N+1 attempts. A stop
        // request during a wait also gives up the turn.
        if (round == kSurveyWaitRounds || Wait(kSurveyWaitMs))
            return false;
    }
}

int SvlLibLinkDriver::ReadFilterType() {
    // -1 tells the caller that no type could be read, as distinct from a stored 0.
    int type = -1;
    return ReadNumberText(AdapterFolderKeyPath(), "LOCKED_STA_Type", kFilterTypeTextLimit, type) ? type : -1;
}
std::vector<std::array<uint8_t, 6>> SvlLibLinkDriver::ReadMacFilterList() {
    // The first call, without a buffer, asks for the number of entries; a negative answer is
    // treated as an empty list.
    int count = ::ReadMacFilterList(nullptr, 0);
    std::vector<std::array<uint8_t, 6>> list(size_t(count > 0 ? count : 0));
    if (list.empty())
        return list;
    int read = ::ReadMacFilterList(reinterpret_cast<unsigned char(*)[6]>(list.data()), count);
    // The list may have changed between the two calls. With count 3, a second answer of 2 leaves
    // two entries, 5 leaves three and a negative one leaves none.
    list.resize(size_t(read < count ? (read > 0 ? read : 0) : count));
    return list;
}
std::vector<std::array<uint8_t, 6>> SvlLibLinkDriver::ReadLockedStations() {
    return ReadIndexed<6>([](int n, unsigned char* out) { return ReadLockedStaAddress(n, out); });
}
bool SvlLibLinkDriver::ReadHiddenSsid() {
    // The zeroed buffer reads as 0 if the call stores nothing in it, which means not hidden. Only
    // the number 1 hides the SSID; "2" does not.
    char text[kHiddenSsidTextSize] = {};
    DWORD size = sizeof text;
    ReadUtilityRegValue(kUtilityRegKey, "Hidden_SSID", text, &size);
    return std::atoi(text) == 1;
}
std::vector<std::array<uint8_t, 8>> SvlLibLinkDriver::ReadStationRates() {
    return ReadIndexed<8>([](int n, unsigned char* out) { return ReadStaDataRate(n, out); });
}
bool SvlLibLinkDriver::OrvLink802_1xProfile(const Dot1xLinkArguments& a) {
    return CallOrvLink802_1xProfile(m_orv, a);
}

int SvlLibLinkDriver::SV_ACM_LinkSvlProfileNew(ProfileRecord* record, const char* name, const char* ssid,
                                               int infrastructure, int apFlag) {
    return ::SV_ACM_LinkSvlProfileNew(record, name, ssid, infrastructure, apFlag);
}
int SvlLibLinkDriver::SV_GetStatusLinkInfo(int* state) {
    // The library fills four outputs, but the engine asks only for the state; the other three are
    // dropped.
    int type = 0;
    char ssid[kSvSsidSize] = {};
    unsigned char bssid[6] = {};
    return ::SV_GetStatusLinkInfo(state, &type, ssid, bssid);
}
int SvlLibLinkDriver::SV_Set_Filter_Type(int type) {
    return ::SV_Set_Filter_Type(type);
}
int SvlLibLinkDriver::SV_SetFILTER_STA_ADDRESS(unsigned char (*macs)[6], int count) {
    return ::SV_SetFILTER_STA_ADDRESS(macs, count);
}
int SvlLibLinkDriver::SV_SetLOCKED_STA_ADDRESS(unsigned char (*macs)[6], int count) {
    return ::SV_SetLOCKED_STA_ADDRESS(macs, count);
}
int SvlLibLinkDriver::SV_SetIsHidden_SSID(int hidden) {
    return ::SV_SetIsHidden_SSID(hidden);
}
int SvlLibLinkDriver::SV_SetDATA_RATE_STA(unsigned char (*entries)[8], int count) {
    return ::SV_SetDATA_RATE_STA(entries, count);
}
int SvlLibLinkDriver::SV_ACM_SoftAP_Set_connection(const char* ssid, const char* passphrase,
                                                   int passphraseLength, int isHex64) {
    return ::SV_ACM_SoftAP_Set_connection(ssid, passphrase, passphraseLength, isHex64);
}
int SvlLibLinkDriver::SV_SetAUTOChannel(int on) {
    return ::SV_SetAUTOChannel(on);
}
int SvlLibLinkDriver::SV_SetOID(uint32_t oid, void* buffer, int length) {
    return ::SV_SetOID(oid, buffer, length);
}
int SvlLibLinkDriver::SV_ACM_SoftAP_Start() {
    return ::SV_ACM_SoftAP_Start();
}
int SvlLibLinkDriver::SV_GetIsRadioOff() {
    return ::SV_GetIsRadioOff();
}
int SvlLibLinkDriver::SV_GetStatusHardwareRadioOff() {
    return ::SV_GetStatusHardwareRadioOff();
}
int SvlLibLinkDriver::SV_SetNicTcpipAddr(const char* guid, int dhcp, const char* ip, const char* mask,
                                         const char* gateway, const char* dns) {
    return ::SV_SetNicTcpipAddr(guid, dhcp, ip, mask, gateway, dns);
}
int SvlLibLinkDriver::SV_ACM_SoftAP_Stop() {
    return ::SV_ACM_SoftAP_Stop();
}
int SvlLibLinkDriver::SV_AP_SwitchToAPMode() {
    return ::SV_AP_SwitchToAPMode();
}
int SvlLibLinkDriver::SV_GetMacAddress(unsigned char* mac) {
    return ::SV_GetMacAddress(mac);
}
int SvlLibLinkDriver::SV_ZeroConfigService() {
    return ::SV_ZeroConfigService();
}
bool PickNetworkFromDriverSurvey(ProfileRecord& record) {
    static_assert(sizeof(SvSurveyEntry) == sizeof(SiteSurveyEntry));
    std::vector<SvSurveyEntry> entries(kSvSurveyTableEntries);
    unsigned char done = 0;
    int count = ::SV_SiteSurveyEx(entries.data(), &done, 0);
    if (count <= 0)
        return false;
    // The count is capped at the table's size, so a larger reported number cannot make the picker
    // read past the vector.
    return PickNetworkFromSurvey(record, entries.data(),
                                 count < kSvSurveyTableEntries ? count : kSvSurveyTableEntries);
}
