/*
 * Hosts pages as child windows of a tab control and keeps one of them visible, enabled and sized.
 * Each tab item's data holds its page pointer, so the tab control is the page list and m_nActive
 * is the index into it. A switch asks the old page to store its controls and the new one to load
 * them, and either can refuse; then the old is hidden, the new shown and m_nActive moved. Switches
 * come from code, from clicks through two tab notifications, and from Ctrl keys. FitPage does the
 * sizing for both page changes and window resizes.
 */
#include "current/pages/property_view.h"

#include "platform/mfc/document.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertyView, CScrollView)

BEGIN_MESSAGE_MAP(CPropertyView, CScrollView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_SETFOCUS, OnSetFocusMessage)
ON_NOTIFY(TCN_SELCHANGING, kPropertyTabCtrlId, OnSelChanging)
ON_NOTIFY(TCN_SELCHANGE, kPropertyTabCtrlId, OnSelChange)
END_MESSAGE_MAP()

int CPropertyView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CScrollView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Holds only until the first layout sets the size from the client area.
    SetScrollSizes(MM_TEXT, {1000, 1000});
    DWORD style = TCS_FOCUSNEVER | TCS_FORCELABELLEFT | (m_bMultiLine ? TCS_MULTILINE : 0);
    RECT rect{};
    GetClientRect(&rect);
    // Rectangle and style go by reference, so a derived view can change both before the control
    // exists.
    PreCreateTabCtrl(rect, style);
    if (!m_tabCtrl.Create(style | WS_CHILD | WS_VISIBLE, rect, this, kPropertyTabCtrlId))
        return -1;
    m_tabCtrl.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return 0;
}

// Refuses a page that already has a window, so a page cannot sit on two tabs. The view keeps only
// the pointer; the page object must outlive its tab. A failure undoes the window and the owner, so
// the page can be added again.
BOOL CPropertyView::AddPage(CPropertyViewPage* pPage, LPCSTR lpszCaption, int nImage) {
    if (!pPage || pPage->m_hWnd || !m_tabCtrl.m_hWnd)
        return FALSE;
    pPage->m_pOwnerView = this;
    pPage->m_bJustActivated = FALSE;
    if (!pPage->Create(pPage->GetTemplateId(), &m_tabCtrl)) {
        pPage->m_pOwnerView = nullptr;
        return FALSE;
    }
    CString text;
    if (lpszCaption)
        text = lpszCaption;
    else
        pPage->GetWindowText(text);
    UINT mask = TCIF_TEXT | TCIF_PARAM | (nImage != -1 ? TCIF_IMAGE : 0);
    int count = m_tabCtrl.GetItemCount();
    if (m_tabCtrl.InsertItem(mask, count, text, nImage, reinterpret_cast<LPARAM>(pPage)) == -1) {
        pPage->DestroyWindow();
        pPage->m_pOwnerView = nullptr;
        return FALSE;
    }
    if (m_bSizedOnce) {
        RECT client{};
        GetClientRect(&client);
        Relayout(client.right, client.bottom);
    }
    if (m_nActive == -1) {
        m_tabCtrl.SetCurSel(0);
        m_nActive = 0;
        // Makes the first OnSetActive skip loading the controls.
        pPage->m_bJustActivated = TRUE;
        pPage->OnSetActive();
        ShowPage(pPage, TRUE);
    } else {
        ShowPage(pPage, FALSE);
    }
    return TRUE;
}

BOOL CPropertyView::RemovePage(int nIndex) {
    CPropertyViewPage* page = GetPage(nIndex);
    return page ? RemovePage(page, nIndex) : FALSE;
}

