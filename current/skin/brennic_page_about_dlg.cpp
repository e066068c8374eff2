/*
 * Fills the skinned About box when it opens and closes it from its button. The table's row order
 * ties each control to its place in m_texts: the first five rows name a language slot, and the
 * last two are filled afterwards with the driver's and the utility's version. The resource module
 * must already be the skin library when the dialog runs, since the button's pictures are loaded
 * from it.
 */
#include "current/skin/brennic_page_about_dlg.h"

#include "current/skin/skin_page_styles.h"
#include "platform/mfc/win_app.h"
#include "svllib/svllib.h"

#include "brennicimg/brennic_ids.h"

#include <cstring>

namespace {

constexpr SkinTextStyle kProductStyle = {"Arial", -15, 1000, kSkinTextGrey};
constexpr SkinTextStyle kVersionStyle = {"Tahoma", -11, 600, RGB(0, 61, 173)};

const SkinTextBinding kAboutTexts[] = {
    {IDC_ABOUT_PRODUCT, &kProductStyle, 127},
    {IDC_ABOUT_LINE1, &kSkinLabelStyle, 125},
    {IDC_ABOUT_LINE2, &kSkinLabelStyle, 126},
    {IDC_ABOUT_LABEL_DRIVER, &kSkinLabelStyle, 123},
    {IDC_ABOUT_LABEL_UTILITY, &kSkinLabelStyle, 124},
    {IDC_ABOUT_DRIVER_VERSION, &kVersionStyle, kNoSkinSlot},
    {IDC_ABOUT_UTILITY_VERSION, &kVersionStyle, kNoSkinSlot},
};
// These two index m_texts and must follow the row order of kAboutTexts: the driver version is the
// sixth row, hence 5, and the utility version the seventh, hence 6.
constexpr int kDriverVersionText = 5;
constexpr int kUtilityVersionText = 6;

} // namespace

BEGIN_MESSAGE_MAP(CBrennicPageAboutDlg, CSkinPopupDialog)
ON_BN_CLICKED(IDC_ABOUT_CLOSE, OnCloseButton)
END_MESSAGE_MAP()

CBrennicPageAboutDlg::CBrennicPageAboutDlg(CWnd* pParent)
    : CSkinPopupDialog(IDD_SKIN_ABOUT, pParent, IDB_SKIN_ABOUT_BACK, BackgroundFit::Unscaled) {}

BOOL CBrennicPageAboutDlg::OnInitDialog() {
    CSkinPopupDialog::OnInitDialog();
    CenterOverSkinnedWindow();
    LoadBackground();
    static_assert(sizeof kAboutTexts / sizeof kAboutTexts[0] == kTextCount);
    BindSkinTexts(*this, m_texts, kAboutTexts, kTextCount);
    if (m_btnClose.SubclassDlgItem(IDC_ABOUT_CLOSE, this)) {
        m_btnClose.SetBitmaps(IDB_SKIN_CLOSE_HOVER, IDB_SKIN_CLOSE, AfxGetResourceHandle(), 0);
        m_btnClose.SetOptions(TRUE, TRUE, 0);
    }

    // The driver library fills at most its contract's buffer; the text is ended here whatever
    // it wrote.
    char driverInfo[kSvDriverInfoTextSize] = {};
    // The call needs a place for this value; the box does not show it.
    int upTime = 0;
    SV_GetStatusDriverInfo(driverInfo, &upTime);
    // Ends the text at the last byte of the buffer, so that SetText cannot read beyond it.
    driverInfo[kSvDriverInfoTextSize - 1] = '\0';
    m_texts[kDriverVersionText].SetText(driverInfo);
    m_texts[kUtilityVersionText].SetText(kUtilityVersion);

    CenterOverSkinnedWindow();
    return TRUE;
}

void CBrennicPageAboutDlg::OnCloseButton() {
    EndDialog(IDCANCEL);
}
