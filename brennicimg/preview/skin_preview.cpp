// Shows the skin as the skinned window would: a background picture of the library with a
// page template created from the library on its frame, sample texts, button pictures and
// list images. For people to look at (tools/skinart/screenshot.sh); not a test.
#include <windows.h>
#include <commctrl.h>

#include <iterator>

#include "brennic_ids.h"

namespace {

// WM_PAINT copies this much of the background from its top left corner, in pixels, and OpenPreview
// sizes the window so that its client area is the same.
constexpr int kClientWidth = 750;
constexpr int kClientHeight = 460;
constexpr int kWindowGap = 16;
constexpr COLORREF kLabelColour = RGB(79, 79, 79);
constexpr COLORREF kTitleColour = RGB(255, 255, 255);
// ImageList_AddMasked makes pixels of this colour transparent, so a white pixel anywhere in the
// strip lets the list show through.
constexpr COLORREF kListMask = RGB(255, 255, 255);
// Segments stand 11 pixels apart and are drawn 9 wide, which leaves a gap of 2. The tenth starts
// 99 pixels from the bar's left edge and ends at 108.
constexpr int kBarSegments = 10;
constexpr int kBarSegmentStep = 11;

struct TextCase {
    int id;
    const char* text;
};

struct ButtonPicture {
    int id;
    int bitmap;
};

// lit counts segments from the left: 9 paints nine lit ones and one dark one.
struct BarCase {
    int id;
    int lit;
};

// image is an index into the image list cut from the strip, not a resource id.
struct SurveyRow {
    const char* ssid;
    const char* channel;
    const char* signal;
    int image;
};

const SurveyRow kSurveyRows[] = {
    {"lab-net", "1", "92%", SKIN_LIST_IMAGE_INFRA_SECURED},
    {"guest", "6", "71%", SKIN_LIST_IMAGE_INFRA_OPEN},
    {"workshop", "11", "54%", SKIN_LIST_IMAGE_ADHOC_SECURED},
    {"field-kit", "11", "33%", SKIN_LIST_IMAGE_ADHOC_OPEN},
};

// One row describes one window. Each pointer goes with its count, and a null pointer needs a count
// of 0 so that the loops skip it. The rows and arrays are static because an open window keeps a
// pointer to its row.
struct PreviewPage {
    const char* caption;
    int background;
    int pageTemplate;
    const TextCase* texts;
    size_t textCount;
    const int* titles;
    size_t titleCount;
    const ButtonPicture* buttons;
    size_t buttonCount;
    const BarCase* bars;
    size_t barCount;
    int surveyList; // list view filled with kSurveyRows, 0 for none
};

const TextCase kLinkInfoTexts[] = {
    {IDC_LINKINFO_VALUE_PROFILE, "Office"},
    {IDC_LINKINFO_VALUE_SSID, "lab-net"},
    {IDC_LINKINFO_VALUE_AP_MAC, "02:1A:2B:3C:4D:5E"},
    {IDC_LINKINFO_VALUE_NETTYPE, "Infrastructure"},
    {IDC_LINKINFO_VALUE_TXSPEED, "54 Mbps"},
    {IDC_LINKINFO_VALUE_SECURITY, "WPA2-PSK"},
    {IDC_LINKINFO_VALUE_CHANNEL, "1 (2412 MHz)"},
    {IDC_LINKINFO_VALUE_TXRATE, "312 Kbps"},
    {IDC_LINKINFO_VALUE_RXRATE, "1480 Kbps"},
    {IDC_LINKINFO_VALUE_AUTH, "WPA2-PSK"},
    {IDC_LINKINFO_VALUE_MODE, "802.11g"},
    {IDC_LINKINFO_VALUE_TXTOTAL, "18211"},
    {IDC_LINKINFO_VALUE_RXTOTAL, "40972"},
    {IDC_LINKINFO_VALUE_QUALITY, "85%"},
};
const int kLinkInfoTitles[] = {IDC_LINKINFO_TITLE, IDC_LINKINFO_STAT_TITLE};
const ButtonPicture kLinkInfoButtons[] = {{IDC_LINKINFO_TREND_CHART, IDB_SKIN_BTN_TREND_CHART}};
const BarCase kLinkInfoBars[] = {{IDC_LINKINFO_SIGNAL_BAR, 9}, {IDC_LINKINFO_QUALITY_BAR, 8}};

const TextCase kSurveyTexts[] = {
    {IDC_SURVEY_VALUE_NETTYPE, "Infrastructure"},
    {IDC_SURVEY_VALUE_CHANNEL, "1"},
    {IDC_SURVEY_VALUE_SECURITY, "WPA2-PSK"},
    {IDC_SURVEY_VALUE_MAC, "02:1A:2B:3C:4D:5E"},
    {IDC_SURVEY_VALUE_TIME, "9:5:7"},
};
const int kSurveyTitles[] = {IDC_SURVEY_LIST_TITLE, IDC_SURVEY_DETAILS_TITLE};
const ButtonPicture kSurveyButtons[] = {{IDC_SURVEY_RESCAN, IDB_SKIN_BTN_SCAN},
                                        {IDC_SURVEY_CONNECT, IDB_SKIN_BTN_CONNECT}};

const PreviewPage kPages[] = {
    {"Skin preview: Link Info", IDB_SKIN_BACK_LINKINFO, IDD_SKIN_LINKINFO, kLinkInfoTexts,
     std::size(kLinkInfoTexts), kLinkInfoTitles, std::size(kLinkInfoTitles), kLinkInfoButtons,
     std::size(kLinkInfoButtons), kLinkInfoBars, std::size(kLinkInfoBars), 0},
    {"Skin preview: Site Survey", IDB_SKIN_BACK_SITESURVEY, IDD_SKIN_SITE_SURVEY, kSurveyTexts,
     std::size(kSurveyTexts), kSurveyTitles, std::size(kSurveyTitles), kSurveyButtons,
     std::size(kSurveyButtons), nullptr, 0, IDC_SURVEY_LIST},
};

// Set once in WinMain before the first window opens. Both the bitmaps and the dialog templates are
// taken from this module.
HMODULE g_skin;

// Shared by the two windows of one preview: the frame finds it in GWLP_USERDATA, the page in
// DWLP_USER. Both paint from the same background bitmap.
struct PageState {
    const PreviewPage* page;
    HBITMAP background;
    POINT origin; // the page's place in the window's client area
};

// Zero width and height without LR_DEFAULTSIZE keep the stored size. Without LR_SHARED each call
// makes a new bitmap, which belongs to the caller.
HBITMAP LoadSkinBitmap(int id) {
    return static_cast<HBITMAP>(LoadImageA(g_skin, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, 0));
}

// Copies without scaling. The old bitmap is selected back before the memory DC goes, so the
// picture is free to be selected again or deleted.
void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, int srcX, int srcY, int w, int h) {
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(dc, x, y, w, h, memory, srcX, srcY, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}

RECT ChildRect(HWND page, int id) {
    RECT rc = {};
    GetWindowRect(GetDlgItem(page, id), &rc);
    // A RECT is laid out as two POINTs, so both corners are converted in one call; the null source
    // window stands for screen coordinates.
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// The bars' controls are hidden but still mark the places: a hidden window keeps its rectangle.
// With lit at 8, segments 0 to 7 get the lit picture, and 8 and 9 the dark one, segment 8 starting
// at left + 88.
void PaintBars(HWND page, HDC dc, const PreviewPage& p) {
    HBITMAP lit = LoadSkinBitmap(IDB_SKIN_BAR_LIT);
    HBITMAP dark = LoadSkinBitmap(IDB_SKIN_BAR_DARK);
    for (size_t i = 0; i < p.barCount; ++i) {
        RECT rc = ChildRect(page, p.bars[i].id);
        for (int s = 0; s < kBarSegments; ++s)
            DrawBitmap(dc, s < p.bars[i].lit ? lit : dark, rc.left + s * kBarSegmentStep, rc.top + 2, 0, 0, 9,
                       9);
    }
    DeleteObject(lit);
    DeleteObject(dark);
}

bool IsTitle(const PreviewPage& p, int id) {
    for (size_t i = 0; i < p.titleCount; ++i)
        if (p.titles[i] == id)
            return true;
    return false;
}

// The rows are not inserted. The list learns their number and then asks for text and images
// through LVN_GETDISPINFO, which PageProc passes to AnswerSurveyRow.
void FillSurveyList(HWND list) {
    HIMAGELIST images = ImageList_Create(SKIN_LIST_IMAGE_WIDTH, 22, ILC_COLOR24 | ILC_MASK, 6, 0);
    HBITMAP strip = LoadSkinBitmap(IDB_SKIN_LIST_IMAGES);
    ImageList_AddMasked(images, strip, kListMask);
    // The image list has its own copy of the pixels by now.
    DeleteObject(strip);
    ListView_SetImageList(list, images, LVSIL_SMALL);
    const char* headings[] = {"SSID", "Channel", "Signal"};
    const int widths[] = {170, 90, 90};
    for (int c = 0; c < 3; ++c) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<char*>(headings[c]);
        column.cx = widths[c];
        SendMessageA(list, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&column));
    }
    // The count has to be set before the selection, since row 0 does not exist until then.
    ListView_SetItemCountEx(list, std::size(kSurveyRows), 0);
    ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
}

