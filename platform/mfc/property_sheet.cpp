/*
 * Runs a wizard as one modal dialog whose template is built in memory, with the pages as children
 * above a row of buttons. Wizard mode and at least one page must be set before DoModal, which
 * otherwise returns -1; OnInitDialog then creates the buttons and shows the start page. A click
 * travels through OnCommand to MoveTo, which lets the current page refuse, and on to ShowPage,
 * which sizes the sheet and swaps the pages. m_active ties these together: it is -1 until the
 * first page is shown, and Back and Next count from it.
 */
#include "platform/mfc/property_sheet.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

BEGIN_MESSAGE_MAP(CPropertySheet, CDialog)
ON_MESSAGE(PSM_SETWIZBUTTONS, OnSetWizButtons)
END_MESSAGE_MAP()

namespace {

// Geometry in pixels around the pages and of the button row.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
// The sheet's first size in dialog units, before it fits its first page.
constexpr short kInitialWidthDlu = 280;
constexpr short kInitialHeightDlu = 190;
constexpr WORD kFontPoints = 8;
constexpr char kFontFace[] = "MS Shell Dlg";

struct WizardButton {
    UINT id;
    const char* text;
    int slot; // from the right edge: 0 Cancel, 1 Next and Finish, 2 Back
};
const WizardButton kButtons[] = {
    {ID_WIZBACK, "< &Back", 2},
    {ID_WIZNEXT, "&Next >", 1},
    {ID_WIZFINISH, "Finish", 1},
    {IDCANCEL, "Cancel", 0},
};

void AppendText(std::vector<WORD>& words, const char* text) {
    // The array starts zeroed and its last cell is held back from the conversion, so the loop
    // below finds a terminator.
    wchar_t wide[256] = {};
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 255);
    for (const wchar_t* p = wide; *p; ++p)
        words.push_back(static_cast<WORD>(*p));
    words.push_back(0);
}

// A dialog template without controls: caption and font only.
std::vector<WORD> SheetTemplate(const char* caption) {
    // DLGTEMPLATE is 18 bytes, so this makes (18 + 1) / 2 = 9 words. The fields are filled through
    // head before anything is appended, because push_back may move the storage and leave head
    // dangling.
    std::vector<WORD> words((sizeof(DLGTEMPLATE) + 1) / 2, 0);
    auto* head = reinterpret_cast<DLGTEMPLATE*>(words.data());
    head->style = DS_SETFONT | DS_MODALFRAME | DS_CENTER | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    head->cdit = 0;
    head->cx = kInitialWidthDlu;
    head->cy = kInitialHeightDlu;
    words.push_back(0); // no menu
    words.push_back(0); // the dialog class
    AppendText(words, caption);
    // DS_SETFONT promises a point size and a face name, in this order, straight after the caption.
    words.push_back(kFontPoints);
    AppendText(words, kFontFace);
    return words;
}

} // namespace

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_caption(pszCaption ? pszCaption : ""), m_startPage(iSelectPage) {
    m_pParentWnd = pParentWnd;
}

CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    if (pPage != nullptr)
        m_pages.push_back(pPage);
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[size_t(nPage)] : nullptr;
}

int CPropertySheet::GetActiveIndex() const {
    return m_hWnd ? m_active : static_cast<int>(m_startPage);
}

INT_PTR CPropertySheet::DoModal() {
    if (!m_wizard || m_pages.empty())
        return -1;
    m_template = SheetTemplate(m_caption.GetString());
    InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATE>(m_template.data()), m_pParentWnd);
    // No page is active yet, so the first ShowPage finds no old page to hide, even when the sheet
    // is run again.
    m_active = -1;
    return CDialog::DoModal();
}

BOOL CPropertySheet::OnInitDialog() {
    CDialog::OnInitDialog();
    CreateButtons();
    int start = static_cast<int>(m_startPage);
    if (start >= GetPageCount())
        start = 0;
    ShowPage(start);
    return TRUE;
}

