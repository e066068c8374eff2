// CNetworkProperty: the editor of one profile record. It runs in two forms on template 138:
// embedded as the station view's "NetworkProperty" tab, whose OK hands the record to the
// profile page, and modal, whose OK writes the record back to the caller and ends with IDOK.
// The skinned security wizard writes its controls and calls its handlers directly, so every
// handler reads the controls as they stand. The rules live in NetworkPropertyModel; each
// handler copies the controls in, runs the rule and copies the result back.
#pragma once

#include "current/pages/hex_edit.h"
#include "current/pages/network_property_model.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"

#include <memory>

class CNetworkProperty : public CPropertyViewPage, private EditorEnvironment {
    DECLARE_DYNCREATE(CNetworkProperty)
public:
    // The page form (the station view's tab).
    CNetworkProperty();
    // The modal form: DoModal shows `record` and returns IDOK only after the checks passed,
    // with the edited record written back into it.
    CNetworkProperty(ProfileRecord* record, BOOL apProfile, BOOL nameEditable, BOOL ssidEditable,
                     CWnd* parent);
    ~CNetworkProperty() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // OK with a result: true when the checks passed and the record was stored (handed to the
    // profile page, which now holds a profile of its name; the modal form: written back), false
    // when a check or the profile page refused it and nothing changed.
    bool StoreProfile();
    void OnCancel() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    void ResetToNewProfile();
    void LoadProfile(const ProfileRecord* record, BOOL apProfile, BOOL nameEditable, BOOL ssidEditable);
    void OnKeyIndexSelChange();

    void OnAdHoc();
    void OnAuthenticationSelChange();
    void OnEncryptionSelChange();
    void OnEapTypeSelChange();
    void OnTunnelSelChange();
    void OnCertificateSelChange();
    void OnUseCertificate();
    void FillCertificateList();
    void OnAsciiKey();
    void OnPassphraseKey();
    void OnKeyChange();
    void OnKeyLengthSelChange();
    void OnAsteriskKey();
    void OnAutoChannel();
    void OnPassphraseSetFocus();

    // The record the handlers and OK write.
    const ProfileRecord& GetRecord() const { return m_model->Record(); }
    bool IsModal() const { return m_callerRecord != nullptr; }
    // The result of the last WEP key check.
    bool m_keyCheckPassed = false;

    CHexEdit m_keyEdit;
    CHexEdit m_keyConfirmEdit;

    // Where the certificate names come from: the WLAN service library's list export (null:
    // no library, no certificates).
    using CertificateListFunction = int (*)(char* slots);
    static void SetCertificateListFunction(CertificateListFunction function);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // EditorEnvironment.
    bool ApMode() override;
    int ChipCode() override;
    int OsCode() override;
    int CurrentChannel() override;
    bool AutoChannel() override;
    bool AsteriskOffered() override;
    void Passphrase64(const std::string& passphrase, uint8_t keys[4][16]) override;
    void Passphrase128(const std::string& passphrase, uint8_t key[13]) override;
    std::vector<std::string> CertificateNames() override;
    std::string Text(const char* section, const char* key, const char* fallback) override;
    void ShowBox(const EditorBox& box) override;

    EditorEnvironment& Environment() { return *this; }
    // Runs one rule between reading and writing the controls (nothing while they are written).
    template <typename Rule> void Run(Rule rule);
    void ReadControls();
    void WriteControls();
    void ApplyMask();
    LRESULT ItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SetCaptions();
    bool HandOver();

    std::unique_ptr<NetworkPropertyModel> m_model;
    ProfileRecord* m_callerRecord = nullptr;
    bool m_callerApProfile = false;
    bool m_callerNameEditable = true;
    bool m_callerSsidEditable = true;
    bool m_writing = false;
    bool m_initialized = false;
    bool m_tabActive = false;
};

// Ends the open modal editor (g_propertyEditor) through its OnCancel, when there is one: the
// frame's close, hiding, suspend and the adapter's removal call it.
void CancelOpenPropertyEditor();
