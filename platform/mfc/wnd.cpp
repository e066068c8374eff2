/*
 * Ties a CWnd object to a window and carries the window's messages to overridable handlers.
 * Handle() is set while the object routes the window's messages, whereas m_hWnd may also name a
 * window that is merely wrapped, by Attach or by a temporary wrapper. Creation fills a
 * CREATESTRUCT, lets PreCreateWindow change it and calls PreSubclassWindow once the window exists.
 * HandleMessage records the current message so that Default() can replay it, and OnFinalMessage
 * drops the handle and ends what depended on the window. The modal loop and its ending share
 * m_continueModal and m_nModalResult.
 */
#include "platform/mfc/wnd.h"

#include "platform/mfc/win_app.h"
#include "platform/mfc/win_thread.h"
#include "platform/win/message_box.h"
#include "platform/win/window_class.h"
#include "platform/win/window_text.h"

#include <memory>
#include <unordered_map>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {

constexpr const char* kDefaultWindowClass = "SvMfcWindow";

// Temporary wrappers of windows without an object of their own, per thread like the windows.
std::unordered_map<HWND, std::unique_ptr<CWnd>>& TempMap() {
    thread_local std::unordered_map<HWND, std::unique_ptr<CWnd>> map;
    return map;
}

// Changes style bits (GWL_STYLE or GWL_EXSTYLE); nFlags, when given, go to SetWindowPos so
// the frame follows. FALSE when nothing changed.
BOOL ModifyWindowLong(HWND hWnd, int index, DWORD remove, DWORD add, UINT flags) {
    auto style = static_cast<DWORD>(::GetWindowLongPtrA(hWnd, index));
    // Removal comes before addition, so a bit named in both ends up set: style 0x50000001 with
    // remove 0x3 and add 0x2 gives 0x50000002.
    DWORD changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    ::SetWindowLongPtrA(hWnd, index, changed);
    if (flags)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

} // namespace

// The derived parts of the object are gone by now, so messages sent during this destruction reach
// CWnd's own virtuals. A merely wrapped window has no Handle() and outlives the object.
CWnd::~CWnd() {
    if (Handle())
        ::DestroyWindow(Handle());
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    return sv::win::WindowObject::FromHandleAs<CWnd>(hWnd);
}

// A null handle gives null. The window's own object wins over a wrapper, and repeated calls return
// the same wrapper until the map is cleared, so the pointer must not be kept past that.
CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!hWnd)
        return nullptr;
    if (CWnd* permanent = FromHandlePermanent(hWnd))
        return permanent;
    auto& temp = TempMap()[hWnd];
    if (!temp) {
        temp = std::make_unique<CWnd>();
        // Set directly, not through WindowObject: Handle() stays null, so clearing the map deletes
        // the wrapper and leaves the window alone.
        temp->m_hWnd = hWnd;
    }
    return temp.get();
}

void CWnd::DeleteTempMap() {
    TempMap().clear();
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!WindowObject::Attach(hWnd))
        return FALSE;
    m_hWnd = hWnd;
    // The window now has an object of its own, so its wrapper goes; a pointer FromHandle returned
    // for that wrapper earlier is dangling from here on.
    TempMap().erase(hWnd);
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    return pParent && SubclassWindow(::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)));
}

HWND CWnd::UnsubclassWindow() {
    HWND hWnd = WindowObject::Detach();
    m_hWnd = nullptr;
    return hWnd;
}

// Handle() stays null, so the destructor leaves the window alone and DefWindowProc goes to the
// system's default procedure. An object that already holds a window refuses another.
BOOL CWnd::Attach(HWND hWnd) {
    if (m_hWnd || !hWnd)
        return FALSE;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach() {
    if (Handle())
        WindowObject::Detach();
    HWND hWnd = m_hWnd;
    m_hWnd = nullptr;
    return hWnd;
}

// Runs before the window exists; FALSE cancels the creation. An override that does not call this
// one must supply the class name itself when the caller passed none.
BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    AfxInitCommonControls();
    if (!cs.lpszClass) {
        sv::win::WindowClassSpec windowClass;
        windowClass.name = kDefaultWindowClass;
        // A system colour index can take the place of a brush when raised by one, which keeps
        // index 0 distinct from a null brush.
        windowClass.background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        if (!sv::win::RegisterWindowClass(windowClass))
            return FALSE;
        cs.lpszClass = kDefaultWindowClass;
    }
    return TRUE;
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void* pContext) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    // A RECT holds edges but the call wants sizes: {10, 20, 110, 70} becomes x 10, y 20, width
    // 100, height 50. For a child window the menu argument carries the control id.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    CREATESTRUCT cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs))
        return FALSE;
    HWND hWnd = CreateAttached(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                               cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    if (!hWnd)
        return FALSE;
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

LRESULT CWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // CreateEx does not assign m_hWnd, so the first routed message takes it from Handle(); the
    // handlers that message reaches can then already use it.
    if (!m_hWnd)
        m_hWnd = Handle();
    // A handler may send this window further messages, which re-enter here. Without the save and
    // restore, a handler calling Default() after such a send would replay the inner message.
    CurrentMessage saved = m_current;
    m_current = {message, wParam, lParam};
    if (m_toolTip.window)
        RelayToolTipEvent(message, wParam, lParam);
    LRESULT result = WindowProc(message, wParam, lParam);
    m_current = saved;
    return result;
}