// `pPage` must be the page at `nIndex`. An active page gets OnKillActive while its controls still
// exist, and its answer does not stop the removal.
BOOL CPropertyView::RemovePage(CPropertyViewPage* pPage, int nIndex) {
    if (nIndex == m_nActive) {
        pPage->OnKillActive();
        pPage->DestroyWindow();
        m_tabCtrl.DeleteItem(nIndex);
        m_nActive = -1;
        if (GetPageCount() > 0) {
            // The first remaining page becomes active, its controls loaded as on any activation.
            CPropertyViewPage* first = GetPage(0);
            m_tabCtrl.SetCurSel(0);
            m_nActive = 0;
            first->OnSetActive();
            ShowPage(first, TRUE);
        }
    } else {
        pPage->DestroyWindow();
        m_tabCtrl.DeleteItem(nIndex);
        // Tabs behind the removed one move up: with page 2 active, removing page 0 makes it page
        // 1.
        if (nIndex < m_nActive)
            --m_nActive;
    }
    pPage->m_pOwnerView = nullptr;
    return TRUE;
}

CPropertyViewPage* CPropertyView::GetPage(int nIndex) const {
    if (!HasWindows() || nIndex < 0 || nIndex >= m_tabCtrl.GetItemCount())
        return nullptr;
    return reinterpret_cast<CPropertyViewPage*>(m_tabCtrl.GetItemData(nIndex));
}

int CPropertyView::GetPageIndex(const CPropertyViewPage* pPage) const {
    for (int index = 0; index < GetPageCount(); ++index) {
        if (GetPage(index) == pPage)
            return index;
    }
    return -1;
}

int CPropertyView::GetPageCount() const {
    return HasWindows() ? m_tabCtrl.GetItemCount() : 0;
}

int CPropertyView::GetActiveIndex() const {
    return HasWindows() ? m_nActive : -1;
}

// SetCurSel sends no selection notifications, so the page calls are made here. The current page is
// asked first, and a refusal by either leaves tab and index as they were. Choosing the active page
// again succeeds without calling it.
BOOL CPropertyView::SetActivePage(int nIndex) {
    if (!HasWindows() || nIndex < 0 || nIndex >= GetPageCount())
        return FALSE;
    if (nIndex == m_nActive)
        return TRUE;
    CPropertyViewPage* current = GetPage(m_nActive);
    CPropertyViewPage* next = GetPage(nIndex);
    if (current && !current->OnKillActive())
        return FALSE;
    if (!next->OnSetActive())
        return FALSE;
    if (current)
        ShowPage(current, FALSE);
    ShowPage(next, TRUE);
    m_tabCtrl.SetCurSel(nIndex);
    m_nActive = nIndex;
    return TRUE;
}

BOOL CPropertyView::SetActivePage(CPropertyViewPage* pPage) {
    int index = GetPageIndex(pPage);
    return index >= 0 && SetActivePage(index);
}

// Hidden pages are also disabled, which keeps them out of keyboard input. A page being shown takes
// the focus and starts from the top left.
void CPropertyView::ShowPage(CPropertyViewPage* pPage, BOOL bShow) {
    if (!pPage || !pPage->m_hWnd)
        return;
    pPage->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    pPage->EnableWindow(bShow);
    if (!bShow)
        return;
    pPage->SetFocus();
    RECT client{};
    GetClientRect(&client);
    ScrollToPosition({0, 0});
    FitPage(pPage, client.right, client.bottom);
}

