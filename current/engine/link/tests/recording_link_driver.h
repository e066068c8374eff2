// A LinkDriver that writes every driver call as one text line ("SV_SetPrivacy(1, 128)") and
// answers the queries from its public fields. It also notes the buffers with keys that the link
// made for a call (not the caller's record), with the moment they were handed over.
#pragma once

#include "current/engine/link/link_plan.h"
#include "current/engine/link/tests/wipe_recorder.h"

#include "svllib/tests/call_text.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// One hand-over of a buffer. The address is kept as a plain number, because by the time a test
// looks at it the buffer may be gone; passing at, address and count to WipedSince tells whether
// that memory was cleared after the driver had it.
struct HandedSecret {
    std::string call;
    uintptr_t address;
    size_t count;
    uint64_t at; // WipeCount() when it was handed over
};

// Setters append a line to calls and return 1 without changing the answer fields, so the queries
// keep answering what the test set up. Because waits and driver calls go into the same list, a
// test can check their order against each other.
class RecordingLinkDriver : public LinkDriver {
public:
    std::vector<HandedSecret> handedSecrets;
    // Only the position and size are stored, not the bytes. Taking WipeCount() here shuts out
    // earlier wipes of the same memory, which stack buffers often share: with 3 wipes noted so
    // far, at is 3 and WipedSince starts at the fourth.
    void NoteSecret(const char* call, const void* data, size_t count) {
        handedSecrets.push_back({call, reinterpret_cast<uintptr_t>(data), count, WipeCount()});
    }
    // Grows for the life of the object; nothing here empties it, so a test that checks one phase
    // at a time has to clear it in between.
    std::vector<std::string> calls;
    std::vector<std::string> logs;
    int apMode = 0;
    std::vector<int> linkStates; // answers of SV_GetStatusLinkInfo in turn, then 0
    int surveyRunningRounds = 0;
    int algorithm = 0;
    int powerSave = 2;
    int preamble = 1;
    int rates[5] = {0, 1, 1, 1, 1};
    bool orvAvailable = true;
    bool pickFinds = true;
    const char* pickedSsid = "Picked";
    int filterType = -1;
    std::vector<std::array<uint8_t, 6>> macFilter, lockedStations;
    std::vector<std::array<uint8_t, 8>> stationRates;
    bool hiddenSsid = false;
    int radioOff = 0;
    int hardwareRadioOff = 0;
    int zeroConfigService = 0;
    int xpConfig = 0;
    // Runs at every wait; its answer is the stop request (none: never stopped).
    std::function<bool()> onWait;

    static std::string Hex(const void* data, size_t length) { return CallHex(data, length); }
    static std::string Quote(const char* text) { return CallQuote(text); }
    void Add(const std::string& call) { calls.push_back(call); }
    // Unsigned arguments are converted to long first. Where long has 32 bits, as on Windows, a
    // wait of 4294967295 is therefore written as -1.
    static std::string N(long value) { return std::to_string(value); }

