// Records exchanged with the driver access library (SvlLib), the address library
// (NetAddrLib), the device-scan library (DevScanLib) and the connection-sharing library
// (SvlICS). Each layout is binding for both sides, so every size and offset is asserted.
// Portable: no Windows headers.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// ---- SvlLib -------------------------------------------------------------------------

constexpr int kSvMaxAdapters = 50;
constexpr int kSvAdapterDescriptionSize = 200;
constexpr int kSvAdapterGuidSize = 50;
constexpr int kSvAdapterDriverNameSize = 50;

// SV_GetAdapterList; the library writes exactly these 15054 bytes.
struct AdapterList {
    uint32_t AdapterNumber; // at most kSvMaxAdapters
    char AdapterDescription[kSvMaxAdapters][kSvAdapterDescriptionSize];
    uint8_t AdapterDisabled[kSvMaxAdapters]; // non-zero: removed or disabled
    char AdapterNicGuid[kSvMaxAdapters][kSvAdapterGuidSize];
    char AdapterDriverName[kSvMaxAdapters][kSvAdapterDriverNameSize];
};
static_assert(offsetof(AdapterList, AdapterNumber) == 0);
static_assert(offsetof(AdapterList, AdapterDescription) == 4);
static_assert(offsetof(AdapterList, AdapterDisabled) == 10004);
static_assert(offsetof(AdapterList, AdapterNicGuid) == 10054);
static_assert(offsetof(AdapterList, AdapterDriverName) == 12554);
static_assert(sizeof(AdapterList) == 15054);

constexpr int kSvSsidSize = 33; // 32 characters and the terminator
constexpr int kSvSurveyRatesSize = 256;
constexpr int kSvSurveyTableEntries = 100;
constexpr int kSvAutoCfgTableEntries = 128;

// Bits of SiteSurveyEntry::SecurityInfo.
constexpr uint32_t kSvSecurityWpaPresent = 0x02;
// Bits of SiteSurveyEntry::CipherBits.
constexpr uint32_t kSvCipherWep40 = 0x02;
constexpr uint32_t kSvCipherTkip = 0x04;
constexpr uint32_t kSvCipherAes = 0x10;
constexpr uint32_t kSvCipherWep104 = 0x20;
// Bits of SiteSurveyEntry::KeyMgmtBits.
constexpr uint32_t kSvKeyMgmtWpa = 0x02;
constexpr uint32_t kSvKeyMgmtWpaPsk = 0x04;
constexpr uint32_t kSvKeyMgmtWpa2 = 0x20;
constexpr uint32_t kSvKeyMgmtWpa2Psk = 0x40;
// Values of SiteSurveyEntry::Band.
enum SvBand : uint32_t {
    kSvBandB = 1,
    kSvBandG = 2,
    kSvBandA = 3,
    kSvBandN24 = 4,
    kSvBandN24Wide = 5,
    kSvBandN5 = 6,
};

// One network of SV_SiteSurveyEx / SV_SiteSurvey_WS2 / SV_AutoCfgScan (current client).
struct SiteSurveyEntry {
    uint8_t NetworkType; // 1 infrastructure, 0 ad hoc
    char Ssid[kSvSsidSize];
    uint8_t Bssid[6];
    uint8_t Signal; // percent
    uint8_t Channel;
    uint8_t Privacy; // non-zero: encrypted
    uint8_t RateCount;
    uint8_t Rates[kSvSurveyRatesSize]; // 500 kbit/s units, bit 7 = basic rate
    uint32_t SecurityInfo;
    uint32_t SecondCipher;
    uint32_t CipherBits;
    uint32_t KeyMgmtBits;
    uint32_t Band;
    uint8_t Wps; // non-zero: the network offers Wi-Fi Protected Setup
    uint8_t Reserved[3];
};
static_assert(offsetof(SiteSurveyEntry, NetworkType) == 0);
static_assert(offsetof(SiteSurveyEntry, Ssid) == 1);
static_assert(offsetof(SiteSurveyEntry, Bssid) == 34);
static_assert(offsetof(SiteSurveyEntry, Signal) == 40);
static_assert(offsetof(SiteSurveyEntry, Channel) == 41);
static_assert(offsetof(SiteSurveyEntry, Privacy) == 42);
static_assert(offsetof(SiteSurveyEntry, RateCount) == 43);
static_assert(offsetof(SiteSurveyEntry, Rates) == 44);
static_assert(offsetof(SiteSurveyEntry, SecurityInfo) == 300);
static_assert(offsetof(SiteSurveyEntry, SecondCipher) == 304);
static_assert(offsetof(SiteSurveyEntry, CipherBits) == 308);
static_assert(offsetof(SiteSurveyEntry, KeyMgmtBits) == 312);
static_assert(offsetof(SiteSurveyEntry, Band) == 316);
static_assert(offsetof(SiteSurveyEntry, Wps) == 320);
static_assert(offsetof(SiteSurveyEntry, Reserved) == 321);
static_assert(sizeof(SiteSurveyEntry) == 324);

