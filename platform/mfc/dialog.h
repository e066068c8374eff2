// CDialog: modal (our own loop, returning any EndDialog code) and modeless dialogs from a
// template in the resource module or in memory.
#pragma once

#include "platform/mfc/wnd.h"

class CDataExchange;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);

    // Creates the dialog, runs the modal loop until EndDialog and returns its code; -1 when
    // the dialog cannot be created or the application quits meanwhile.
    virtual INT_PTR DoModal();
    BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = nullptr);

    using CWnd::Create;
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    virtual BOOL Create(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    virtual BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = nullptr);

    // Ends the modal loop with nResult, or hides a modeless dialog.
    void EndDialog(int nResult);
    // Runs DoDataExchange; FALSE when a value did not validate.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    // The module whose resources hold the template (by default the resource handle), for
    // dialogs whose templates live in another module.
    void SetTemplateInstance(HINSTANCE hInstance) { m_hTemplateInstance = hInstance; }

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void GotoDlgCtrl(CWnd* pWndCtrl);

protected:
    virtual void DoDataExchange(CDataExchange* pDX) {}
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    LPCSTR m_lpszTemplateName = nullptr;
    LPCDLGTEMPLATE m_lpDialogTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;
    HINSTANCE m_hTemplateInstance = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    LPCDLGTEMPLATE FindTemplate(HINSTANCE* instance) const;
    BOOL CreateFromTemplate(LPCDLGTEMPLATE dialogTemplate, HINSTANCE instance, HWND parent);
};
