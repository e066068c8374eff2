// CPropertySheet: the wizard form of a property sheet. Pages are child dialogs created on their
// first visit; Back and Next ask the current page to leave (OnKillActive) and the new one to come
// (OnSetActive); PSM_SETWIZBUTTONS sets which of Back, Next and Finish the user can press. The
// modal loop is CDialog's, so thread timers and the PreTranslateMessage chain run meanwhile. The
// sheet does not own its pages. The tabbed form is not built: tabbed pages live on CPropertyView.
#pragma once

#include "platform/mfc/property_page.h"

#include <prsht.h>

#include <vector>

// The wizard's buttons, as commands to the sheet.
constexpr UINT ID_WIZBACK = 0x3023;
constexpr UINT ID_WIZNEXT = 0x3024;
constexpr UINT ID_WIZFINISH = 0x3025;

class CPropertySheet : public CDialog {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* pPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    // The page shown; while a page's OnSetActive runs, still the page being left.
    int GetActiveIndex() const;
    CPropertyPage* GetActivePage() const { return GetPage(GetActiveIndex()); }
    void SetWizardMode() { m_wizard = true; }
    BOOL IsWizard() const { return m_wizard; }
    // Sends PSM_SETWIZBUTTONS (PSWIZB_BACK, PSWIZB_NEXT, PSWIZB_FINISH).
    void SetWizardButtons(DWORD dwFlags) { SendMessage(PSM_SETWIZBUTTONS, 0, dwFlags); }

    // Runs the wizard; ID_WIZFINISH, IDCANCEL, or -1 when it cannot run (no wizard mode, no page).
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    // The wizard's buttons reach the sheet's message map first, then move the pages.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    // Enter does not end a wizard; Escape and the close box end it only while Cancel is enabled.
    void OnOK() override {}
    void OnCancel() override;
    afx_msg LRESULT OnSetWizButtons(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    bool MoveTo(int index);
    bool ShowPage(int index);
    void CreateButtons();
    bool ButtonEnabled(UINT id) const;

    CString m_caption;
    std::vector<CPropertyPage*> m_pages;
    UINT m_startPage;
    int m_active = -1;
    bool m_wizard = false;
    std::vector<WORD> m_template;
};
