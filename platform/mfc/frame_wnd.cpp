/*
 * Runs a frame window from creation to self-deletion, lays out its bars and pane, routes commands
 * and refreshes menu and bar states. LoadFrame calls CreateEx, which re-enters the object through
 * PreCreateWindow and OnCreate; OnCreate makes the client view and does the first layout.
 * InitialUpdateFrame belongs after that, once the views exist. The object goes with its window, so
 * the pointer is dead after a failed LoadFrame.
 */
#include "platform/mfc/frame_wnd.h"

#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/document.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"
#include "platform/win/window_class.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_MESSAGE(WM_INITMENUPOPUP, OnInitMenuPopup)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
END_MESSAGE_MAP()

namespace {

// Window enumeration callbacks: named functions, because a lambda's function pointer does not
// have the system's calling convention in a 32-bit program.
struct DescendantMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

BOOL CALLBACK SendToDescendant(HWND child, LPARAM param) {
    auto* what = reinterpret_cast<DescendantMessage*>(param);
    ::SendMessageA(child, what->message, what->wParam, what->lParam);
    return TRUE;
}

// Only gathers handles. InitialUpdateFrame sends its messages after the walk, so a view's handler
// can create or destroy windows without disturbing the enumeration.
BOOL CALLBACK CollectView(HWND child, LPARAM param) {
    if (dynamic_cast<CView*>(CWnd::FromHandlePermanent(child)))
        reinterpret_cast<std::vector<HWND>*>(param)->push_back(child);
    return TRUE;
}

constexpr const char* kFrameClass = "SvMfcFrame";
// The icon of a frame's resource id, when the module has one.
constexpr UINT kFrameIconResource = 128;

} // namespace

// Last step of the window's destruction. The watch flag lives on LoadFrame's stack and is set
// first, because no member can be read once the object is deleted.
void CFrameWnd::PostNcDestroy() {
    if (m_pDeletedWatch)
        *m_pDeletedWatch = true;
    delete this;
}

CFrameWnd::~CFrameWnd() {
    if (m_hMenuDefault && (!m_hWnd || ::GetMenu(m_hWnd) != m_hMenuDefault))
        ::DestroyMenu(m_hMenuDefault);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext) {
    HINSTANCE instance = AfxGetResourceHandle();
    m_hMenuDefault = ::LoadMenuA(instance, MAKEINTRESOURCEA(nIDResource));
    CString title;
    if (title.LoadString(nIDResource)) {
        // Only the first line of the string resource becomes the caption: "Editor\nText" gives
        // "Editor".
        int end = title.Find('\n');
        if (end >= 0)
            title = title.Left(end);
    }
    // OnCreate runs inside CreateEx and picks the context up from this member.
    m_pPendingContext = pContext;
    // If OnCreate returns -1, the system destroys the window and PostNcDestroy deletes this object
    // before CreateEx returns. A local flag survives that, where a member would not.
    bool deleted = false;
    m_pDeletedWatch = &deleted;
    BOOL created =
        CreateEx(0, nullptr, title, dwDefaultStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                 CW_USEDEFAULT, pParentWnd ? pParentWnd->m_hWnd : nullptr, m_hMenuDefault, pContext);
    if (deleted)
        return FALSE; // the window was destroyed during creation and took the object along
    m_pDeletedWatch = nullptr;
    m_pPendingContext = nullptr;
    // Reached without a deletion when no window came into being, for example because
    // PreCreateWindow returned FALSE. PostNcDestroy did not run, so the object is freed here.
    if (!created) {
        delete this;
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // This bit is the framework's own, so it is removed before the style reaches the system.
    cs.style &= ~FWS_ADDTOTITLE;
    if (!cs.lpszClass) {
        sv::win::WindowClassSpec windowClass;
        windowClass.name = kFrameClass;
        windowClass.icon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(kFrameIconResource));
        if (!sv::win::RegisterWindowClass(windowClass))
            return FALSE;
        cs.lpszClass = kFrameClass;
    }
    return CWnd::PreCreateWindow(cs);
}

// Returning -1 makes the system abandon the window. The layout comes last because it looks the
// pane up by id, and OnCreateClient has just created it.
int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!OnCreateClient(lpCreateStruct, m_pPendingContext))
        return -1;
    RecalcLayout();
    return 0;
}

// A context without a view class is no error: the frame then simply starts without a pane.
BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    if (!pContext || !pContext->m_pNewViewClass)
        return nullptr;
    auto* view = dynamic_cast<CWnd*>(pContext->m_pNewViewClass->CreateObject());
    if (!view)
        return nullptr;
    // An empty rectangle is enough for the first pane, since RecalcLayout gives it its real place.
    RECT none{0, 0, 0, 0};
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, none, this, nID, pContext)) {
        delete view; // a view without a window is not deleted by its window
        return nullptr;
    }
    return view;
}

