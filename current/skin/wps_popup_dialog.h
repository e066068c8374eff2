// CWpsPopupDialog: what the Adapter page's three Wi-Fi Protected Setup dialogs share. Each is a
// skinned popup on the dialog picture stretched over its client area, dragged by any point and
// centred over the skinned main window; its texts are in the skinned pages' fonts, its Start
// and small close buttons are picture buttons. Start fills the WPS progress page's fields and
// ends the dialog with kWpsDialogStarted; the close button ends it with kWpsDialogClosed.
#pragma once

#include "current/skin/float_button.h"
#include "current/skin/skin_page_styles.h"
#include "current/skin/skin_popup_dialog.h"
#include "current/skin/transparent_static.h"

class CBrennicPageWpsLinkStatusDlg;

constexpr int kWpsDialogStarted = 0;
constexpr int kWpsDialogClosed = -1;

// The sessions the dialogs ask the progress page for (its m_method).
constexpr int kWpsPageMethodPushButton = 0;
constexpr int kWpsPageMethodPin = 2;

class CWpsPopupDialog : public CSkinPopupDialog {
public:
    CWpsPopupDialog(UINT nIDTemplate, CWnd* pParent);

protected:
    // The skinned look of the dialog: call from OnInitDialog with the dialog's text statics
    // (their template texts stay) and its two buttons.
    template <int Count> void InitSkin(const SkinTextBinding (&texts)[Count], int startId, int closeId) {
        static_assert(Count <= kMaxTexts);
        InitSkin(texts, Count, startId, closeId);
    }
    // The page the session runs in, while the skinned main window has it; else null.
    static CBrennicPageWpsLinkStatusDlg* ProgressPage();
    // Asks the progress page for a PIN session with the PIN (eight digits and terminator).
    static void AskForPinSession(const char* pin, bool accessPointPin, bool withAccessPoint);

    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kMaxTexts = 3; // title, help, a label

    void InitSkin(const SkinTextBinding* texts, int textCount, int startId, int closeId);

    CTransparentStatic m_texts[kMaxTexts];
    CFloatButton m_btnStart;
    CFloatButton m_btnClose;
};
