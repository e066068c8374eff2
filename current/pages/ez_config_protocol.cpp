#include "current/pages/ez_config_protocol.h"

#include <cstdio>
#include <cstring>

#include "common/secure_wipe.h"

namespace {

uint16_t ReadBe16(const uint8_t* p) {
    return uint16_t((p[0] << 8) | p[1]);
}

void AppendBe16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(uint8_t(value >> 8));
    out.push_back(uint8_t(value));
}

void AppendHeader(std::vector<uint8_t>& out, uint16_t type, const uint8_t destination[6],
                  const uint8_t source[6], uint16_t elementCount) {
    out.insert(out.end(), kEzConfigFirstMagic, kEzConfigFirstMagic + 4);
    out.insert(out.end(), kEzConfigSecondMagic, kEzConfigSecondMagic + 4);
    AppendBe16(out, type);
    out.insert(out.end(), destination, destination + 6);
    out.insert(out.end(), source, source + 6);
    AppendBe16(out, elementCount);
}

void AppendElement(std::vector<uint8_t>& out, uint16_t type, const uint8_t* value, uint16_t length) {
    AppendBe16(out, type);
    AppendBe16(out, length);
    out.insert(out.end(), value, value + length);
}

} // namespace

std::vector<uint8_t> BuildEzConfigRequest(int method, const uint8_t clientMac[6], const uint8_t apBssid[6],
                                          uint8_t parameter, const uint8_t digest[kEzConfigDigestSize]) {
    const bool withDigest = (method & 2) != 0;
    const uint8_t code = (method & 1)                        ? kEzConfigPushButton
                         : method == kEzConfigQuestionAnswer ? kEzConfigQuestionAnswer
                                                             : kEzConfigFirstQuestionAnswer;
    std::vector<uint8_t> out;
    out.reserve(kEzConfigDigestRequestSize);
    AppendHeader(out, kEzConfigRequest, apBssid, clientMac, withDigest ? 3 : 2);
    AppendElement(out, kEzConfigElementParameter, &parameter, 1);
    AppendElement(out, kEzConfigElementMethod, &code, 1);
    if (withDigest)
        AppendElement(out, kEzConfigElementDigest, digest, kEzConfigDigestSize);
    return out;
}

std::vector<uint8_t> BuildEzConfigConfirm(const uint8_t clientMac[6], const uint8_t apBssid[6]) {
    std::vector<uint8_t> out;
    AppendHeader(out, kEzConfigConfirm, apBssid, clientMac, 0);
    return out;
}

EzConfigInbound ClassifyEzConfigDatagram(const uint8_t* data, size_t length, const uint8_t ownMac[6]) {
    if (data == nullptr || length < kEzConfigHeaderSize || length > kEzConfigReceiveBufferSize)
        return EzConfigInbound::Ignored;
    const auto* header = reinterpret_cast<const EasyConfigHeader*>(data);
    if (std::memcmp(header->FirstMagic, kEzConfigFirstMagic, 4) != 0 ||
        std::memcmp(header->SecondMagic, kEzConfigSecondMagic, 4) != 0 ||
        std::memcmp(header->SourceMac, ownMac, 6) == 0)
        return EzConfigInbound::Ignored;
    switch (ReadBe16(header->MessageType)) {
    case kEzConfigReply:
        return EzConfigInbound::Reply;
    case kEzConfigResultNotice:
        return EzConfigInbound::ResultNotice;
    default:
        return EzConfigInbound::Ignored;
    }
}

const uint8_t* FindEasyConfigElement(const uint8_t* elements, int type, int total) {
    if (elements == nullptr)
        return nullptr;
    long offset = 0;
    while (offset + 5 <= total) {
        const uint8_t* element = elements + offset;
        const long length = ReadBe16(element + 2);
        if (ReadBe16(element) == type && offset + 4 + length <= total)
            return element;
        offset += 4 + length;
    }
    return nullptr;
}

uint16_t EzConfigElementLength(const uint8_t* element) {
    return ReadBe16(element + 2);
}

const uint8_t* EzConfigSourceMac(const uint8_t* data) {
    return reinterpret_cast<const EasyConfigHeader*>(data)->SourceMac;
}

EzConfigResult ParseEzConfigResult(const uint8_t* data, size_t length) {
    EzConfigResult result;
    const uint8_t* elements = data + kEzConfigHeaderSize;
    const int total = int(length - kEzConfigHeaderSize);
    const uint8_t* status = FindEasyConfigElement(elements, kEzConfigElementStatus, total);
    if (status == nullptr || EzConfigElementLength(status) < 1) {
        result.code = kEzConfigStatusNoMandatoryElement;
        return result;
    }
    result.code = status[4];
    if (result.code != kEzConfigStatusSuccess)
        return result;
    struct Wanted {
        int type;
        uint16_t size;
        uint8_t* into;
    };
    const Wanted wanted[] = {
        {kEzConfigElementSsid, kEzConfigSsidElementSize, reinterpret_cast<uint8_t*>(result.ssid)},
        {kEzConfigElementParameter, 1, &result.parameter},
        {kEzConfigElementKey, kEzConfigKeySize, result.key},
    };
    for (const Wanted& w : wanted) {
        const uint8_t* element = FindEasyConfigElement(elements, w.type, total);
        const int code = element == nullptr                         ? kEzConfigStatusNoMandatoryElement
                         : EzConfigElementLength(element) != w.size ? kEzConfigStatusInvalidLength
                                                                    : kEzConfigStatusSuccess;
        if (code != kEzConfigStatusSuccess) {
            WipeSecretBytes(&result, sizeof result);
            result.code = code;
            return result;
        }
        std::memcpy(w.into, element + 4, w.size);
    }
    result.ssid[kEzConfigSsidElementSize - 1] = '\0';
    // An SSID element that holds no name names no network: it counts as missing.
    if (result.ssid[0] == '\0') {
        WipeSecretBytes(&result, sizeof result);
        result.code = kEzConfigStatusNoMandatoryElement;
    }
    return result;
}

std::string EzConfigResultText(int code) {
    static const char* const kTexts[] = {
        "Successful. Please wait a moment to connect to AP.\n",
        "AutoConfig button of AP is not pressed.\n",
        "No digest.\n",
        "The AP has already been configured in Question-Answer method.\n",
        "The AP has not yet been configured in Question-Answer method.\n",
        "The questions and answers are not matched to those of AP.\n",
        nullptr,
        "Invalid element length.\n",
        "Invalid element value.\n",
        "No mandatory element.\n",
        "AP does not support the request.\n",
        "Time out.\n",
    };
    if (code >= 0 && code < int(sizeof kTexts / sizeof kTexts[0]) && kTexts[code] != nullptr)
        return kTexts[code];
    char text[64];
    std::snprintf(text, sizeof text, "Unknown error: 0x%X (%d).\n", unsigned(code), code);
    return text;
}
