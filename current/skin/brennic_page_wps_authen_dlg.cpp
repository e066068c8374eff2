/*
 * Styles the controls of its dialog once, when the window is created, and reads nothing back from
 * them. Texts, label backgrounds and combo boxes are each set up from a table whose order matches
 * the member array.
 */
#include "current/skin/brennic_page_wps_authen_dlg.h"

#include "current/skin/skin_page_styles.h"

#include "brennicimg/brennic_ids.h"

namespace {

// The texts over the picture first, then the labels that paint a background of their own.
const SkinTextBinding kAuthenTexts[] = {
    {IDC_WPSPROF_TITLE, &kSkinTitleStyle, kNoSkinSlot},
    {IDC_WPSPROF_LABEL_SSID, &kSkinLabelStyle, kNoSkinSlot},
    {IDC_WPSPROF_LABEL_SECURITY, &kSkinLabelStyle, kNoSkinSlot},
    {IDC_WPSPROF_LABEL_ENCRYPTION, &kSkinLabelStyle, kNoSkinSlot},
    {IDC_WPSPROF_LABEL_PSK, &kSkinLabelStyle, kNoSkinSlot},
    {IDC_WPSPROF_LABEL_KEY, &kSkinLabelStyle, kNoSkinSlot},
};
// An index into kAuthenTexts and so into m_texts: entries 3 to 5 get kLabelBackground, entries 0
// to 2 do not. A text added to the table has to go on the proper side of it.
constexpr int kFirstOpaqueText = 3;
constexpr COLORREF kLabelBackground = RGB(0xFD, 0xFD, 0xFD);

const int kComboIds[] = {IDC_WPSPROF_SECURITY, IDC_WPSPROF_ENCRYPTION, IDC_WPSPROF_KEY_INDEX};

} // namespace

IMPLEMENT_DYNCREATE(CBrennicPageWpsAuthenDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageWpsAuthenDlg, CSkinPageDialog)
ON_BN_CLICKED(IDC_WPSPROF_BACK, EmptyHandler)
ON_BN_CLICKED(IDC_WPSPROF_NEXT, EmptyHandler)
ON_BN_CLICKED(IDC_WPSPROF_EXIT, EmptyHandler)
END_MESSAGE_MAP()

CBrennicPageWpsAuthenDlg::CBrennicPageWpsAuthenDlg() : CSkinPageDialog(IDD_SKIN_WPS_PROFILE) {}

BOOL CBrennicPageWpsAuthenDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    static_assert(sizeof kAuthenTexts / sizeof kAuthenTexts[0] == kTextCount);
    BindSkinTexts(*this, m_texts, kAuthenTexts, kTextCount);
    for (int i = kFirstOpaqueText; i < kTextCount; ++i)
        if (m_texts[i].m_hWnd)
            m_texts[i].SetBackgroundColor(kLabelBackground);
    // Shown explicitly, whatever visibility the template gives it.
    if (CWnd* encryption = GetDlgItem(IDC_WPSPROF_LABEL_ENCRYPTION))
        encryption->ShowWindow(SW_SHOW);
    static_assert(sizeof kComboIds / sizeof kComboIds[0] == kComboCount);
    for (int i = 0; i < kComboCount; ++i)
        m_combos[i].SubclassDlgItem(kComboIds[i], this);
    return TRUE;
}

// Being mapped, it makes a click count as handled, so MFC does not route the command any further.
void CBrennicPageWpsAuthenDlg::EmptyHandler() {}
