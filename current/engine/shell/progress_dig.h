// CProgressDig: the modeless progress box (dialog 172) of the mode switches and the sharing
// set-up. A bar of 0..1000 advances every 500 ms over twice the expected seconds; when full it
// stays a second and hides. The frame creates it once and ends it in its destructor.
#pragma once

#include "current/engine/shell/worker_frame.h"
#include "platform/mfc/basic_controls.h"
#include "platform/mfc/dialog.h"

constexpr UINT_PTR kProgressTimerId = 111;
constexpr UINT kProgressTickMs = 500;
// The full bar stays this long before the box hides.
constexpr UINT_PTR kProgressHideTimerId = 112;
constexpr UINT kProgressHideDelayMs = 1000;

class CProgressDig : public CDialog {
public:
    CProgressDig();
    BOOL OnInitDialog() override;
    void OnCancel() override;
    // Shows the box at the centre of the main window, on top, with the caption and the text
    // ("Please wait...." when empty), and starts the bar for `seconds`.
    void Show(const char* caption, const char* text, int seconds);
    afx_msg void OnTimer(UINT_PTR nIDEvent);

    CStatic m_text;
    CProgressCtrl m_progress;
    CWnd* m_owner = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void Hide();
};

// The frame's one box, or null before the frame made it.
extern CProgressDig* g_progressDlg;

// CProgressDig::Show of g_progressDlg (nothing without it).
void ShowProgress(const char* caption, const char* text, int seconds);
// The box for one of the workers' jobs, with its texts from "String.ini" and its length.
void ShowWorkerProgress(WorkerProgress kind);
