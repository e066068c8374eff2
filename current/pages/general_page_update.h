// The General tab's refresh without windows: from the link texts, the process-wide flags and
// the driver's answers it works out what each control shows. The page applies the result to
// its template; the driver library and NetAddrLib are reached through GeneralPageDriver.
#pragma once

#include "current/pages/general_page_rules.h"
#include "current/pages/res/pages_resource.h"
#include "svllib/svl_records.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class GeneralPageDriver {
public:
    virtual ~GeneralPageDriver() = default;
    virtual ThroughputCounters ExtendedStatistics() = 0;
    virtual int TxPowerPercentage() = 0;
    virtual void SetTxPowerPercentage(int percent) = 0;
    virtual int TxPowerDbm() = 0;
    // The MAC address as the driver writes it ("" when it does not answer).
    virtual std::string MacAddressText() = 0;
    virtual void SecurityInfo(int& encryption, int& authentication) = 0;
    virtual int DynamicRate() = 0;
    virtual int RxRate() = 0;
    virtual void SignalInfo(int& signal, int& quality) = 0;
    // The adapter's MAC address; the SoftAP adapter's (false when the driver has none).
    virtual void MacAddress(uint8_t mac[6]) = 0;
    virtual bool SoftApMacAddress(uint8_t mac[6]) = 0;
    // NetAddrLib: fills `record` for the adapters carrying `mac`; false leaves it alone.
    virtual bool IpInformation(const uint8_t mac[6], IpInfoRecord& record) = 0;
    // The SoftAP adapter's GUID as the driver writes it ("" when it has none).
    virtual std::string SoftApGuid() = 0;
};

// What the refresh reads of the program; the last four it also keeps.
struct GeneralPageContext {
    std::string statusText, typeText, ssidText; // the tray's link texts
    EncryptionTexts encryption;
    bool adapterReady = false;
    bool linked = false;
    bool linkStateBusy = false;
    bool vwifiEnabled = false;
    bool txPowerShown = false; // the percentage feature switch
    bool ccxTxPowerShown = false;
    bool throughputShown = false;
    int chipCode = 0;
    int osCode = 0;

    int txPowerPercent = 0;
    bool needsFull = false;
    ThroughputCounters baseline{};
    std::string softApGuidText;
};

// The controls one refresh changes, in the order it changes them; a control it leaves alone is
// not named.
struct GeneralPageChanges {
    std::vector<std::pair<int, std::string>> texts;
    std::vector<std::pair<int, bool>> shown;
    std::vector<std::pair<int, int>> bars;

    void Text(int id, std::string text) { texts.emplace_back(id, std::move(text)); }
    void Show(int id, bool show) { shown.emplace_back(id, show); }
    void Bar(int id, int pos) { bars.emplace_back(id, pos); }
};

GeneralPageChanges UpdateGeneralPage(GeneralPageDriver& driver, GeneralPageContext& context, bool force);

// The address texts RENEW empties.
extern const int kGeneralPageAddressTexts[6];

// The transmit power the page starts with: a stored percentage of 1..100 is sent to the driver
// and kept; anything else (empty, not a number, out of range) is ignored and the driver's value
// is read instead, so the page never sends 0.
int StartTxPowerPercent(const char* storedText, GeneralPageDriver& driver);

// "%d %%".
std::string TxPowerPercentText(int percent);

// A text field of an IpInfoRecord entry, ending at its terminator or at the field's end.
std::string FieldText(const char* field, size_t size);
