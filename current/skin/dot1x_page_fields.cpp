/*
 * Lets the skinned 802.1X pages use the station view's network-properties page as their data
 * store. Lists are filled by reading its controls, and choices go back by setting its selections
 * and calling its handlers directly. Access starts from Dot1xNetworkProperty, so without that
 * page's window reads give empty results and writes do nothing.
 */
#include "current/skin/dot1x_page_fields.h"

#include "current/pages/network_property.h"
#include "current/pages/wlan_set_view.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/dot1x_page_rules.h"
#include "current/skin/security_names.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/skin_window_helpers.h"
#include "current/skin/skin_warning.h"
#include "current/skin/tab_serial_dialog.h"

#include "brennicimg/brennic_ids.h"

CNetworkProperty* Dot1xNetworkProperty() {
    if (!g_pStationSetView)
        return nullptr;
    CNetworkProperty& page = g_pStationSetView->m_networkProperty;
    return page.m_hWnd ? &page : nullptr;
}

NetworkPropertyList::NetworkPropertyList(int controlId) {
    if (CNetworkProperty* page = Dot1xNetworkProperty())
        if (HWND list = ::GetDlgItem(page->m_hWnd, controlId))
            m_list.Attach(list);
}

// The list window belongs to the properties page and is only borrowed. Detach releases the handle
// before m_list is destroyed, so that its destructor does not act on that window.
NetworkPropertyList::~NetworkPropertyList() {
    m_list.Detach();
}

CString NetworkPropertyList::SelectedText() const {
    CString text;
    const int selection = Selection();
    // Without a valid list or a selection this is CB_ERR, which is negative, and the text stays
    // empty.
    if (selection >= 0)
        m_list.GetLBText(selection, text);
    return text;
}

CString NetworkPropertyText(int controlId) {
    CString text;
    if (CNetworkProperty* page = Dot1xNetworkProperty())
        page->GetDlgItemText(controlId, text);
    return text;
}

namespace {

// The type the security type page shows selected (empty while that page has no list).
std::string ChosenSecurityTypeText() {
    if (!g_pMainUIDlg || !g_pMainUIDlg->m_pSecurityTypePage || !g_pMainUIDlg->m_pSecurityTypePage->m_hWnd)
        return {};
    CString text;
    g_pMainUIDlg->m_pSecurityTypePage->GetDlgItemText(IDC_SECTYPE_LIST, text);
    return text.GetString();
}

} // namespace

void FillDot1xEncryptionList(CComboBox& list) {
    list.ResetContent();
    for (int entry : Dot1xEncryptionListOfText(*g_pSecurityNames, ChosenSecurityTypeText()))
        list.AddString((*g_pSecurityNames)[entry].c_str());
    // The index is carried over, not the text, so both lists must hold their entries in the same
    // order. For WPA, index 0 stands for TKIP and 1 for AES, as added above.
    list.SetCurSel(NetworkPropertyList(IDC_NP_ENCRYPTION).Selection());
}

void CopyCertificateList(CComboBox& list) {
    list.ResetContent();
    NetworkPropertyList certificates(IDC_NP_CERTIFICATE);
    // The page's list was emptied before this test, so without a source it shows no stale
    // certificates.
    if (!certificates.IsValid())
        return;
    const int count = certificates.List().GetCount();
    for (int i = 0; i < count; ++i) {
        CString entry;
        certificates.List().GetLBText(i, entry);
        list.AddString(entry);
    }
    list.SetCurSel(certificates.Selection());
}

void SelectNetworkPropertyEntry(int controlId, const char* entry) {
    NetworkPropertyList list(controlId);
    if (list.IsValid())
        SelectComboEntryByText(list.List(), entry);
}

void SwitchDot1xPageInPlace(const char* eapEntry, CWnd* page) {
    CNetworkProperty* editor = Dot1xNetworkProperty();
    if (!editor)
        return;
    SelectNetworkPropertyEntry(IDC_NP_EAP_TYPE, eapEntry);
    // Selecting an entry from code sends no change notification, so the handler has to be called
    // here, after the new entry is in place.
    editor->OnEapTypeSelChange();
    if (g_pTabSerialDialog)
        g_pTabSerialDialog->ShowPage(page);
}

void WriteBackEncryption(int index) {
    CNetworkProperty* editor = Dot1xNetworkProperty();
    NetworkPropertyList encryptions(IDC_NP_ENCRYPTION);
    if (!editor || !encryptions.IsValid())
        return;
    // The selection comes first because the handler is to see the new entry. It runs even when the
    // index is unchanged, unlike the certificate's.
    encryptions.List().SetCurSel(index);
    editor->OnEncryptionSelChange();
}

void WriteBackCertificate(int index) {
    CNetworkProperty* editor = Dot1xNetworkProperty();
    NetworkPropertyList certificates(IDC_NP_CERTIFICATE);
    // An unchanged certificate returns here, so its change handler does not run for nothing.
    if (!editor || !certificates.IsValid() || index == certificates.Selection())
        return;
    certificates.List().SetCurSel(index);
    editor->OnCertificateSelChange();
}

void ShowDot1xWarning(const char* key) {
    ShowSkinWarning(CString(g_SkinLanguageTable.TextOfKey(key).c_str()));
}