// The classic client's survey entry: the same fields without the WPS byte and its padding.
struct SiteSurveyEntryClassic {
    uint8_t NetworkType;
    char Ssid[kSvSsidSize];
    uint8_t Bssid[6];
    uint8_t Signal;
    uint8_t Channel;
    uint8_t Privacy;
    uint8_t RateCount;
    uint8_t Rates[kSvSurveyRatesSize];
    uint32_t SecurityInfo;
    uint32_t SecondCipher;
    uint32_t CipherBits;
    uint32_t KeyMgmtBits;
    uint32_t Band;
};
static_assert(offsetof(SiteSurveyEntryClassic, NetworkType) == 0);
static_assert(offsetof(SiteSurveyEntryClassic, Ssid) == 1);
static_assert(offsetof(SiteSurveyEntryClassic, Bssid) == 34);
static_assert(offsetof(SiteSurveyEntryClassic, Signal) == 40);
static_assert(offsetof(SiteSurveyEntryClassic, Channel) == 41);
static_assert(offsetof(SiteSurveyEntryClassic, Privacy) == 42);
static_assert(offsetof(SiteSurveyEntryClassic, RateCount) == 43);
static_assert(offsetof(SiteSurveyEntryClassic, Rates) == 44);
static_assert(offsetof(SiteSurveyEntryClassic, SecurityInfo) == 300);
static_assert(offsetof(SiteSurveyEntryClassic, SecondCipher) == 304);
static_assert(offsetof(SiteSurveyEntryClassic, CipherBits) == 308);
static_assert(offsetof(SiteSurveyEntryClassic, KeyMgmtBits) == 312);
static_assert(offsetof(SiteSurveyEntryClassic, Band) == 316);
static_assert(sizeof(SiteSurveyEntryClassic) == 320);

// Values of WpsCredential::Authentication and ::Encryption.
constexpr uint32_t kWpsAuthOpen = 0x01;
constexpr uint32_t kWpsAuthWpaPsk = 0x02;
constexpr uint32_t kWpsAuthShared = 0x04;
constexpr uint32_t kWpsAuthWpa2Psk = 0x20;
constexpr uint32_t kWpsEncryptNone = 0x01;
constexpr uint32_t kWpsEncryptWep = 0x02;
constexpr uint32_t kWpsEncryptTkip = 0x04;
constexpr uint32_t kWpsEncryptAes = 0x08;

// The network credential a WPS session delivers (SV_WSC_Connect) or configures
// (SV_WPS_Registrar_APConfig).
struct WpsCredential {
    char Ssid[kSvSsidSize];
    uint8_t Reserved1[3];
    uint32_t Authentication;
    uint32_t Encryption;
    char Key[65]; // passphrase or 64 hex digits
    char WepKeyText[4][26];
    uint8_t Reserved2[3];
    uint32_t DefaultKeyIndex;
    uint32_t WepKeyLength;
};
static_assert(offsetof(WpsCredential, Ssid) == 0);
static_assert(offsetof(WpsCredential, Reserved1) == 33);
static_assert(offsetof(WpsCredential, Authentication) == 36);
static_assert(offsetof(WpsCredential, Encryption) == 40);
static_assert(offsetof(WpsCredential, Key) == 44);
static_assert(offsetof(WpsCredential, WepKeyText) == 109);
static_assert(offsetof(WpsCredential, Reserved2) == 213);
static_assert(offsetof(WpsCredential, DefaultKeyIndex) == 216);
static_assert(offsetof(WpsCredential, WepKeyLength) == 220);
static_assert(sizeof(WpsCredential) == 224);