void CPropertyView::FitPage(CPropertyViewPage* pPage, int cx, int cy) {
    RECT area{0, 0, pPage->m_createdWidth + 4, pPage->m_createdHeight + 2};
    SIZE size{cx, cy};
    if (m_bFitToPage) {
        // Turns the area the page needs into the size of a tab control around it. A page created
        // at 300 x 200 asks for 304 x 202 plus the tabs and borders; if the client is smaller, the
        // larger size wins and the view scrolls.
        m_tabCtrl.AdjustRect(TRUE, &area);
        size.cx = std::max<LONG>(area.right - area.left, cx);
        size.cy = std::max<LONG>(area.bottom - area.top, cy);
    }
    SetScrollSizes(MM_TEXT, size);
    CPoint scroll = GetScrollPosition();
    // The tab control is moved against the scroll position: scrolled down by 40, its top is at
    // -40. The page is its child and moves along, so its own position needs no such shift.
    m_tabCtrl.SetWindowPos(nullptr, -scroll.x, -scroll.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT display{0, 0, size.cx, size.cy};
    m_tabCtrl.AdjustRect(FALSE, &display);
    display.left -= 2;
    display.right += 2;
    display.bottom += 2;
    pPage->SetWindowPos(nullptr, display.left, display.top, display.right - display.left,
                        display.bottom - display.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPropertyView::OnSize(UINT nType, int cx, int cy) {
    CScrollView::OnSize(nType, cx, cy);
    Relayout(cx, cy);
}

// Without an active page the tab control just fills the client area. The first layout with one
// also raises that page to the top, once.
void CPropertyView::Relayout(int cx, int cy) {
    if (!m_tabCtrl.m_hWnd)
        return;
    CPropertyViewPage* active = GetPage(m_nActive);
    if (!active) {
        SetScrollSizes(MM_TEXT, {cx, cy});
        m_tabCtrl.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    FitPage(active, cx, cy);
    if (!m_bSizedOnce && GetPageCount() > 0) {
        m_bSizedOnce = TRUE;
        ::SetWindowPos(active->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// Claims the background as erased, so Windows does not paint it behind the tab control.
BOOL CPropertyView::OnEraseBkgnd(CDC*) {
    return TRUE;
}

LRESULT CPropertyView::OnSetFocusMessage(WPARAM, LPARAM) {
    // The default handling runs first; the focus then moves on to the active page.
    Default();
    if (CPropertyViewPage* active = GetPage(m_nActive))
        active->SetFocus();
    return 0;
}

// A nonzero result makes the tab control keep its selection, so a page whose OnKillActive fails
// stays in front.
void CPropertyView::OnSelChanging(NMHDR*, LRESULT* pResult) {
    CPropertyViewPage* current = GetPage(m_nActive);
    *pResult = current && !current->OnKillActive();
}

// The control has already switched by now, so a refusal must set the old tab again. The old page
// had its OnKillActive in OnSelChanging. m_nActive changes last because it still names the page to
// hide.
void CPropertyView::OnSelChange(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    int selected = m_tabCtrl.GetCurSel();
    CPropertyViewPage* next = GetPage(selected);
    if (!next || !next->OnSetActive()) {
        m_tabCtrl.SetCurSel(m_nActive);
        return;
    }
    ShowPage(GetPage(m_nActive), FALSE);
    ShowPage(next, TRUE);
    m_nActive = selected;
}

BOOL CPropertyView::PreTranslateMessage(MSG* pMsg) {
    if (CScrollView::PreTranslateMessage(pMsg))
        return TRUE;
    int count = GetPageCount();
    if (count == 0 || pMsg->message != WM_KEYDOWN || !(GetKeyState(VK_CONTROL) & 0x8000))
        return FALSE;
    bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    int step = 0;
    if (pMsg->wParam == VK_TAB)
        step = shift ? -1 : 1;
    else if (pMsg->wParam == VK_PRIOR)
        step = -1;
    else if (pMsg->wParam == VK_NEXT)
        step = 1;
    if (step == 0)
        return FALSE;
    int from = m_nActive < 0 ? 0 : m_nActive;
    // Adding the count keeps the sum from going negative: from page 0 of 3, a step back gives (0 -
    // 1 + 3) % 3 = 2. The key is used up even if a page refuses the switch.
    SetActivePage((from + step + count) % count);
    return TRUE;
}

void CPropertyView::OnInitialUpdate() {
    for (int index = 0; index < GetPageCount(); ++index)
        GetPage(index)->OnInitialUpdate();
}

// Hidden pages are told too, so they do not fall behind the document.
void CPropertyView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    for (int index = 0; index < GetPageCount(); ++index)
        GetPage(index)->OnUpdate(pSender, lHint, pHint);
}

void CPropertyView::SetModifiedFlag(BOOL bModified) {
    if (CDocument* document = GetDocument())
        document->SetModifiedFlag(bModified);
}