    void Log(const char* text) override { logs.push_back(text); }
    // Goes to logs and not to calls, so extra logging by the link does not disturb a comparison of
    // the driver calls.
    void LogNameText(const char* name, const char* text) override {
        logs.push_back(std::string(name) + " = " + text);
    }
    bool Wait(unsigned ms) override {
        // Added before onWait runs, so calls made from inside the callback come after this line.
        // The callback may also change the answer fields, which lets a test alter the driver's
        // state between two polls.
        Add("Wait(" + N(ms) + ")");
        return onWait ? onWait() : false;
    }
    // Each query uses up one round: with surveyRunningRounds at 2 the answers are true, true, then
    // false. The counter goes on below zero after that, so a test starts a new survey by assigning
    // the field, not by adding to it.
    bool SurveyRunning() override { return surveyRunningRounds-- > 0; }
    bool PickNetworkForDefaultProfile(ProfileRecord& record) override {
        Add("PickNetworkForDefaultProfile(" + Quote(record.ProfileName) + ")");
        // The line above is recorded whether or not a network is found. Without a find the record
        // stays as it was; with one, only its Ssid changes.
        if (pickFinds)
            SetProfileText(record.Ssid, pickedSsid);
        return pickFinds;
    }
    int ReadFilterType() override { return filterType; }
    std::vector<std::array<uint8_t, 6>> ReadMacFilterList() override { return macFilter; }
    std::vector<std::array<uint8_t, 6>> ReadLockedStations() override { return lockedStations; }
    bool ReadHiddenSsid() override { return hiddenSsid; }
    std::vector<std::array<uint8_t, 8>> ReadStationRates() override { return stationRates; }
    bool OrvLink802_1xProfile(const Dot1xLinkArguments& a) override {
        // Returns before anything is noted, so an unavailable call shows up in neither calls nor
        // handedSecrets.
        if (!orvAvailable)
            return false;
        // The noted range is the struct itself, sizeof a bytes from its start; memory that it
        // merely pointed to would not be part of it.
        NoteSecret("OrvLink802_1xProfile", &a, sizeof a);
        Add("OrvLink802_1xProfile(" + N(a.cipher) + ", " + N(a.eapMethod) + ", " + N(a.peapInner) + ", " +
            N(a.authentication) + ", " + Quote(a.identity) + ", " + Quote(a.password) + ", " +
            N(a.certificateIndex) + ", " + Quote(a.profileName) + ", " + Quote(a.ssid) + ")");
        return true;
    }

