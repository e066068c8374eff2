// CWpsSessionDialog: what every modal WPS dialog shares. Its timers and buttons drive a WpsSession
// over the driver library; the session's effects land on the dialog's progress bar, on the
// station set view and on the profile page. Each dialog gives its texts and its state line.
#pragma once

#include <string>

#include "current/engine/wps/svllib_wps_driver.h"
#include "current/engine/wps/wps_session.h"
#include "current/engine/wps/wps_texts.h"
#include "current/pages/wps_window_support.h"
#include "platform/mfc/basic_controls.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/dialog.h"

// One control's text of a WPS dialog.
struct WpsDialogText {
    UINT id; // 0: the window title
    WpsText text;
};

// Sets the texts of a WPS dialog.
void SetWpsDialogTexts(CWnd& dialog, const WpsDialogText* texts, size_t count);
template <size_t N> void SetWpsDialogTexts(CWnd& dialog, const WpsDialogText (&texts)[N]) {
    SetWpsDialogTexts(dialog, texts, N);
}

class CWpsSessionDialog : public CDialog, protected WpsWindow {
public:
    // While the dialog runs, the program's close ends its session first and is held until the
    // caller of DoModal is done.
    INT_PTR DoModal() override;
    void OnCancel() override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);

    WpsSession& Session() { return m_session; }
    CProgressCtrl m_progress;
    // Off: the session's timers are only noted, and tests call OnTimer themselves.
    bool m_runTimers = true;

protected:
    CWpsSessionDialog(UINT templateId, UINT progressId, WpsWindowKind kind, CWnd* pParent,
                      WpsSessionSetup setup = {});
    void DoDataExchange(CDataExchange* pDX) override;
    // Sets the texts, the bar, and opens the session.
    void InitSessionDialog(const WpsDialogText* texts, size_t count);
    // Gives control `id` an Arial font of `height` pixels, bold (and italic when asked).
    void SetArialFont(CFont& font, UINT id, int height, bool italic);

    void StartTimer(unsigned id, unsigned periodMs) override;
    void StopTimer(unsigned id) override;
    void SetProgress(int percent) override;
    void ShowBox(WpsBox box) override;
    void EndWindow() override;
    void ShowStationFirstTab() override;
    void StoreCredential(const WpsCredential& credential) override;
    void RelinkDefault() override;

    DECLARE_MESSAGE_MAP()

private:
    UINT m_progressId;
    SvlLibWpsDriver m_driver;
    WpsSession m_session;
};