constexpr int kWpsApTableEntries = 90;

// One access point offering WPS (SV_WPSAPSurvey). The SSID is zero-filled and has no
// terminator when it is 32 characters long.
struct WpsApEntry {
    uint8_t Bssid[6];
    char Ssid[32];
};
static_assert(offsetof(WpsApEntry, Bssid) == 0);
static_assert(offsetof(WpsApEntry, Ssid) == 6);
static_assert(sizeof(WpsApEntry) == 38);

// States SV_WSC_Connect reports while a session runs.
enum WpsSessionState : int {
    kWpsStateInitial = 0,
    kWpsStateApSurvey = 1,
    kWpsStateApSelected = 2,
    kWpsStateExchange = 10,
    kWpsStateUpnpInitFirst = 40, // 40 to 43: the registrar sets up its UPnP service
    kWpsStateUpnpInitLast = 43,
    kWpsStateWaitEnrollee = 44, // the registrar waits for the new device's messages
    kWpsStateMessageTimeout = 100,
    kWpsStateRegistrarError = 400,
    kWpsStateRegistrarTimeout = 405,
};

constexpr int kStationListBufferSize = 6416;
constexpr int kStationListMaxRecords = 64;

// One station of the access point's association table (SV_AP_GetStationList).
struct StationListEntry {
    uint8_t Valid;
    uint8_t Reserved1;
    uint8_t Mac[6];
    uint8_t Reserved2[5];
    uint8_t Associated;
    uint16_t AssociationId;
    uint64_t LastSeen; // 100 ns units, the clock of the call's current time
};
static_assert(offsetof(StationListEntry, Valid) == 0);
static_assert(offsetof(StationListEntry, Reserved1) == 1);
static_assert(offsetof(StationListEntry, Mac) == 2);
static_assert(offsetof(StationListEntry, Reserved2) == 8);
static_assert(offsetof(StationListEntry, Associated) == 13);
static_assert(offsetof(StationListEntry, AssociationId) == 14);
static_assert(offsetof(StationListEntry, LastSeen) == 16);
static_assert(sizeof(StationListEntry) == 24);
static_assert(kStationListMaxRecords * sizeof(StationListEntry) <= kStationListBufferSize);

// SV_GetStatistics: twelve counters in this order.
struct StatisticsCounters {
    uint32_t TxOK;
    uint32_t TxError;
    uint32_t TxRetry;
    uint32_t TxBeaconOK;
    uint32_t TxBeaconError;
    uint32_t RxOK;
    uint32_t RxPacketCount;
    uint32_t RxRetry;
    uint32_t RxCRCError0;
    uint32_t RxCRCError500;
    uint32_t RxCRCError1000;
    uint32_t RxICVError;
};
static_assert(offsetof(StatisticsCounters, TxOK) == 0);
static_assert(offsetof(StatisticsCounters, TxError) == 4);
static_assert(offsetof(StatisticsCounters, TxRetry) == 8);
static_assert(offsetof(StatisticsCounters, TxBeaconOK) == 12);
static_assert(offsetof(StatisticsCounters, TxBeaconError) == 16);
static_assert(offsetof(StatisticsCounters, RxOK) == 20);
static_assert(offsetof(StatisticsCounters, RxPacketCount) == 24);
static_assert(offsetof(StatisticsCounters, RxRetry) == 28);
static_assert(offsetof(StatisticsCounters, RxCRCError0) == 32);
static_assert(offsetof(StatisticsCounters, RxCRCError500) == 36);
static_assert(offsetof(StatisticsCounters, RxCRCError1000) == 40);
static_assert(offsetof(StatisticsCounters, RxICVError) == 44);
static_assert(sizeof(StatisticsCounters) == 48);

