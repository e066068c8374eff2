// What the skinned 802.1X pages share over the station view's network-properties page: its
// lists reached by id, the encryption list of the chosen security type, the copy of its
// certificate list, and the check warnings.
#pragma once

#include "platform/mfc/combo_box.h"
#include "platform/mfc/cstring.h"

class CNetworkProperty;

// The station view's network-properties page while its window exists, else null.
CNetworkProperty* Dot1xNetworkProperty();

// One list of the network-properties page as a combo box, for as long as this object lives
// (invalid when the page or the list has no window).
class NetworkPropertyList {
public:
    explicit NetworkPropertyList(int controlId);
    ~NetworkPropertyList();
    NetworkPropertyList(const NetworkPropertyList&) = delete;
    NetworkPropertyList& operator=(const NetworkPropertyList&) = delete;

    bool IsValid() const { return m_list.m_hWnd != nullptr; }
    CComboBox& List() { return m_list; }
    int Selection() const { return IsValid() ? m_list.GetCurSel() : CB_ERR; }
    CString SelectedText() const;

private:
    CComboBox m_list;
};

// The text of a control of the network-properties page (empty without the page).
CString NetworkPropertyText(int controlId);

// Fills a page's encryption list for the type selected on the security type page (802.1X: WEP;
// WPA and WPA2: TKIP and AES) and selects the index selected in the network-properties
// encryption list.
void FillDot1xEncryptionList(CComboBox& list);

// Empties a page's certificate list, copies every entry of the network-properties certificate
// list in order and selects the entry selected there.
void CopyCertificateList(CComboBox& list);

// Selects the entry of a network-properties list by its text (no handler runs).
void SelectNetworkPropertyEntry(int controlId, const char* entry);

// The EAP type list switching between the TLS and PEAP pages: the network-properties EAP type
// takes the entry, its handler runs, and the other page replaces the visible one without a
// push, so that Back there returns to the page before.
void SwitchDot1xPageInPlace(const char* eapEntry, CWnd* page);

// Next's write-back: the encryption index with its handler; the certificate index with its
// handler when it differs from the network-properties selection.
void WriteBackEncryption(int index);
void WriteBackCertificate(int index);

// Shows the warning of a failed check, given by its language key.
void ShowDot1xWarning(const char* key);
