// CEzConfigWizard: the EasyConfig wizard, a property sheet in wizard mode whose pages share the
// method, the configuration SSID, the chosen access point and the question page's digest. The
// push-button method shows the access-point choice and the progress page; the question-answer
// methods put the question page first. The sheet owns the pages it creates.
#pragma once

#include <memory>
#include <vector>

#include "current/pages/ez_config_protocol.h"
#include "platform/mfc/property_sheet.h"

class CEzConfigWizardProgress;

class CEzConfigWizard : public CPropertySheet {
public:
    CEzConfigWizard(int method, LPCSTR title);
    ~CEzConfigWizard() override;

    // While it runs, the program's close ends it (CancelOpenEzConfigWizard) and is held until the
    // caller is done with its windows.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    // Leaves a configuration network and links the default profile again, then destroys the
    // sheet and its pages.
    BOOL DestroyWindow() override;
    afx_msg void OnBack();
    afx_msg void OnNext();

    int m_method = 0;
    CString m_configSsid;
    BYTE m_bssid[6] = {};
    BYTE m_channel = 0;
    BYTE m_digest[kEzConfigDigestSize] = {};

    // The program closes: the wizard ends without linking anything.
    void Abort();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void AddMethodPages(int method);
    void PostButtons(DWORD flags) { PostMessage(PSM_SETWIZBUTTONS, 0, flags); }

    std::vector<std::unique_ptr<CPropertyPage>> m_ownPages;
    CEzConfigWizardProgress* m_progress = nullptr;
    bool m_aborted = false;
};

// Ends the open EasyConfig wizard, if any, for the program's close.
void CancelOpenEzConfigWizard();
// The configuration SSID of a string resource (134 to 136), in upper case.
CString EzConfigSsidResource(UINT id);
