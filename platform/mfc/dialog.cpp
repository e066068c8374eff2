/*
 * Runs dialogs from templates, with modal ones built on the same modeless creation call.
 * FindTemplate supplies the template and CreateFromTemplate ties the new window to this object.
 * DoModal then disables the owner, runs the loop until EndDialog, and enables the owner again
 * before destroying the window. Values travel through UpdateData, which calls DoDataExchange:
 * outwards when the dialog starts, back when OK is pressed.
 */
#include "platform/mfc/dialog.h"

#include "platform/mfc/data_exchange.h"
#include "platform/mfc/win_app.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

// The dialog window is routed through its object from creation on; the dialog procedure
// itself only lets DefDlgProc do its default work.
INT_PTR CALLBACK PassiveDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

HWND OwnerFor(CWnd* parent) {
    if (parent)
        return parent->m_hWnd;
    CWnd* mainWnd = AfxGetMainWnd();
    return mainWnd ? mainWnd->m_hWnd : nullptr;
}

// A modal dialog without a parent belongs to the window the user works in: the main window's
// last active pop-up (another top-level window it owns, such as a skinned window), else the
// main window itself. So that window is the one disabled while the dialog runs.
HWND ModalOwnerFor(CWnd* parent) {
    HWND owner = OwnerFor(parent);
    // A child parent, such as a view, is replaced by its top-level window; disabling the child
    // alone would leave the rest of the frame usable.
    if (owner)
        owner = ::GetAncestor(owner, GA_ROOT);
    if (parent || !owner)
        return owner;
    // Windows returns the owner itself when it has no active pop-up. A hidden or disabled pop-up
    // is passed over.
    HWND popup = ::GetLastActivePopup(owner);
    if (popup && ::IsWindowVisible(popup) && ::IsWindowEnabled(popup))
        return popup;
    return owner;
}

} // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCEA(nIDTemplate)), m_pParentWnd(pParentWnd) {}

// The pointer is kept, not the text, so the name must stay valid until the template is looked up.
CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd) {}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd) {
    // Not copied: the template memory must last until DoModal has created the window.
    m_lpDialogTemplate = lpDialogTemplate;
    m_pParentWnd = pParentWnd;
    return lpDialogTemplate != nullptr;
}

LPCDLGTEMPLATE CDialog::FindTemplate(HINSTANCE* instance) const {
    *instance = m_hTemplateInstance ? m_hTemplateInstance : AfxGetResourceHandle();
    // A template in memory wins over a name, and the instance is set for it too because creation
    // needs one.
    if (m_lpDialogTemplate)
        return m_lpDialogTemplate;
    if (!m_lpszTemplateName)
        return nullptr;
    HRSRC resource = ::FindResourceA(*instance, m_lpszTemplateName, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
    HGLOBAL loaded = resource ? ::LoadResource(*instance, resource) : nullptr;
    // The resource belongs to its module, so nothing is freed here and the pointer lasts as long
    // as the module stays loaded.
    return loaded ? static_cast<LPCDLGTEMPLATE>(::LockResource(loaded)) : nullptr;
}

BOOL CDialog::CreateFromTemplate(LPCDLGTEMPLATE dialogTemplate, HINSTANCE instance, HWND parent) {
    // One object drives one window at a time; a second creation is refused while the first window
    // exists.
    if (m_hWnd || !dialogTemplate)
        return FALSE;
    AfxInitCommonControls();
    // Must be in place before the create call, because WM_INITDIALOG is sent during it and has to
    // reach this object's handlers.
    sv::win::AttachNextWindow attach(*this);
    return ::CreateDialogIndirectParamA(instance, dialogTemplate, parent, &PassiveDialogProc, 0) != nullptr;
}

INT_PTR CDialog::DoModal() {
    HINSTANCE instance = nullptr;
    LPCDLGTEMPLATE dialogTemplate = FindTemplate(&instance);
    if (!dialogTemplate)
        return -1;
    HWND owner = ModalOwnerFor(m_pParentWnd);
    // An owner that was already disabled, for example by an outer modal dialog, is left disabled
    // at the end.
    bool ownerWasEnabled = owner && ::IsWindowEnabled(owner);
    if (ownerWasEnabled)
        ::EnableWindow(owner, FALSE);

    // Set before creation because OnInitDialog may already call EndDialog. The flag sends that
    // call to EndModalLoop; if it is down afterwards, the loop is skipped and m_nModalResult is
    // returned.
    m_continueModal = true;
    m_nModalResult = -1;
    INT_PTR result = -1;
    if (CreateFromTemplate(dialogTemplate, instance, owner) && m_hWnd) {
        // Covers templates without WS_VISIBLE, which would otherwise block the owner with an
        // unseen dialog.
        if (m_continueModal && !(GetStyle() & WS_VISIBLE))
            ShowWindow(SW_SHOWNORMAL);
        result = m_continueModal ? RunModalLoop() : m_nModalResult;
        // Give activation back before the dialog goes, so the owner does not lose it.
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    m_continueModal = false;
    // Comes before DestroyWindow: Windows cannot hand activation to a disabled owner and might
    // pick another application's window.
    if (ownerWasEnabled)
        ::EnableWindow(owner, TRUE);
    if (owner && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(owner);
    DestroyWindow();
    return result;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd);
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd) {
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
    HINSTANCE instance = nullptr;
    LPCDLGTEMPLATE dialogTemplate = FindTemplate(&instance);
    return CreateFromTemplate(dialogTemplate, instance, OwnerFor(pParentWnd));
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd) {
    m_pParentWnd = pParentWnd;
    HINSTANCE instance = m_hTemplateInstance ? m_hTemplateInstance : AfxGetResourceHandle();
    // The template is used only during this call and is not stored, unlike the one given to
    // InitModalIndirect.
    return CreateFromTemplate(lpDialogTemplate, instance, OwnerFor(pParentWnd));
}

void CDialog::EndDialog(int nResult) {
    // Only DoModal raises this flag, so it tells the two kinds apart. A modeless window still
    // exists after being hidden and needs DestroyWindow.
    if (m_continueModal)
        EndModalLoop(nResult);
    else
        ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    // TRUE lets Windows focus the first control; an override that sets the focus itself returns
    // FALSE.
    return TRUE;
}

void CDialog::OnOK() {
    // A value that fails validation keeps the dialog open for correction.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() {
    // No exchange takes place, so edits still in the controls are not copied to the members.
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    bool keyboard = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    // Keys for windows outside this dialog are left alone, or it would swallow their Tab, Enter
    // and Escape.
    if (!keyboard || !m_hWnd || (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)))
        return FALSE;
    return ::IsDialogMessageA(m_hWnd, pMsg);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    // TRUE marks the first argument as a window handle. Unlike a bare SetFocus, this message also
    // keeps the default button's border right.
    if (pWndCtrl)
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), TRUE);
}
