// CPropertyViewPage: the base of every page that sits on a tab of a CPropertyView.
#pragma once

#include "platform/mfc/property_page.h"

class CPropertyView;
class CView;

class CPropertyViewPage : public CPropertyPage {
    DECLARE_DYNAMIC(CPropertyViewPage)
public:
    explicit CPropertyViewPage(UINT nIDTemplate, UINT nIDCaption = 0);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    virtual void SetModified(BOOL bModified = TRUE);
    virtual BOOL IsModified() { return m_bModified; }
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {}

    CPropertyView* m_pOwnerView = nullptr;
    BOOL m_bModified = FALSE;
    // Set right before the first activation, which then does not reload the controls.
    BOOL m_bJustActivated = FALSE;
    int m_createdWidth = 0;
    int m_createdHeight = 0;
    UINT m_nCaptionId;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};

// Ctrl with Tab, Page Up, Page Down, F4 or F6: the keys with which the view switches tabs.
bool IsTabSwitchKey(const MSG& msg);
