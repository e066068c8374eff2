// The list view's header and hit tests, image-list drawing, and tooltips of a window's tools.
#include "platform/mfc/mfc.h"
#include "platform/win/gdi.h"
#include "platform/win/message_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks a report-mode list of 30 rows through its wrapper, an image list drawn into a memory
// bitmap, and a tooltip whose text the window supplies on request. ListHeaderTest builds a new
// parent and list for each of its tests, and the column widths of 100, 60 and 70 fix the x
// coordinates used there. The drawing tests fill a bitmap with kPoison first and read pixels back,
// which tells a drawn pixel from an untouched one. The tooltip test sends mouse moves straight to
// a CToolWnd, whose hit test names the tool and whose notification handler later provides its
// text.
constexpr UINT kListId = 20;
constexpr COLORREF kPoison = RGB(1, 2, 3);
constexpr int kRowCount = 30;

// Notes the index of each item it is asked to draw and paints it black, so a test can check both
// the order of the calls and that the pixels reached the target device context.
class CRecordingHeader : public CHeaderCtrl {
public:
    std::vector<UINT> drawn;
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        drawn.push_back(item->itemID);
        ::FillRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
};

// Tools: the left half of the client area is tool 7, the right half has none.
class CToolWnd : public CWnd {
public:
    std::vector<UINT> asked;
    // Returns -1 where there is no tool, otherwise fills pTI and returns the tool's id. In the 200
    // pixel wide test window the limit is 100, so x = 50 hits tool 7 and x = 150 hits nothing.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFOA* pTI) const override {
        CRect client;
        GetClientRect(client);
        if (point.x >= client.Width() / 2)
            return -1;
        pTI->hwnd = m_hWnd;
        pTI->uId = 7;
        pTI->rect = client;
        // The callback marker makes the tooltip ask for its text with TTN_NEEDTEXTA, which ends in
        // OnNeedText. With a literal string here that request would not be made and `asked` would
        // stay empty.
        pTI->lpszText = LPSTR_TEXTCALLBACKA;
        return 7;
    }

protected:
    afx_msg BOOL OnNeedText(UINT id, NMHDR* pNMHDR, LRESULT* pResult) {
        asked.push_back(id);
        auto* tip = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        ::lstrcpynA(tip->szText, "seven", sizeof tip->szText);
        // The text lies in the buffer inside the notification structure, so the pointer is still
        // good after this handler has returned.
        tip->lpszText = tip->szText;
        *pResult = 0;
        // TRUE tells the message map that the notification is handled and stops the search for
        // another handler.
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CToolWnd, CWnd)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFFFFFF, OnNeedText)
END_MESSAGE_MAP()

class ListHeaderTest : public ::testing::Test {
protected:
    CWnd parent;
    CListCtrl list;
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
        // With LVS_OWNERDATA the list stores no rows of its own. The count set at the end of SetUp
        // is enough to give it 30 rows without inserting items.
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 280, 150),
                                &parent, kListId));
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
        list.InsertColumn(1, "Channel", LVCFMT_CENTER, 60);
        list.InsertColumn(2, "Signal", LVCFMT_RIGHT, 70);
        ASSERT_TRUE(list.SetItemCountEx(kRowCount, LVSICF_NOINVALIDATEALL));
    }
};

} // namespace

TEST_F(ListHeaderTest, HeaderItemsRectanglesAndFormats) {
    CHeaderCtrl* header = list.GetHeaderCtrl();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->m_hWnd, ListView_GetHeader(list.m_hWnd));
    EXPECT_EQ(3, header->GetItemCount());
    struct Case {
        int item, left, right, alignment;
    };
    // The edges are running sums of the column widths: 0 + 100 = 100, 100 + 60 = 160, 160 + 70 =
    // 230.
    const Case kCases[] = {{0, 0, 100, HDF_LEFT}, {1, 100, 160, HDF_CENTER}, {2, 160, 230, HDF_RIGHT}};
    for (const Case& c : kCases) {
        CRect rect(-1, -1, -1, -1);
        ASSERT_TRUE(header->GetItemRect(c.item, rect));
        EXPECT_EQ(c.left, rect.left) << c.item;
        EXPECT_EQ(c.right, rect.right) << c.item;
        HDITEMA item{};
        item.mask = HDI_FORMAT;
        ASSERT_TRUE(header->GetItem(c.item, &item));
        // The format also carries bits that are not about alignment, so they are masked off before
        // the comparison.
        EXPECT_EQ(c.alignment, item.fmt & HDF_JUSTIFYMASK) << c.item;
    }
    CRect poison(0xde, 0xad, 0xbe, 0xef);
    EXPECT_FALSE(header->GetItemRect(9, poison));
    // The -1 values show whether the array was filled at all. No column has been moved, so each
    // position holds its own index.
    int order[3] = {-1, -1, -1};
    ASSERT_TRUE(header->GetOrderArray(order, 3));
    EXPECT_EQ(2, order[2]);
    int listOrder[3] = {-1, -1, -1};
    ASSERT_TRUE(list.GetColumnOrderArray(listOrder, 3));
    EXPECT_EQ(1, listOrder[1]);
}