// SV_GetExtendedStatistics: byte counters in words 0 (sent) and 2 (received).
struct ExtendedStatistics {
    uint32_t TxBytes;
    uint32_t Reserved1;
    uint32_t RxBytes;
    uint32_t Reserved2;
};
static_assert(offsetof(ExtendedStatistics, TxBytes) == 0);
static_assert(offsetof(ExtendedStatistics, Reserved1) == 4);
static_assert(offsetof(ExtendedStatistics, RxBytes) == 8);
static_assert(offsetof(ExtendedStatistics, Reserved2) == 12);
static_assert(sizeof(ExtendedStatistics) == 16);

constexpr uint32_t kSvRequestReadPmk = 0x813BFE20;
constexpr uint32_t kSvRequestWritePmk = 0x813BFE1C;

// The pairwise master key cache entry of SV_CustomRequest (read, then written back).
struct PmkRequest {
    uint32_t Reserved0; // 0
    uint32_t SsidLength;
    char Ssid[32];
    uint8_t Reserved1[4];
    uint8_t Bssid[6];
    uint8_t Reserved2[2];
    uint32_t PmkLength; // 32
    uint8_t Pmk[32];
    uint8_t Reserved3[482];
    uint8_t PskKind; // classic client: 0 WPA-PSK, 1 WPA2-PSK
    uint8_t Reserved4;
};
static_assert(offsetof(PmkRequest, Reserved0) == 0);
static_assert(offsetof(PmkRequest, SsidLength) == 4);
static_assert(offsetof(PmkRequest, Ssid) == 8);
static_assert(offsetof(PmkRequest, Reserved1) == 40);
static_assert(offsetof(PmkRequest, Bssid) == 44);
static_assert(offsetof(PmkRequest, Reserved2) == 50);
static_assert(offsetof(PmkRequest, PmkLength) == 52);
static_assert(offsetof(PmkRequest, Pmk) == 56);
static_assert(offsetof(PmkRequest, Reserved3) == 88);
static_assert(offsetof(PmkRequest, PskKind) == 570);
static_assert(offsetof(PmkRequest, Reserved4) == 571);
static_assert(sizeof(PmkRequest) == 572);

constexpr uint32_t kSvOidAdHocKey = 0x0D01011D;
constexpr int kSvAdHocKeyBufferSize = 1000;
constexpr int kSvAdHocKeyRecordOffset = 8; // the buffer holds 8 zero bytes, then the record

// The ad hoc group key handed with SV_SetOID(kSvOidAdHocKey, buffer, 1000).
struct AdHocKeyRecord {
    uint32_t Length; // 71
    uint32_t KeyIndex;
    uint32_t KeyLength; // 32
    uint8_t Bssid[6];   // FF x 6
    uint8_t Reserved[14];
    uint8_t Pmk[32];
};
static_assert(offsetof(AdHocKeyRecord, Length) == 0);
static_assert(offsetof(AdHocKeyRecord, KeyIndex) == 4);
static_assert(offsetof(AdHocKeyRecord, KeyLength) == 8);
static_assert(offsetof(AdHocKeyRecord, Bssid) == 12);
static_assert(offsetof(AdHocKeyRecord, Reserved) == 18);
static_assert(offsetof(AdHocKeyRecord, Pmk) == 32);
static_assert(sizeof(AdHocKeyRecord) == 64);

// ---- NetAddrLib ---------------------------------------------------------------------

// One adapter's IP configuration.
struct IpInfoEntry {
    char IpAddressText[20]; // empty: no adapter or no address yet; "0.0.0.0": no address
    char GatewayText[20];
    char SubnetMaskText[20];
    char AdapterNameText[260]; // holds the adapter's GUID
    char DescriptionText[132];
};
static_assert(offsetof(IpInfoEntry, IpAddressText) == 0);
static_assert(offsetof(IpInfoEntry, GatewayText) == 20);
static_assert(offsetof(IpInfoEntry, SubnetMaskText) == 40);
static_assert(offsetof(IpInfoEntry, AdapterNameText) == 60);
static_assert(offsetof(IpInfoEntry, DescriptionText) == 320);
static_assert(sizeof(IpInfoEntry) == 452);

