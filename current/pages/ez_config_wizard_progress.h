// CEzConfigWizardProgress: the EasyConfig wizard's last page (template 147). A link thread joins
// the chosen access point's configuration network on the temporary WEP-40 key; then a CAutoconf
// exchange fetches the settings, the page polls it once a second (timer 1), shows the outcome,
// stores and links "EasyConfig" on success or links the previous default again, and leaves only
// Finish.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "current/pages/ez_config_protocol.h"
#include "current/pages/ez_config_wizard_rules.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/basic_controls.h"
#include "platform/mfc/property_page.h"
#include "platform/win/worker_thread.h"
#include "svllib/svllib.h"

class CAutoconf;
class CEzConfigWizard;

constexpr UINT_PTR kEzProgressTimerId = 1;
constexpr int kEzLinkAttempts = 30;

// The link thread's one-second pauses between link checks: true when the page asked it to stop
// meanwhile. Tests replace it.
using EzLinkWaitFunction = bool (*)(unsigned ms, const std::atomic<bool>& stop);
void SetEzLinkWaitFunction(EzLinkWaitFunction wait);
// The polling timer's period (default 1000 ms); tests lengthen it and call OnTimer themselves.
void SetEzProgressTickPeriod(UINT ms);

class CEzConfigWizardProgress : public CPropertyPage {
public:
    explicit CEzConfigWizardProgress(CEzConfigWizard& sheet);
    ~CEzConfigWizardProgress() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnLinked(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLinkStep(WPARAM wParam, LPARAM lParam);

    // Ends the exchange's thread and the link thread (both cooperatively, bounded).
    void StopWorkers();

    CAutoconf* Autoconf() const { return m_autoconf; }
    bool Running() const { return m_running; }
    CProgressCtrl m_progress;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    bool StartLinkThread();
    void InitProgressBar();
    void ShowProgress(const char* text, bool full);
    void ShowResult(int code);
    void Finish(int result, const char* ssid, const BYTE* key);
    void StoreReceivedProfile(const char* ssid, const BYTE* key);

    CEzConfigWizard& m_sheet;
    std::string m_configSsid;
    BYTE m_bssid[6] = {};
    BYTE m_channel = 0;
    int m_method = 0;
    BYTE m_digest[kEzConfigDigestSize] = {};
    unsigned char m_mac[kSvMacTextSize] = {};
    std::unique_ptr<sv::win::WorkerThread> m_link;
    CAutoconf* m_autoconf = nullptr;
    bool m_running = false;
    EzProgressCount m_count;
};