TEST_F(ListHeaderTest, OwnerDrawnHeaderItemsAreDrawnByTheHeaderObject) {
    CRecordingHeader header;
    // Subclassing ties this object to the header's handle, so GetHeaderCtrl has to return it from
    // here on instead of some other wrapper.
    ASSERT_TRUE(header.SubclassWindow(ListView_GetHeader(list.m_hWnd)));
    EXPECT_EQ(&header, list.GetHeaderCtrl()) << "the header's own object";
    for (int i = 0; i < header.GetItemCount(); ++i) {
        HDITEMA item{};
        item.mask = HDI_FORMAT;
        header.GetItem(i, &item);
        // The bit is added to the format just read, which keeps the item's alignment. Without it
        // the header would draw the item itself and DrawItem would not be called.
        item.fmt |= HDF_OWNERDRAW;
        ASSERT_TRUE(header.SetItem(i, &item));
    }
    CRect client;
    header.GetClientRect(client);
    sv::win::MemoryDc dc;
    sv::win::BitmapHandle bitmap = sv::win::CreateBitmap32(client.Width(), client.Height());
    sv::win::SelectScope select(dc.Dc(), bitmap.Get());
    sv::win::FillSolidRect(dc.Dc(), client, kPoison);
    // WM_PRINTCLIENT draws into the given device context, so the test works although the parent
    // window is never shown.
    header.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Dc()), PRF_CLIENT);
    EXPECT_EQ((std::vector<UINT>{0, 1, 2}), header.drawn);
    // x = 150 lies in the second item, which spans 100 to 160. Black there instead of kPoison
    // shows that DrawItem painted into this bitmap.
    EXPECT_EQ(RGB(0, 0, 0), ::GetPixel(dc.Dc(), 150, client.Height() / 2));
}

TEST_F(ListHeaderTest, HitTestsAndCellRectangles) {
    CRect row;
    ASSERT_TRUE(list.GetItemRect(2, row, LVIR_BOUNDS));
    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(2, 1, LVIR_BOUNDS, cell));
    EXPECT_EQ(100, cell.left);
    EXPECT_EQ(160, cell.right);
    EXPECT_EQ(row.top, cell.top);

    struct Case {
        CPoint point;
        int item, subItem;
    };
    // The y value comes from the row's own rectangle, so the cases do not depend on the font
    // height. The x values fall into the columns 0-100, 100-160 and 160-230, and 270 is past the
    // last column but still inside the 280 wide list.
    const Case kCases[] = {
        {CPoint(20, row.CenterPoint().y), 2, 0},
        {CPoint(130, row.CenterPoint().y), 2, 1},
        {CPoint(200, row.CenterPoint().y), 2, 2},
        {CPoint(270, row.CenterPoint().y), -1, -1}, // right of the columns
    };
    for (const Case& c : kCases) {
        LVHITTESTINFO info{};
        info.pt = c.point;
        list.SubItemHitTest(&info);
        EXPECT_EQ(c.item, info.iItem) << c.point.x;
        // The sub-item and the flags are compared only for points that should hit a row.
        if (c.item >= 0) {
            EXPECT_EQ(c.subItem, info.iSubItem) << c.point.x;
            EXPECT_TRUE(info.flags & LVHT_ONITEM) << c.point.x;
        }
    }
    UINT flags = 0xdeadbeef;
    EXPECT_EQ(2, list.HitTest(CPoint(20, row.CenterPoint().y), &flags));
    EXPECT_TRUE(flags & LVHT_ONITEM);
}

TEST_F(ListHeaderTest, ScrollingTopIndexAndHotItem) {
    EXPECT_EQ(0, list.GetTopIndex());
    const int perPage = list.GetCountPerPage();
    EXPECT_GT(perPage, 0);
    // There must be rows out of view, or the scroll below would have nowhere to go.
    EXPECT_LT(perPage, kRowCount);
    CRect row;
    list.GetItemRect(0, row, LVIR_BOUNDS);
    // Scroll takes pixels in report view, so four row heights should move the top row from 0 to 4.
    // The scroll bar position counts rows and is expected to be 4 too.
    ASSERT_TRUE(list.Scroll(CSize(0, row.Height() * 4)));
    EXPECT_EQ(4, list.GetTopIndex());
    EXPECT_EQ(4, ::GetScrollPos(list.m_hWnd, SB_VERT));
    list.SetHotItem(3);
    EXPECT_EQ(3, list.GetHotItem());
    EXPECT_EQ(nullptr, list.GetImageList(LVSIL_SMALL));
    CImageList images;
    ASSERT_TRUE(images.Create(8, 8, ILC_COLOR32, 1, 1));
    list.SetImageList(&images, LVSIL_SMALL);
    ASSERT_NE(nullptr, list.GetImageList(LVSIL_SMALL));
    EXPECT_EQ(images.m_hImageList, list.GetImageList(LVSIL_SMALL)->m_hImageList);
    EXPECT_EQ(nullptr, list.GetImageList(7));
}