// Adding a bar again replaces its entry and moves it to the end, so a bar is never listed twice.
// The order counts: earlier bars get the outer edge.
void CFrameWnd::AddControlBar(CWnd* pBar, DWORD dwAlignStyle, int height) {
    RemoveControlBar(pBar);
    m_bars.push_back({pBar, dwAlignStyle, height});
}

void CFrameWnd::RemoveControlBar(CWnd* pBar) {
    m_bars.erase(
        std::remove_if(m_bars.begin(), m_bars.end(), [&](const ControlBar& bar) { return bar.bar == pBar; }),
        m_bars.end());
}

// Each visible bar cuts a strip from the remaining area and the pane gets the rest. In a 400 by
// 300 client area, a top bar of 30 and a bottom bar of 20 leave the pane y from 30 to 280, a
// height of 250.
void CFrameWnd::RecalcLayout(BOOL) {
    if (!m_hWnd)
        return;
    RECT area{};
    GetClientRect(&area);
    for (const ControlBar& bar : m_bars) {
        // The style bit is tested because IsWindowVisible would report every bar as hidden while
        // the frame itself is not yet shown. Hidden bars take no room.
        if (!bar.bar->m_hWnd || !(bar.bar->GetStyle() & WS_VISIBLE))
            continue;
        // Limits the bar to the space left: with 25 pixels remaining, a bar of 30 gets 25 and
        // later ones get 0.
        int height = std::min<int>(bar.height, area.bottom - area.top);
        if (bar.align & CBRS_ALIGN_BOTTOM) {
            bar.bar->MoveWindow(area.left, area.bottom - height, area.right - area.left, height);
            area.bottom -= height;
        } else {
            bar.bar->MoveWindow(area.left, area.top, area.right - area.left, height);
            area.top += height;
        }
    }
    if (HWND pane = ::GetDlgItem(m_hWnd, static_cast<int>(AFX_IDW_PANE_FIRST)))
        ::MoveWindow(pane, area.left, area.top, area.right - area.left,
                     std::max<LONG>(0, area.bottom - area.top), TRUE);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // A minimized frame has no useful client area, so bars and pane keep their places until it is
    // restored.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* old = m_pViewActive;
    if (old == pViewNew)
        return;
    // Stored before the notifications, so a handler that asks GetActiveView already sees the new
    // view. The old view is told first, then the new one; either may be null.
    m_pViewActive = pViewNew;
    if (!bNotify)
        return;
    if (old)
        old->OnActivateView(FALSE, pViewNew, old);
    if (pViewNew)
        pViewNew->OnActivateView(TRUE, pViewNew, old);
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam) {
    DescendantMessage sent{message, wParam, lParam};
    // EnumChildWindows walks every descendant, hidden ones included, parents before children.
    ::EnumChildWindows(m_hWnd, SendToDescendant, reinterpret_cast<LPARAM>(&sent));
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible) {
    if (!m_pViewActive) {
        // The cast gives null when the pane is missing or is another kind of window, such as a
        // splitter; the active view then stays unset.
        if (auto* pane = dynamic_cast<CView*>(FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))))
            SetActiveView(pane);
    }
    // Only views answer it; a splitter's hidden views are its descendants too.
    std::vector<HWND> views;
    ::EnumChildWindows(m_hWnd, CollectView, reinterpret_cast<LPARAM>(&views));
    for (HWND view : views)
        ::SendMessageA(view, WM_INITIALUPDATE, 0, 0);
    if (bMakeVisible) {
        ShowWindow(SW_SHOW);
        UpdateWindow();
    }
}

// The first target to return TRUE ends the route. OnInitMenuPopup and UpdateControlBars pass this
// frame to DoUpdate, so state queries take the same route as commands.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CFrameWnd::OnInitMenuPopup(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(lParam))
        return Default(); // the system menu
    auto menu = reinterpret_cast<HMENU>(wParam);
    CCmdUI state;
    state.m_hMenu = menu;
    int count = ::GetMenuItemCount(menu);
    for (int index = 0; index < count; ++index) {
        UINT id = ::GetMenuItemID(menu, index);
        if (id == 0 || id == static_cast<UINT>(-1))
            continue; // separators and submenus
        state.m_nID = id;
        state.m_nIndex = static_cast<UINT>(index);
        state.DoUpdate(this);
    }
    return 0;
}

void CFrameWnd::UpdateControlBars() {
    for (const ControlBar& bar : m_bars) {
        if (!bar.bar->m_hWnd)
            continue;
        // Walks the bar's direct children only; controls nested deeper are not updated. Each one
        // gets a fresh CCmdUI, so no state carries over from its neighbour.
        for (HWND control = ::GetWindow(bar.bar->m_hWnd, GW_CHILD); control;
             control = ::GetWindow(control, GW_HWNDNEXT)) {
            CCmdUI state;
            state.m_nID = static_cast<UINT>(::GetDlgCtrlID(control));
            state.m_pOther = FromHandle(control);
            state.DoUpdate(this);
        }
    }
}

LRESULT CFrameWnd::OnIdleUpdate(WPARAM, LPARAM) {
    UpdateControlBars();
    return 0;
}