void CPropertySheet::CreateButtons() {
    const HFONT font = GetFontHandle();
    for (const WizardButton& entry : kButtons) {
        // Finish shares slot 1 with Next, so it starts hidden; OnSetWizButtons swaps the two.
        const DWORD visible = entry.id == ID_WIZFINISH ? 0 : WS_VISIBLE;
        HWND button = ::CreateWindowExA(
            0, "BUTTON", entry.text, WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON | visible, 0, 0, kButtonWidth,
            kButtonHeight, m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(entry.id)),
            ::GetModuleHandleA(nullptr), nullptr);
        ::SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

// Fits the sheet around the page and puts the buttons under it.
bool CPropertySheet::ShowPage(int index) {
    CPropertyPage* page = GetPage(index);
    if (page == nullptr)
        return false;
    if (page->m_hWnd == nullptr) {
        if (!page->Create(page->GetTemplateId(), this))
            return false;
        page->SetWindowPos(nullptr, kMargin, kMargin, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    page->OnSetActive();
    CPropertyPage* old = GetPage(m_active);
    m_active = index;

    RECT pageRect = {};
    page->GetWindowRect(&pageRect);
    const int pageWidth = pageRect.right - pageRect.left;
    const int pageHeight = pageRect.bottom - pageRect.top;
    const int clientWidth = pageWidth + 2 * kMargin;
    // One margin lies above the page, one between page and buttons, one below the buttons. A page
    // of 300 x 200 gives a client area of 314 x 244.
    const int clientHeight = pageHeight + 3 * kMargin + kButtonHeight;
    RECT frame = {0, 0, clientWidth, clientHeight};
    ::AdjustWindowRectEx(&frame, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const WizardButton& entry : kButtons) {
        // With a clientWidth of 314, Cancel lands at x = 232, Next and Finish at 151, and Back at
        // 70.
        const int x = clientWidth - kMargin - (entry.slot + 1) * kButtonWidth - entry.slot * kButtonGap;
        ::SetWindowPos(::GetDlgItem(m_hWnd, int(entry.id)), nullptr, x,
                       clientHeight - kMargin - kButtonHeight, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    page->ShowWindow(SW_SHOW);
    if (old != nullptr && old != page)
        old->ShowWindow(SW_HIDE);
    return true;
}

bool CPropertySheet::MoveTo(int index) {
    // Checked before the page is asked to leave: Back on page 0 gives index -1, and the current
    // page then stays without its OnKillActive being run.
    if (GetPage(index) == nullptr)
        return false;
    CPropertyPage* current = GetActivePage();
    if (current != nullptr && current->m_hWnd && !current->OnKillActive())
        return false;
    return ShowPage(index);
}

// A button that does not exist counts as disabled.
bool CPropertySheet::ButtonEnabled(UINT id) const {
    HWND button = ::GetDlgItem(m_hWnd, int(id));
    return button != nullptr && ::IsWindowEnabled(button);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const bool wizardButton = id == ID_WIZBACK || id == ID_WIZNEXT || id == ID_WIZFINISH;
    if (!wizardButton || HIWORD(wParam) != BN_CLICKED)
        return CDialog::OnCommand(wParam, lParam);
    // A click that reached a disabled button (posted before it was disabled) does nothing.
    if (!ButtonEnabled(id))
        return TRUE;
    // Handlers run while the old page is still active; their result is dropped, so it does not
    // hold back the move.
    CDialog::OnCommand(wParam, lParam);
    if (id == ID_WIZBACK)
        MoveTo(m_active - 1);
    else if (id == ID_WIZNEXT)
        MoveTo(m_active + 1);
    else
        EndDialog(ID_WIZFINISH);
    return TRUE;
}

void CPropertySheet::OnCancel() {
    if (ButtonEnabled(IDCANCEL))
        EndDialog(IDCANCEL);
}

LRESULT CPropertySheet::OnSetWizButtons(WPARAM, LPARAM lParam) {
    // The flags are the whole new state: a bit left out disables its button. PSWIZB_DISABLEDFINISH
    // puts Finish in Next's place but greyed, so PSWIZB_BACK with PSWIZB_DISABLEDFINISH shows a
    // usable Back and a grey Finish. Cancel is not touched.
    const DWORD flags = static_cast<DWORD>(lParam);
    const bool finish = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
    HWND back = ::GetDlgItem(m_hWnd, int(ID_WIZBACK));
    HWND next = ::GetDlgItem(m_hWnd, int(ID_WIZNEXT));
    HWND done = ::GetDlgItem(m_hWnd, int(ID_WIZFINISH));
    ::EnableWindow(back, (flags & PSWIZB_BACK) != 0);
    ::EnableWindow(next, (flags & PSWIZB_NEXT) != 0);
    ::EnableWindow(done, (flags & PSWIZB_FINISH) != 0);
    ::ShowWindow(next, finish ? SW_HIDE : SW_SHOW);
    ::ShowWindow(done, finish ? SW_SHOW : SW_HIDE);
    return 0;
}