// GetIpInformation: the adapters that carry the MAC asked for (the Virtual WiFi adapter
// shares the physical one's).
struct IpInfoRecord {
    IpInfoEntry Entry[2];
};
static_assert(offsetof(IpInfoRecord, Entry) == 0);
static_assert(sizeof(IpInfoRecord) == 904);

// ---- DevScanLib ---------------------------------------------------------------------

// GetDeviceInfo: owned by the library; callers copy it and read only DeviceNicGuid.
struct DeviceInfoRecord {
    char DeviceDescription[200];
    char DeviceInstanceId[200];
    uint8_t Reserved[1784];
    char DeviceNicGuid[50];
    uint8_t Reserved2[2];
};
static_assert(offsetof(DeviceInfoRecord, DeviceDescription) == 0);
static_assert(offsetof(DeviceInfoRecord, DeviceInstanceId) == 200);
static_assert(offsetof(DeviceInfoRecord, Reserved) == 400);
static_assert(offsetof(DeviceInfoRecord, DeviceNicGuid) == 2184);
static_assert(offsetof(DeviceInfoRecord, Reserved2) == 2234);
static_assert(sizeof(DeviceInfoRecord) == 2236);

// ---- SvlLib driver debug channel ---------------------------------------------------

constexpr int kDebugArgumentSlots = 15;
constexpr int kDebugArgumentSlotSize = 16;
constexpr int kDebugReplyDataSize = 240;

// SV_DebugCmdSend: one command for the driver's debug channel; the library is given
// Length + 8 bytes of it.
struct DebugCommandBlock {
    uint32_t Kind;
    uint32_t Length; // ArgumentCount * 16 + 8
    uint32_t Code;
    uint32_t ArgumentCount;
    char Arguments[kDebugArgumentSlots][kDebugArgumentSlotSize]; // zero-terminated texts
};
static_assert(offsetof(DebugCommandBlock, Kind) == 0);
static_assert(offsetof(DebugCommandBlock, Length) == 4);
static_assert(offsetof(DebugCommandBlock, Code) == 8);
static_assert(offsetof(DebugCommandBlock, ArgumentCount) == 12);
static_assert(offsetof(DebugCommandBlock, Arguments) == 16);
static_assert(sizeof(DebugCommandBlock) == 256);

constexpr uint32_t kDebugReplyMore = 2; // any status but 0 and 1: more parts follow

// SV_DebuggCmdReturn: one part of a command's reply text.
struct DebugReplyBlock {
    uint32_t Reserved;
    uint32_t Status; // 0 or 1: the last part
    uint32_t Reserved2;
    uint32_t PartLength; // bytes of Data used; not trusted beyond the field
    char Data[kDebugReplyDataSize];
};
static_assert(offsetof(DebugReplyBlock, Status) == 4);
static_assert(offsetof(DebugReplyBlock, PartLength) == 12);
static_assert(offsetof(DebugReplyBlock, Data) == 16);
static_assert(sizeof(DebugReplyBlock) == 256);

// ---- SvlICS -------------------------------------------------------------------------

constexpr int kIcsTableEntries = 10;
constexpr uint32_t kIcsStatusConnected = 2;
constexpr uint32_t kIcsNeverCandidateBits = (1u << 20) | (1u << 21);

// One network connection listed by EnumICSConnections.
struct IcsConnectionEntry {
    char ConnectionName[128];
    char ConnectionDevice[128];
    uint32_t ConnectionCharacteristics; // 0: unusable
    uint32_t ConnectionStatus;          // kIcsStatusConnected
    uint32_t ConnectionShared;          // low byte 1: shared now; readers test the low byte only
};
static_assert(offsetof(IcsConnectionEntry, ConnectionName) == 0);
static_assert(offsetof(IcsConnectionEntry, ConnectionDevice) == 128);
static_assert(offsetof(IcsConnectionEntry, ConnectionCharacteristics) == 256);
static_assert(offsetof(IcsConnectionEntry, ConnectionStatus) == 260);
static_assert(offsetof(IcsConnectionEntry, ConnectionShared) == 264);
static_assert(sizeof(IcsConnectionEntry) == 268);

#pragma pack(pop)
