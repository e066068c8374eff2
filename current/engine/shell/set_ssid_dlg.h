// CSetSSIDdig: the "Setting SSID" dialog (197): a new network name for the access-point mode
// profile, linked at once.
#pragma once

#include "platform/mfc/basic_controls.h"
#include "platform/mfc/dialog.h"

class CSetSSIDdig : public CDialog {
public:
    explicit CSetSSIDdig(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    CEdit m_ssidEdit;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

constexpr int kSetSsidMaxLength = 32;
constexpr int kSetSsidMinLength = 2;
constexpr char kInputSsidTitle[] = "Input SSID";
