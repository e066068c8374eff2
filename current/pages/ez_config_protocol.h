// The EasyConfig datagrams: a 24-byte header and type-length-value elements, every integer
// big-endian. Readers take the bytes exactly as they came off the network and check every
// length before they read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr uint16_t kEzConfigPort = 21213;
// The largest datagram read; longer ones are dropped.
constexpr size_t kEzConfigReceiveBufferSize = 1560;

constexpr uint8_t kEzConfigFirstMagic[4] = {0xA1, 0xB2, 0xC3, 0xD4};
constexpr uint8_t kEzConfigSecondMagic[4] = {0xF9, 0xE8, 0xD7, 0xC6};

enum EzConfigMessageType : uint16_t {
    kEzConfigRequest = 0x0101,
    kEzConfigReply = 0x8101,
    kEzConfigResultNotice = 0x0102,
    kEzConfigConfirm = 0x8102,
};

enum EzConfigElementType : uint16_t {
    kEzConfigElementStatus = 1,
    kEzConfigElementSsid = 2,
    kEzConfigElementParameter = 3,
    kEzConfigElementKey = 4,
    kEzConfigElementMethod = 5,
    kEzConfigElementDigest = 6,
};

constexpr uint16_t kEzConfigSsidElementSize = 33; // 32 characters and the terminator
constexpr uint16_t kEzConfigKeySize = 32;
constexpr uint16_t kEzConfigDigestSize = 16;
constexpr uint8_t kEzConfigParameterByte = 32;

// Methods as the client holds them; the request carries 1, 2 or 6.
enum EzConfigMethod : int {
    kEzConfigPushButton = 1,
    kEzConfigFirstQuestionAnswer = 2,
    kEzConfigQuestionAnswer = 6,
};

struct EasyConfigHeader {
    uint8_t FirstMagic[4];
    uint8_t SecondMagic[4];
    uint8_t MessageType[2];
    uint8_t DestinationMac[6];
    uint8_t SourceMac[6];
    uint8_t ElementCount[2];
};
static_assert(offsetof(EasyConfigHeader, FirstMagic) == 0);
static_assert(offsetof(EasyConfigHeader, SecondMagic) == 4);
static_assert(offsetof(EasyConfigHeader, MessageType) == 8);
static_assert(offsetof(EasyConfigHeader, DestinationMac) == 10);
static_assert(offsetof(EasyConfigHeader, SourceMac) == 16);
static_assert(offsetof(EasyConfigHeader, ElementCount) == 22);
static_assert(sizeof(EasyConfigHeader) == 24);

constexpr size_t kEzConfigHeaderSize = sizeof(EasyConfigHeader);
constexpr size_t kEzConfigPushButtonRequestSize = 34;
constexpr size_t kEzConfigDigestRequestSize = 54;

// The request: element 3 (parameter byte), element 5 (method code) and, when the method's bit
// 1 is set, element 6 (digest). Code 1 when bit 0 of the method is set, 6 for method 6, else 2.
std::vector<uint8_t> BuildEzConfigRequest(int method, const uint8_t clientMac[6], const uint8_t apBssid[6],
                                          uint8_t parameter, const uint8_t digest[kEzConfigDigestSize]);
// The 24-byte confirm of a result notice.
std::vector<uint8_t> BuildEzConfigConfirm(const uint8_t clientMac[6], const uint8_t apBssid[6]);

// What a received datagram means to the client.
enum class EzConfigInbound {
    Ignored,
    Reply,        // raises the reply event
    ResultNotice, // raises the result event
};
// Drops datagrams shorter than the header, longer than the receive buffer, with a wrong magic
// or sent from `ownMac` (the client's own broadcasts come back on the port).
EzConfigInbound ClassifyEzConfigDatagram(const uint8_t* data, size_t length, const uint8_t ownMac[6]);

// The element of `type` among the `total` bytes of elements that follow the header, or null.
// The walk stops once fewer than five bytes remain; an element is found only when it lies
// wholly inside.
const uint8_t* FindEasyConfigElement(const uint8_t* elements, int type, int total);
// The value length of a found element.
uint16_t EzConfigElementLength(const uint8_t* element);

// The settings a result notice hands out. `code` is what the client reports: the status of
// element 1, or 9 (no mandatory element) and 7 (invalid element length) when a successful
// notice lacks the SSID, parameter byte or key or carries one of the wrong size; only code 0
// fills the other fields.
struct EzConfigResult {
    int code = 0;
    char ssid[kEzConfigSsidElementSize] = {};
    uint8_t parameter = 0;
    uint8_t key[kEzConfigKeySize] = {};
};
constexpr int kEzConfigStatusSuccess = 0;
constexpr int kEzConfigStatusInvalidLength = 7;
constexpr int kEzConfigStatusNoMandatoryElement = 9;
constexpr int kEzConfigStatusTimeout = 11;
// Reads a datagram already classified as a result notice (at least the header). The SSID is
// always terminated within its 33 bytes; a success whose SSID is empty gives code 9, as a
// missing element does.
EzConfigResult ParseEzConfigResult(const uint8_t* data, size_t length);

// The source MAC of a classified datagram (at least the header).
const uint8_t* EzConfigSourceMac(const uint8_t* data);

// The text shown for a result code; codes without their own text give "Unknown error: 0x%X
// (%d).\n" with the code twice.
std::string EzConfigResultText(int code);
