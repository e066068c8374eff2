// The connect sequence's outside world in the library: the selected interface of the WLAN
// session, the OID channel and the notification window; and the ANSI code page.
#pragma once

#include "orvmedia/connect_flow.h"
#include "orvmedia/library_state.h"
#include "orvmedia/xml_text.h"

namespace orv {

// ANSI to UTF-16 with the system's ANSI code page.
class AnsiCodePage : public AnsiDecoder {
public:
    void AppendUtf16(std::string_view ansi, XmlText& out) const override;
};

// A NUL-terminated UTF-16 copy of an ANSI text, for the WLAN service.
XmlText WideOfAnsi(std::string_view ansi);

class WlanConnectService : public ConnectService {
public:
    explicit WlanConnectService(WlanSession& session) : session_(session) {}

    void SetDriverValue(uint32_t oid, uint32_t value) override;
    void SetAdhocChannel(uint32_t channel) override;
    void SetTxPowerLevel(uint32_t level) override;
    uint32_t SetProfile(const XmlText& document) override;
    uint32_t SetEapUserData(const XmlText& profileName, const XmlText& userData) override;
    uint32_t SetProfilePosition(const XmlText& profileName, uint32_t position) override;
    uint32_t Connect(const WlanConnectCall& call) override;
    void PostConnectFailed() override;

private:
    WlanSession& session_;
};

} // namespace orv
