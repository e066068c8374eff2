// CBrennicPageDatarateDlg: the skinned trend chart the Link Info page's "Trend Chart" runs
// modally. Once a second it measures the octets the adapter's interface sent and received,
// shows both rates in kbit/s and feeds them into two scrolling graphs of six decades. It has no
// caption: it is drawn from its background picture and dragged by any point; only its close
// button ends it.
#pragma once

#include "current/skin/float_button.h"
#include "current/skin/interface_table.h"
#include "current/skin/picture_static.h"
#include "current/skin/skin_popup_dialog.h"
#include "current/skin/transparent_edit.h"
#include "current/skin/transparent_static.h"

#include <cstdint>

class CBrennicPageDatarateDlg : public CSkinPopupDialog {
public:
    static constexpr UINT_PTR kTickTimerId = 0;
    static constexpr UINT kTickPeriodMs = 1000;

    // mac: the adapter's address, which names its row of the interface table.
    CBrennicPageDatarateDlg(const uint8_t mac[6], CWnd* pParent);
    BOOL OnInitDialog() override;

    afx_msg void OnTimer(UINT_PTR nIDEvent);

    CString TransmitText() const;
    CString ReceiveText() const;
    CPictureStatic m_stTransmitGraph;
    CPictureStatic m_stReceiveGraph;

protected:
    afx_msg void OnCloseButton();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTextCount = 11; // title, labels, units, scale marks

    void ShowRates(const OctetDeltas& octets);

    AdapterOctetReader m_octets;
    CTransparentStatic m_texts[kTextCount];
    CTransparentEdit m_edTransmit;
    CTransparentEdit m_edReceive;
    CFloatButton m_btnClose;
};
