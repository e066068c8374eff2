// The Status tab's rows: which rows the mask shows, their names, and the values a refresh
// writes from the driver's answers. The driver is reached through StatusDriver.
#pragma once

#include "common/profile_record.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int kStatusRowCount = 16;
constexpr int kStatusBlankRow = 9;
constexpr int kStatusRowHidden = -1;

struct StatusRowSpec {
    const char* key; // String.ini [WLanStatusPage]; null for the blank row
    const char* defaultName;
};
extern const StatusRowSpec kStatusRows[kStatusRowCount];

// The value texts, read once from [WLanStatusPage].
enum StatusText {
    kStatusYes,
    kStatusNo,
    kStatusWep,
    kStatusTkip,
    kStatusAes,
    kStatusDisabled,
    kStatusOpen,
    kStatusShared,
    kStatusAutoSwitch,
    kStatusRadioSwitchingOff,
    kStatusRadioOff,
    kStatusWepKeyMismatched,
    kStatusCheckingStatus,
    kStatusAssociated,
    kStatusAdHocMode,
    kStatusAdHocNoLink,
    kStatusNotAssociated,
    kStatusIbss,
    kStatusInfrastructure,
    kStatusNone,
    kStatusMax,
    kStatusMin,
    kStatusTextCount
};
struct StatusTextSpec {
    const char* key;
    const char* defaultText;
};
extern const StatusTextSpec kStatusTextSpecs[kStatusTextCount];
using StatusTexts = std::array<std::string, kStatusTextCount>;
StatusTexts DefaultStatusTexts();

// The row mask is string resource 130 read with "%8X"; text that is not hex shows no row.
uint32_t ParseStatusRowMask(const char* text);
// List index of each row under the mask (bit i shows row i), kStatusRowHidden when not shown.
std::array<int, kStatusRowCount> StatusRowIndexes(uint32_t mask);
// Column 1 of a row: "=" when it has a name.
const char* StatusEqualsText(const std::string& name);

// "%d:%2d:%2d" of hours, minutes and seconds of tenths of a second, blanks made '0'.
std::string FormatUpTime(unsigned tenths);

// The driver's answers a refresh reads, one method per driver library call.
class StatusDriver {
public:
    virtual ~StatusDriver() = default;
    virtual bool MediaConnected() = 0;
    virtual void DriverInfo(std::string& text, int& upTimeTenths) = 0;
    virtual int ShortRadioHeader() = 0;
    virtual void SecurityInfo(int& cipher, int& authentication) = 0;
    virtual void ChannelInfo(int& plan, int& channel) = 0;
    virtual std::string MacAddressText() = 0;
    virtual int DynamicRate() = 0;
    virtual int RxRate() = 0;
    virtual void LinkInfo(int& state, int& type, std::string& ssid, uint8_t bssid[6]) = 0;
    virtual int PowerMode() = 0;
};

// What the refresh needs besides the driver.
struct StatusContext {
    bool linkStateBusy = false;
    bool hwRadioOff = false;
    bool swRadioOff = false;
    bool wepKeyMismatch = false;
    int chipCode = 0;
    const ProfileRecord* profiles = nullptr; // the profile page's table
    int profileCount = 0;
};

// The values of rows 1..15 (row 0, the manufacturer, and the blank row 9 are not touched).
void UpdateStatusValues(StatusDriver& driver, const StatusContext& context, const StatusTexts& texts,
                        std::array<std::string, kStatusRowCount>& values);