    // Add returns nothing, so the comma operator runs it first and then makes 1 the returned
    // value. The other one-line setters use the same form.
    int SV_Disassociate() override { return Add("SV_Disassociate()"), 1; }
    int SV_SetNetworkType(int v) override { return Add("SV_SetNetworkType(" + N(v) + ")"), 1; }
    int SV_ACM_Delete_Profile(const char* name) override {
        return Add("SV_ACM_Delete_Profile(" + Quote(name) + ")"), 1;
    }
    int SV_AP_GetIsAPMode() override { return apMode; }
    int SV_SetChannel(int v) override { return Add("SV_SetChannel(" + N(v) + ")"), 1; }
    int SV_ACM_LinkSvlProfileNew(ProfileRecord* record, const char* name, const char* ssid,
                                 int infrastructure, int apFlag) override {
        // The copy keeps the fields readable after the caller clears or reuses its record; the
        // call text says just "record". It must be taken during the call.
        lastLinkedRecord = *record;
        NoteSecret("SV_ACM_LinkSvlProfileNew", record, sizeof *record);
        Add("SV_ACM_LinkSvlProfileNew(record, " + Quote(name) + ", " + Quote(ssid) + ", " +
            N(infrastructure) + ", " + N(apFlag) + ")");
        return 1;
    }
    int SV_GetStatusLinkInfo(int* state) override {
        *state = 0;
        // Each poll takes one answer from the front: with {5, 1} the first call gives 5, the
        // second 1, and later ones 0 until the test adds more.
        if (!linkStates.empty()) {
            *state = linkStates.front();
            linkStates.erase(linkStates.begin());
        }
        // Added once the state is known so that the line can show it. SV_GetPowerSaveMode and
        // SV_GetRates, by contrast, answer without leaving a line.
        Add("SV_GetStatusLinkInfo() -> " + N(*state));
        return 1;
    }
    int SV_Set_Filter_Type(int v) override { return Add("SV_Set_Filter_Type(" + N(v) + ")"), 1; }
    int SV_SetFILTER_STA_ADDRESS(unsigned char (*macs)[6], int count) override {
        // The entries lie one after another, six bytes each, so a count of 2 dumps 12 bytes. The
        // count must not be negative, as the cast would turn it into a huge length.
        return Add("SV_SetFILTER_STA_ADDRESS(" + Hex(macs, size_t(count) * 6) + ", " + N(count) + ")"), 1;
    }
    int SV_SetLOCKED_STA_ADDRESS(unsigned char (*macs)[6], int count) override {
        return Add("SV_SetLOCKED_STA_ADDRESS(" + Hex(macs, size_t(count) * 6) + ", " + N(count) + ")"), 1;
    }
    int SV_SetIsHidden_SSID(int v) override { return Add("SV_SetIsHidden_SSID(" + N(v) + ")"), 1; }
    int SV_SetDATA_RATE_STA(unsigned char (*entries)[8], int count) override {
        // Same layout with eight bytes per entry: a count of 3 dumps 24 bytes.
        return Add("SV_SetDATA_RATE_STA(" + Hex(entries, size_t(count) * 8) + ", " + N(count) + ")"), 1;
    }
    int SV_ACM_SoftAP_Set_connection(const char* ssid, const char* pass, int length, int hex) override {
        return Add("SV_ACM_SoftAP_Set_connection(" + Quote(ssid) + ", " + Quote(pass) + ", " + N(length) +
                   ", " + N(hex) + ")"),
               1;
    }
    int SV_Set802_1xStatus(int v) override { return Add("SV_Set802_1xStatus(" + N(v) + ")"), 1; }
    int SV_CustomRequest(unsigned code, void* buffer, unsigned* length) override {
        char text[16];
        // Always ten characters, such as 0x0000001F, plus the terminator, so 16 bytes are enough.
        std::snprintf(text, sizeof text, "0x%08X", code);
        // Noted for every request code, with the length as it stands at the call; length must
        // therefore point to the real buffer size.
        NoteSecret("SV_CustomRequest", buffer, *length);
        std::string call = "SV_CustomRequest(" + std::string(text) + ", ";
        // Only for this code is the buffer read as a PmkRequest, so it must hold a complete one;
        // the length is not compared with the struct size. Other buffers appear just as "buffer".
        if (code == kSvRequestWritePmk) {
            const PmkRequest& r = *static_cast<const PmkRequest*>(buffer);
            // The SSID is copied by its length and needs no terminator. The temporary string lives
            // until the whole expression is done, which keeps its c_str() valid for Quote. Four
            // bytes of the key are enough to recognise it in the line.
            call += "{" + N(r.SsidLength) + ", " + Quote(std::string(r.Ssid, r.SsidLength).c_str()) + ", " +
                    Hex(r.Bssid, 6) + ", " + N(r.PmkLength) + ", " + Hex(r.Pmk, 4) + "..}";
        } else {
            call += "buffer";
        }
        return Add(call + ", &" + N(*length) + ")"), 1;
    }
    int SV_REMOVE_PSK_CONX() override { return Add("SV_REMOVE_PSK_CONX()"), 1; }
    int SV_SetAUTOChannel(int v) override { return Add("SV_SetAUTOChannel(" + N(v) + ")"), 1; }
    int SV_SetBSSID(const unsigned char* bssid) override {
        return Add("SV_SetBSSID(" + Hex(bssid, 6) + ")"), 1;
    }
    int SV_GetPowerSaveMode() override { return powerSave; }
    int SV_SetPowerSaveMode(int v) override { return Add("SV_SetPowerSaveMode(" + N(v) + ")"), 1; }
    int SV_GetRates(int* a, int* b, int* c, int* d, int* e) override {
        *a = rates[0], *b = rates[1], *c = rates[2], *d = rates[3], *e = rates[4];
        return 1;
    }
    // The values are recorded but not stored in rates, so a later SV_GetRates still gives the
    // original five.
    int SV_SetRates(int a, int b, int c, int d, int e) override {
        return Add("SV_SetRates(" + N(a) + ", " + N(b) + ", " + N(c) + ", " + N(d) + ", " + N(e) + ")"), 1;
    }
    int SV_GetPreambleMode() override { return preamble; }
    int SV_SetPreambleMode(int v) override { return Add("SV_SetPreambleMode(" + N(v) + ")"), 1; }
    int SV_SetPrivacy(int on, int bits) override {
        return Add("SV_SetPrivacy(" + N(on) + ", " + N(bits) + ")"), 1;
    }
    int SV_SetAuthenticaionMode(int v) override { return Add("SV_SetAuthenticaionMode(" + N(v) + ")"), 1; }
    int SV_SetEncryptionStatus(int v) override { return Add("SV_SetEncryptionStatus(" + N(v) + ")"), 1; }
    int SV_SetDefaultKeyID(int v) override { return Add("SV_SetDefaultKeyID(" + N(v) + ")"), 1; }
    int SV_SetWEPKey(int index, int length, const unsigned char* key) override {
        // Dumps 16 bytes whatever length says, so even a 5-byte key has to be passed in a buffer
        // of at least 16.
        return Add("SV_SetWEPKey(" + N(index) + ", " + N(length) + ", " + Hex(key, 16) + ")"), 1;
    }
    int SV_GetDefaultEncryptionAlgorithm() override { return algorithm; }
    int SV_SetMHSecurityInfo(int infrastructure, int x, int y) override {
        return Add("SV_SetMHSecurityInfo(" + N(infrastructure) + ", " + N(x) + ", " + N(y) + ")"), 1;
    }
    int SV_ADD_PMK_CONX(const unsigned char* pmk, int length) override {
        // The whole key is noted for the wipe check, although the line shows its first four bytes
        // only.
        NoteSecret("SV_ADD_PMK_CONX", pmk, size_t(length));
        return Add("SV_ADD_PMK_CONX(" + Hex(pmk, 4) + ".., " + N(length) + ")"), 1;
    }
    int SV_ADD_PSK_CONX(const char* passphrase, int* length) override {
        return Add("SV_ADD_PSK_CONX(" + Quote(passphrase) + ", &" + N(*length) + ")"), 1;
    }
    int SV_AP_SetPassphrase(const void* data, int length) override {
        if (length == kHexKeyDigits) // the key bytes made from the digits
            NoteSecret("SV_AP_SetPassphrase", data, size_t(length));
        // The length alone tells the two forms apart: kHexKeyDigits means raw key bytes, of which
        // kWpaKeyLength are shown; another length means text, which is cut by that length and so
        // needs no terminator.
        std::string shown = length == kHexKeyDigits
                                ? Hex(data, kWpaKeyLength)
                                : Quote(std::string(static_cast<const char*>(data), size_t(length)).c_str());
        return Add("SV_AP_SetPassphrase(" + shown + ", " + N(length) + ")"), 1;
    }
    int SV_SetOID(uint32_t oid, void* buffer, int length) override {
        char text[16];
        std::snprintf(text, sizeof text, "0x%08X", oid);
        NoteSecret("SV_SetOID", buffer, size_t(length));
        // Copies the contents so that a test can check them after the link has wiped its buffer.
        // Each call replaces the copy of the one before.
        lastOidBuffer.assign(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + length);
        return Add("SV_SetOID(" + std::string(text) + ", buffer, " + N(length) + ")"), 1;
    }
    int SV_SetSSID(const char* ssid) override { return Add("SV_SetSSID(" + Quote(ssid) + ")"), 1; }
    int SV_ACM_SoftAP_Start() override { return Add("SV_ACM_SoftAP_Start()"), 1; }
    int SV_GetIsRadioOff() override { return radioOff; }
    int SV_GetStatusHardwareRadioOff() override { return hardwareRadioOff; }
    int SV_SetNicTcpipAddr(const char* guid, int dhcp, const char* ip, const char* mask, const char* gateway,
                           const char* dns) override {
        return Add("SV_SetNicTcpipAddr(" + Quote(guid) + ", " + N(dhcp) + ", " + Quote(ip) + ", " +
                   Quote(mask) + ", " + Quote(gateway) + ", " + Quote(dns) + ")"),
               1;
    }
    int SV_ACM_SoftAP_Stop() override { return Add("SV_ACM_SoftAP_Stop()"), 1; }
    int SV_AP_SwitchToAPMode() override { return Add("SV_AP_SwitchToAPMode()"), 1; }
    // Gives the same six bytes at each call, so names built from the address are repeatable. The
    // caller provides room for six bytes, and no line is recorded.
    int SV_GetMacAddress(unsigned char* mac) override {
        static const unsigned char kMac[6] = {0x02, 0x00, 0x5E, 0x10, 0x00, 0x01};
        std::memcpy(mac, kMac, sizeof kMac);
        return 1;
    }
    int SV_ZeroConfigService() override { return zeroConfigService; }
    int SV_IsXPConfig() override { return xpConfig; }

    // All zero until the first SV_ACM_LinkSvlProfileNew; a later link overwrites it, so check the
    // first record before making a second link.
    ProfileRecord lastLinkedRecord = {};
    std::vector<uint8_t> lastOidBuffer;
};
