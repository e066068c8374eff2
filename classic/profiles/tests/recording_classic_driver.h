// For tests: a ClassicDriver that writes every call as one text line ("SV_SetPrivacy(1, 128)")
// and answers the queries from its public fields.
#pragma once

#include "classic/profiles/classic_driver.h"
#include "svllib/svl_records.h"

#include "svllib/tests/call_text.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

// An override builds its line from the arguments and passes it through Add, which appends it to
// calls and hands back the result, 1 unless the override supplies another. Queries with output
// pointers fill those and still return 1. The three status queries draw from queues through Next,
// so a test can script a link that comes up over several polls. All lines share one vector, which
// lets a test check the order across different kinds of calls.
class RecordingClassicDriver : public ClassicDriver {
public:
    std::vector<std::string> calls;
    int apMode = 0;
    bool orvAvailable = true;
    int powerSave = 2;
    int preamble = 1;
    // In the order of the outputs of SV_GetRates: a, r1, r2, r5, r11.
    int rates[5] = {5, 1, 1, 1, 1};
    int algorithm = 4;
    int xpConfig = 0;
    // Held as a plain pointer and not copied, so a test that sets it must keep the text alive
    // while the driver is in use.
    const char* ssid = "HomeNet";
    // Answers of the status queries in turn; the last one repeats.
    std::deque<std::string> linkSsids = {""};
    std::deque<int> signals = {-1};
    std::deque<int> encryptions = {1};

    static std::string Hex(const void* data, size_t length) { return CallHex(data, length); }
    static std::string Quote(const char* text) { return CallQuote(text); }
    static std::string N(long value) { return std::to_string(value); }
    // The front answer is removed only while another stands behind it: a queue of -1, 60, 80 gives
    // -1, 60, 80, 80 and so on. The queue must hold at least one element, since front on an empty
    // deque is undefined; a test should replace the contents, not clear them.
    template <class T> static T Next(std::deque<T>& answers) {
        T value = answers.front();
        if (answers.size() > 1)
            answers.pop_front();
        return value;
    }
    int Add(const std::string& call, int result = 1) {
        calls.push_back(call);
        return result;
    }

    bool OrvLink802_1xProfile(const Dot1xLinkArguments& a) override {
        // Returns before Add, so an attempt without OrvMedia leaves no line in calls.
        if (!orvAvailable)
            return false;
        Add("OrvLink802_1xProfile(" + N(a.cipher) + ", " + N(a.eapMethod) + ", " + N(a.peapInner) + ", " +
            N(a.authentication) + ", " + Quote(a.identity) + ", " + Quote(a.password) + ", " +
            N(a.certificateIndex) + ", " + Quote(a.profileName) + ", " + Quote(a.ssid) + ")");
        return true;
    }
    void StartRenewIpWorker() override { Add("StartRenewIpWorker"); }

