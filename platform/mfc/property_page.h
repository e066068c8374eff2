// CPropertyPage: a page built from a child dialog template. Here pages live on the tabs of a
// view rather than in a property sheet: the owner calls OnSetActive and OnKillActive as the
// user switches tabs, and OnApply to take the values.
#pragma once

#include "platform/mfc/dialog.h"

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0)
        : CDialog(nIDTemplate), m_nIDTemplate(nIDTemplate), m_nIDCaption(nIDCaption) {}

    // TRUE lets the page become the visible one.
    virtual BOOL OnSetActive() { return TRUE; }
    // FALSE keeps the page visible (its values did not validate).
    virtual BOOL OnKillActive() { return UpdateData(TRUE); }
    virtual BOOL OnApply() {
        OnOK();
        return TRUE;
    }
    // A page is not ended by Enter or Escape; its owner decides.
    void OnOK() override {}
    void OnCancel() override {}
    UINT GetTemplateId() const { return m_nIDTemplate; }

protected:
    UINT m_nIDTemplate;
    UINT m_nIDCaption;
};