void CWnd::OnFinalMessage() {
    m_hWnd = nullptr;
    if (m_continueModal) {
        // Destroyed from outside while its modal loop runs: nothing else would end the loop.
        m_continueModal = false;
        ::PostThreadMessageA(::GetCurrentThreadId(), WM_NULL, 0, 0);
    }
    m_toolTip = {}; // the tooltip went with its owner
    CWinThread* thread = AfxGetThread();
    // When the thread's main window goes, the thread's pointer to it is cleared before it can
    // dangle, and a quit message is posted to end the thread's loop.
    if (thread && thread->m_pMainWnd == this) {
        thread->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    // Last, because an override may delete this object; no member may be touched afterwards.
    PostNcDestroy();
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

namespace {

// The control that sent the parent this message, for reflection; null for messages no control
// sent.
HWND SendingControl(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NOTIFY:
        return lParam ? reinterpret_cast<NMHDR*>(lParam)->hwndFrom : nullptr;
    case WM_COMMAND:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<HWND>(lParam);
    case WM_DRAWITEM: {
        // For a menu, hwndItem holds a menu handle and not a window, so it must not reach
        // GetParent in OnWndMsg.
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        // A list view's header has control id 0.
        const bool control = wParam || (item && item->CtlType == ODT_HEADER);
        return control && item && item->CtlType != ODT_MENU ? item->hwndItem : nullptr;
    }
    default:
        return nullptr;
    }
}

} // namespace

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // OnNotify and OnChildNotify read the header without a check of their own; FALSE here makes
    // WindowProc hand the message to DefWindowProc.
    if (message == WM_NOTIFY && !lParam)
        return FALSE;
    // Only the control's own parent reflects, so a message passed further up is not handled
    // twice.
    HWND from = SendingControl(message, wParam, lParam);
    CWnd* sender = from && ::GetParent(from) == m_hWnd ? FromHandlePermanent(from) : nullptr;
    if (sender && sender->OnChildNotify(message, wParam, lParam, pResult))
        return TRUE;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY)
        return OnNotify(wParam, lParam, pResult);
    return DispatchMapMessage(message, 0, 0, wParam, lParam, pResult);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (Handle())
        return DefaultHandling(message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The high word alone cannot tell the cases apart: an accelerator for id 1001 sends
    // 0x000103E9, whose high word 1 is no notification code. The null lParam shows this, and the
    // code becomes CN_COMMAND.
    UINT id = LOWORD(wParam);
    // Menus and accelerators (no control window) are plain commands.
    int code = lParam ? static_cast<int>(HIWORD(wParam)) : CN_COMMAND;
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    return DispatchMapMessage(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom), wParam, lParam,
                              pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        return DispatchMapMessage(WM_REFLECT_NOTIFY, header->code, 0, wParam, lParam, pResult);
    }
    if (message == WM_COMMAND) {
        if (!DispatchMapMessage(WM_REFLECT_COMMAND, HIWORD(wParam), 0, wParam, lParam, pResult))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_DRAWITEM && DrawReflectedItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam))) {
        *pResult = TRUE;
        return TRUE;
    }
    return DispatchMapMessage(WM_REFLECT_BASE + message, 0, 0, wParam, lParam, pResult);
}

BOOL CWnd::PreTranslateMessage(MSG* pMsg) {
    return FALSE;
}

// hWndStop itself still gets its turn before the loop breaks; if it is null or not on the chain,
// the climb goes on until there is no parent. Windows without an object of their own are skipped,
// but their parents are still asked.
BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* wnd = FromHandlePermanent(hWnd);
        if (wnd && wnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

// Meant to be called from within a handler: HandleMessage puts m_current back afterwards, and
// before the first message it is zeroed, which reads as WM_NULL.
LRESULT CWnd::Default() {
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

void CWnd::GetWindowText(CString& text) const {
    text = sv::win::GetWindowTextString(m_hWnd);
}

int CWnd::GetDlgItemText(int nID, CString& text) const {
    text = sv::win::GetItemTextString(m_hWnd, nID);
    return text.GetLength();
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyWindowLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyWindowLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                 lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

// A RECT is laid out as two POINTs, hence the count of 2; the null window stands for the screen.
void CWnd::ScreenToClient(LPRECT lpRect) const {
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::ClientToScreen(LPRECT lpRect) const {
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr), bRedraw);
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    CWinApp* app = AfxGetApp();
    if (!lpszCaption)
        lpszCaption = app && app->m_pszAppName ? app->m_pszAppName : "";
    return sv::win::ShowMessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

// This handler and those below ignore their arguments: Default() replays the recorded message, so
// an override that passes changed values to the base does not alter the default processing.
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
int CWnd::OnCreate(LPCREATESTRUCT) {
    return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    return static_cast<BOOL>(Default());
}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) {
    return reinterpret_cast<HBRUSH>(Default());
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
UINT CWnd::OnGetDlgCode() {
    return static_cast<UINT>(Default());
}
void CWnd::OnMouseLeave() {
    Default();
}
LRESULT CWnd::OnNcHitTest(CPoint) {
    return Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return static_cast<BOOL>(Default());
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {
    Default();
}
void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) {
    Default();
}

// m_continueModal must be true beforehand, or the stored result comes back at once. The flag is
// tested between messages, so the handler that ends the loop runs to its end first.
int CWnd::RunModalLoop() {
    while (m_continueModal) {
        if (!AfxPumpMessage()) {
            // The quit belongs to the enclosing loop.
            PostQuitMessage(static_cast<int>(AfxGetCurrentMessage()->wParam));
            return -1;
        }
        // PM_NOREMOVE leaves the message in the queue. An empty queue counts as idle and clears
        // the wrappers, so a pointer from FromHandle must not be kept from one message to the
        // next.
        MSG next;
        if (!::PeekMessageA(&next, nullptr, 0, 0, PM_NOREMOVE))
            CWnd::DeleteTempMap();
    }
    return m_nModalResult;
}

void CWnd::EndModalLoop(int nResult) {
    m_nModalResult = nResult;
    if (m_continueModal) {
        m_continueModal = false;
        // Wakes the loop from GetMessage.
        ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
    }
}