    int SV_ACM_Disconnect() override { return Add("SV_ACM_Disconnect()"); }
    int SV_Disassociate() override { return Add("SV_Disassociate()"); }
    int SV_ACM_Delete_Profile(const char* name) override {
        return Add("SV_ACM_Delete_Profile(" + Quote(name) + ")");
    }
    int SV_ACM_LinkSvlProfileAndSave(ProfileRecord* r, const char* name, const char* ssid,
                                     int infrastructure) override {
        // Of the record only the four key lengths are written, as in "{5 0 0 0}". A test that
        // cares about its other fields has to check them elsewhere.
        return Add("SV_ACM_LinkSvlProfileAndSave({" + N(r->WepKeyLength[0]) + " " + N(r->WepKeyLength[1]) +
                   " " + N(r->WepKeyLength[2]) + " " + N(r->WepKeyLength[3]) + "}, " + Quote(name) + ", " +
                   Quote(ssid) + ", " + N(infrastructure) + ")");
    }
    int SV_AP_GetIsAPMode() override { return Add("SV_AP_GetIsAPMode()", apMode); }
    int SV_AP_SetPassphrase(const void* data, int length) override {
        // Quote gets no length, so the data must end with a null; the length is only recorded
        // beside the text.
        return Add("SV_AP_SetPassphrase(" + Quote(static_cast<const char*>(data)) + ", " + N(length) + ")");
    }
    int SV_Set802_1xStatus(int on) override { return Add("SV_Set802_1xStatus(" + N(on) + ")"); }
    int SV_CustomRequest(unsigned code, void* buffer, unsigned* length) override {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%08X", code);
        // Two views of the same buffer: the struct for the named fields, the bytes for the zero
        // check and for the one at offset 570. A request other than the PMK read therefore needs a
        // buffer of more than 570 bytes.
        const PmkRequest* block = static_cast<const PmkRequest*>(buffer);
        const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
        // A read request carries no fields on entry, so its line only tells whether the buffer was
        // cleared. For other codes the SSID is taken by its length, not up to a null, and the PMK
        // is cut to four bytes.
        std::string content = code == kSvRequestReadPmk
                                  ? std::string("zeroed")
                                  : "{" + N(block->SsidLength) + ", \"" +
                                        std::string(block->Ssid, block->SsidLength) + "\", " +
                                        Hex(block->Bssid, 6) + ", " + N(block->PmkLength) + ", " +
                                        Hex(block->Pmk, 4) + ".., " + N(bytes[570]) + "}";
        // Callers are expected to clear the whole buffer before a read. One nonzero byte within
        // *length changes the text to "not zeroed", so a comparison with the expected line fails.
        if (code == kSvRequestReadPmk) {
            for (unsigned i = 0; i < *length; ++i)
                if (bytes[i] != 0)
                    content = "not zeroed";
        }
        // The & marks a value passed by pointer, shown as it was on entry. Neither the length nor
        // the buffer is written, so after a read request the caller finds its zeroes again.
        return Add("SV_CustomRequest(" + std::string(hex) + ", " + content + ", &" + N(*length) + ")");
    }
    int SV_REMOVE_PSK_CONX() override { return Add("SV_REMOVE_PSK_CONX()"); }
    int SV_ADD_PSK_CONX(const char* passphrase, int* length) override {
        return Add("SV_ADD_PSK_CONX(" + Quote(passphrase) + ", &" + N(*length) + ")");
    }
    int SV_ADD_PMK_CONX(const unsigned char* pmk, int length) override {
        // Four bytes keep the line short and the dots mark the cut, so keys that differ only later
        // look the same here.
        return Add("SV_ADD_PMK_CONX(" + Hex(pmk, 4) + ".., " + N(length) + ")");
    }
    int SV_SetNetworkType(int infrastructure) override {
        return Add("SV_SetNetworkType(" + N(infrastructure) + ")");
    }
    int SV_SetChannel(int channel) override { return Add("SV_SetChannel(" + N(channel) + ")"); }
    int SV_SetBSSID(const unsigned char* bssid) override { return Add("SV_SetBSSID(" + Hex(bssid, 6) + ")"); }
    int SV_GetPowerSaveMode() override { return Add("SV_GetPowerSaveMode()", powerSave); }
    int SV_SetPowerSaveMode(int mode) override { return Add("SV_SetPowerSaveMode(" + N(mode) + ")"); }
    int SV_GetRates(int* a, int* r1, int* r2, int* r5, int* r11) override {
        *a = rates[0], *r1 = rates[1], *r2 = rates[2], *r5 = rates[3], *r11 = rates[4];
        return Add("SV_GetRates()");
    }
    int SV_SetRates(int a, int r1, int r2, int r5, int r11) override {
        return Add("SV_SetRates(" + N(a) + ", " + N(r1) + ", " + N(r2) + ", " + N(r5) + ", " + N(r11) + ")");
    }
    int SV_GetPreambleMode() override { return Add("SV_GetPreambleMode()", preamble); }
    int SV_SetPreambleMode(int mode) override { return Add("SV_SetPreambleMode(" + N(mode) + ")"); }
    int SV_SetPrivacy(int on, int bits) override {
        return Add("SV_SetPrivacy(" + N(on) + ", " + N(bits) + ")");
    }
    int SV_SetAuthenticaionMode(int mode) override { return Add("SV_SetAuthenticaionMode(" + N(mode) + ")"); }
    int SV_SetEncryptionStatus(int status) override {
        return Add("SV_SetEncryptionStatus(" + N(status) + ")");
    }
    int SV_SetDefaultKeyID(int index) override { return Add("SV_SetDefaultKeyID(" + N(index) + ")"); }
    int SV_SetWEPKey(int index, int length, const unsigned char* key) override {
        // The length is shown in full but at most 16 key bytes follow: a length of 29 prints 29
        // and the first 16 bytes. It must not be negative, because it is converted to size_t.
        return Add("SV_SetWEPKey(" + N(index) + ", " + N(length) + ", " +
                   Hex(key, size_t(length > 16 ? 16 : length)) + ")");
    }
    int SV_GetDefaultEncryptionAlgorithm() override {
        return Add("SV_GetDefaultEncryptionAlgorithm()", algorithm);
    }
    int SV_SetMHSecurityInfo(int infrastructure, int x, int y) override {
        return Add("SV_SetMHSecurityInfo(" + N(infrastructure) + ", " + N(x) + ", " + N(y) + ")");
    }
    int SV_SetSSID(const char* text) override { return Add("SV_SetSSID(" + Quote(text) + ")"); }
    int SV_GetSSID(char* out) override {
        // strncpy fills exactly 32 bytes, padding a shorter name with nulls. A name of 32
        // characters gets no closing null from it, so the caller's buffer has to provide one.
        std::strncpy(out, ssid, 32);
        return Add("SV_GetSSID()");
    }
    int SV_IsXPConfig() override { return Add("SV_IsXPConfig()", xpConfig); }
    int SV_ReNewIPAddress() override { return Add("SV_ReNewIPAddress()"); }
    int SV_GetStatusLinkInfo(int* state, int* type, char* out, unsigned char* bssid) override {
        *state = 1;
        *type = 1;
        // Taken once per call, so each poll moves the SSID on by one step while state and type
        // stay at 1.
        const std::string text = Next(linkSsids);
        // Clearing 33 bytes and copying at most 32 keeps the text null-terminated even for the
        // longest SSID; out needs room for all 33.
        std::memset(out, 0, 33);
        std::memcpy(out, text.data(), text.size() < 32 ? text.size() : 32);
        std::memset(bssid, 0, 6);
        return Add("SV_GetStatusLinkInfo()");
    }
    int SV_GetStatusSignalInfo(int* first, int* second) override {
        *first = 0;
        *second = Next(signals);
        // Signal, SSID and encryption have separate queues, so polling one does not advance the
        // others.
        return Add("SV_GetStatusSignalInfo()");
    }
    int SV_GetStatusSecurityInfo(int* encryption, int* authentication) override {
        *encryption = Next(encryptions);
        *authentication = 0;
        return Add("SV_GetStatusSecurityInfo()");
    }
};