TEST(ImageListDrawing, DrawIndirectImageInfoAndBackground) {
    CImageList images;
    ASSERT_TRUE(images.Create(8, 6, ILC_COLOR32, 1, 1));
    sv::win::BitmapHandle red = sv::win::CreateBitmap32(8, 6);
    {
        // The inner block ends the selection before Add uses the bitmap, because GDI allows a
        // bitmap in only one device context at a time.
        sv::win::MemoryDc dc;
        sv::win::SelectScope select(dc.Dc(), red.Get());
        sv::win::FillSolidRect(dc.Dc(), {0, 0, 8, 6}, RGB(200, 0, 0));
    }
    // The typed null means there is no mask bitmap. Add returns the index of the new image, which
    // is 0 in an empty list.
    ASSERT_EQ(0, images.Add(red.Get(), static_cast<HBITMAP>(nullptr)));
    IMAGEINFO info{};
    ASSERT_TRUE(images.GetImageInfo(0, &info));
    EXPECT_EQ(8, info.rcImage.right - info.rcImage.left);
    EXPECT_EQ(6, info.rcImage.bottom - info.rcImage.top);
    IMAGEINFO untouched{};
    untouched.rcImage.left = 0xdead;
    EXPECT_FALSE(images.GetImageInfo(3, &untouched));

    images.SetBkColor(RGB(0, 0, 90));
    EXPECT_EQ(RGB(0, 0, 90), images.GetBkColor());
    images.SetBkColor(CLR_NONE);
    EXPECT_EQ(CLR_NONE, images.GetBkColor());

    sv::win::MemoryDc dc;
    sv::win::BitmapHandle canvas = sv::win::CreateBitmap32(20, 20);
    sv::win::SelectScope select(dc.Dc(), canvas.Get());
    sv::win::FillSolidRect(dc.Dc(), {0, 0, 20, 20}, kPoison);
    // An 8 by 6 image at (5, 5) covers x 5 to 12 and y 5 to 10. So (6, 6) must be red, while (4,
    // 4) and (13, 11) lie just outside two opposite corners and must keep the marker colour.
    ASSERT_TRUE(images.DrawIndirect(dc.Dc(), 0, CPoint(5, 5), CSize(8, 6), CPoint(0, 0)));
    EXPECT_EQ(RGB(200, 0, 0), ::GetPixel(dc.Dc(), 6, 6));
    EXPECT_EQ(kPoison, ::GetPixel(dc.Dc(), 4, 4));
    EXPECT_EQ(kPoison, ::GetPixel(dc.Dc(), 13, 11));
}

TEST(ToolTips, OneToolRenewedAsThePointerMovesAndItsTextFromTheWindow) {
    CToolWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "tools", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    EXPECT_EQ(nullptr, wnd.GetToolTipWindow());
    wnd.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    ASSERT_TRUE(wnd.EnableToolTips(TRUE));
    HWND tip = wnd.GetToolTipWindow();
    ASSERT_NE(nullptr, tip);
    EXPECT_EQ(wnd.m_hWnd, ::GetWindow(tip, GW_OWNER));

    struct Step {
        int x;
        LRESULT tools;
    };
    // The client area is 200 wide, so 10 and 50 hit the same tool and the count stays 1. At 150
    // the tool must be gone, and at 20 it must be back.
    const Step kSteps[] = {{10, 1}, {50, 1}, {150, 0}, {20, 1}};
    for (const Step& step : kSteps) {
        wnd.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(step.x, 10));
        EXPECT_EQ(step.tools, ::SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0)) << step.x;
    }
    TOOLINFOA tool{};
    // The common controls tell versions of this structure apart by its size, so cbSize has to be
    // set before the message is sent.
    tool.cbSize = sizeof tool;
    ASSERT_TRUE(::SendMessageA(tip, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(7u, tool.uId);
    EXPECT_EQ(wnd.m_hWnd, tool.hwnd);

    char text[80] = "poison";
    tool.lpszText = text;
    ::SendMessageA(tip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ("seven", text);
    // One entry means the text was asked for once, here, and not while the pointer moved. The 7 is
    // the tool's id, which arrives as the id of the notification.
    EXPECT_EQ((std::vector<UINT>{7}), wnd.asked);

    ASSERT_TRUE(wnd.EnableToolTips(FALSE));
    EXPECT_EQ(nullptr, wnd.GetToolTipWindow());
    EXPECT_FALSE(::IsWindow(tip));
    wnd.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10)); // nothing to relay to
}