// Fills in just what the mask asks for. A row outside the table leaves the request untouched, and
// a column past the third falls back to the SSID.
void AnswerSurveyRow(NMLVDISPINFOA* info) {
    LVITEMA& item = info->item;
    if (item.iItem < 0 || item.iItem >= static_cast<int>(std::size(kSurveyRows)))
        return;
    const SurveyRow& row = kSurveyRows[item.iItem];
    if (item.mask & LVIF_TEXT) {
        const char* cells[] = {row.ssid, row.channel, row.signal};
        // lstrcpynA cuts the text to cchTextMax characters, terminating zero included.
        lstrcpynA(item.pszText, cells[item.iSubItem < 3 ? item.iSubItem : 0], item.cchTextMax);
    }
    if (item.mask & LVIF_IMAGE)
        item.iImage = row.image;
}

// Serves the real page and also the template that OpenPreview creates just for measuring. That one
// passes 0 as lParam, so its state stays null; so does the page's own until WM_INITDIALOG stores
// it. Hence the checks of state before use.
INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<PageState*>(GetWindowLongPtrA(page, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(page, DWLP_USER, lParam);
        return TRUE;
    case WM_ERASEBKGND:
        if (state) {
            RECT rc;
            GetClientRect(page, &rc);
            auto dc = reinterpret_cast<HDC>(wParam);
            // The page shows the part of the window's picture that lies behind it. With origin at
            // 158,116, page pixel 0,0 takes background pixel 158,116, and the picture runs on
            // across the page's edge.
            DrawBitmap(dc, state->background, 0, 0, state->origin.x, state->origin.y, rc.right, rc.bottom);
            PaintBars(page, dc, *state->page);
        }
        // A dialog procedure hands over the result of this message through DWLP_MSGRESULT. TRUE
        // says the background is done; otherwise the dialog would fill it with its own brush, over
        // the picture and bars.
        SetWindowLongPtrA(page, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_CTLCOLORSTATIC: {
        auto dc = reinterpret_cast<HDC>(wParam);
        SetBkMode(dc, TRANSPARENT);
        bool title = state && IsTitle(*state->page, GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
        SetTextColor(dc, title ? kTitleColour : kLabelColour);
        // This message is one of the few whose result a dialog procedure returns directly. The
        // null brush and the transparent mode keep the picture visible behind the text.
        return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->code == LVN_GETDISPINFOA)
            AnswerSurveyRow(reinterpret_cast<NMLVDISPINFOA*>(lParam));
        return FALSE;
    }
    }
    return FALSE;
}

// The button pictures take the place of the template's push buttons.
void PutButtonPictures(HWND page, const PreviewPage& p) {
    for (size_t i = 0; i < p.buttonCount; ++i) {
        RECT rc = ChildRect(page, p.buttons[i].id);
        ShowWindow(GetDlgItem(page, p.buttons[i].id), SW_HIDE);
        // The size can be 0 by 0 because an SS_BITMAP static takes on the size of its picture at
        // STM_SETIMAGE.
        HWND picture = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE | SS_BITMAP, rc.left, rc.top, 0,
                                       0, page, nullptr, nullptr, nullptr);
        SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP,
                     reinterpret_cast<LPARAM>(LoadSkinBitmap(p.buttons[i].bitmap)));
    }
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<PageState*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    switch (message) {
    case WM_ERASEBKGND:
        // WM_PAINT covers the whole client area, so erasing first would just add flicker.
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (state)
            DrawBitmap(dc, state->background, 0, 0, 0, 0, kClientWidth, kClientHeight);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        // Both windows share one message loop, so closing either ends the program.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// The order matters: the frame window must exist before its page, and the origin must be known
// before the page paints. Both windows stay hidden until texts, bars, pictures and list are in
// place.
void OpenPreview(const PreviewPage& p, int x, int y) {
    auto* state = new PageState{&p, LoadSkinBitmap(p.background), {}};
    // Without a sizing border or a maximize box the client area keeps the size of the picture.
    // WS_CLIPCHILDREN keeps the frame's painting off the page.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    RECT frame = {0, 0, kClientWidth, kClientHeight};
    AdjustWindowRect(&frame, style, FALSE);
    HWND window =
        CreateWindowExA(0, "SkinPreviewFrame", p.caption, style, x, y, frame.right - frame.left,
                        frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));

    // The frame placeholder of the skinned main window, 105,58 in dialog units.
    HWND variant = CreateDialogParamA(g_skin, IDD_SKIN_MAIN_UI_II_NAME, nullptr, PageProc, 0);
    // Measured on a created dialog because the pixel position depends on the template's font.
    RECT placeholder = ChildRect(variant, IDC_MAINUI_FRAME);
    DestroyWindow(variant);
    state->origin = {placeholder.left, placeholder.top};

    HWND page = CreateDialogParamA(g_skin, MAKEINTRESOURCEA(p.pageTemplate), window, PageProc,
                                   reinterpret_cast<LPARAM>(state));
    SetWindowPos(page, nullptr, placeholder.left, placeholder.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    for (size_t i = 0; i < p.textCount; ++i)
        SetDlgItemTextA(page, p.texts[i].id, p.texts[i].text);
    // Hidden so that the controls do not cover the segments painted at their places.
    for (size_t i = 0; i < p.barCount; ++i)
        ShowWindow(GetDlgItem(page, p.bars[i].id), SW_HIDE);
    PutButtonPictures(page, p);
    if (p.surveyList)
        FillSurveyList(GetDlgItem(page, p.surveyList));
    ShowWindow(page, SW_SHOW);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
}

} // namespace

// The control classes must be registered before a template with a list view is created, and the
// library loaded before the first window asks it for a picture.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    g_skin = LoadLibraryA(BRENNICIMG_FILE_NAME);
    if (!g_skin)
        return 1;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = FrameProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "SkinPreviewFrame";
    RegisterClassA(&wc);
    int x = 0;
    for (const auto& page : kPages) {
        OpenPreview(page, x, 0);
        // The second window opens at x = 766.
        x += kClientWidth + kWindowGap;
    }
    MSG msg;
    // Ends on WM_QUIT, which gives 0, and also on an error, which gives -1.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
