/*
 * Fills a form with up to three configured lines and paints the program's icon on it. The texts
 * are set once at the first update, while the icon is loaded, measured and released again at every
 * paint.
 */
#include "current/engine/shell/no_adapter_view.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"
#include "current/engine/runtime/program_icon.h"
#include "current/engine/shell/res/shell_resource.h"
#include "platform/mfc/data_exchange.h"

IMPLEMENT_DYNCREATE(CNoAdapterView, CFormView)

BEGIN_MESSAGE_MAP(CNoAdapterView, CFormView)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr int kIconBox = 48;
constexpr int kIconTop = 50;

} // namespace

// A 32 x 32 image is enlarged to 48 x 48, while 64 x 32 keeps its size because one side exceeds
// the box.
SIZE NoAdapterIconSize(SIZE image) {
    if (image.cx > kIconBox || image.cy > kIconBox)
        return image;
    return {kIconBox, kIconBox};
}

CNoAdapterView::CNoAdapterView() : CFormView(IDD_NO_ADAPTER) {}

void CNoAdapterView::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_NO_ADAPTER_TEXT1, m_text1);
    DDX_Control(pDX, IDC_NO_ADAPTER_TEXT2, m_text2);
    DDX_Control(pDX, IDC_NO_ADAPTER_TEXT3, m_text3);
}

void CNoAdapterView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    IniFileReader settings;
    settings.SetFileName(g_settingsIniPath.c_str());
    const struct {
        const char* key;
        int control;
    } lines[] = {{"NO_Adapter_TEXT1", IDC_NO_ADAPTER_TEXT1},
                 {"NO_Adapter_TEXT2", IDC_NO_ADAPTER_TEXT2},
                 {"NO_Adapter_TEXT3", IDC_NO_ADAPTER_TEXT3}};
    for (const auto& line : lines) {
        CString text = settings.ReadString("WLan Utility", line.key, "");
        // A missing or empty entry leaves the template's text in place.
        if (!text.IsEmpty())
            SetDlgItemText(line.control, text);
    }
}

void CNoAdapterView::OnPaint() {
    // Constructed before the icon is loaded, so the paint request is completed even on the early
    // return.
    CPaintDC dc(this);
    HICON icon = LoadProgramIcon();
    if (!icon)
        return;
    SIZE image = ProgramIconSize(icon);
    SIZE drawn = NoAdapterIconSize(image);
    int left = 0;
    if (HWND first = ::GetDlgItem(m_hWnd, IDC_NO_ADAPTER_TEXT1)) {
        RECT rect{};
        ::GetWindowRect(first, &rect);
        // Centres the icon over the first label's width: 300 wide with a 48 wide icon gives 126.
        left = (rect.right - rect.left - drawn.cx) / 2;
    }
    DrawIconEx(dc.m_hDC, left, kIconTop, icon, drawn.cx, drawn.cy, 0, nullptr, DI_NORMAL);
    DestroyIcon(icon);
}
