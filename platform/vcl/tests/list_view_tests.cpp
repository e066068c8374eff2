// TListView: stable sorts that carry each row's Data and keep the selection, and the list's
// notifications and keys turned into its events.
#include "platform/vcl/tests/test_form.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using namespace sv::vcl;
using namespace sv::vcl::test;

namespace {

// Reads the rows as the component holds them. WindowRowText asks the window instead, so the two
// together show whether they agree.
std::vector<std::string> Captions(const TListView& list) {
    std::vector<std::string> captions;
    for (int i = 0; i < list.ItemCount(); ++i)
        captions.push_back(list.Item(i).Caption);
    return captions;
}

// The zeroed iSubItem selects the first column, the row's caption. The text is cut at 63
// characters to fit the buffer.
std::string WindowRowText(const TListView& list, int row) {
    char text[64] = {};
    LVITEMA item{};
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list.Handle(), LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

} // namespace

TEST(ListView, AlphaSortIsStableCarriesDataAndKeepsTheSelection) {
    TTestForm form(nullptr);
    // Must come after the form, its owner and the parent of its window: locals are destroyed in
    // reverse order, so the list goes first.
    TListView list(&form);
    list.Parent = form.Panel1;
    list.AddColumn({"", 40, TAlignment::taLeftJustify});
    struct Row {
        const char* caption;
        const char* key;
    } rows[] = {{"a", "2"}, {"b", "1"}, {"c", "2"}, {"d", "1"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        TListItem item{rows[i].caption, {rows[i].key}, -1};
        // Numbers the rows 100 to 103 in their first order, so a row can be recognised wherever a
        // sort puts it.
        item.Data = static_cast<intptr_t>(i) + 100;
        list.AddItem(item);
    }
    list.Select(2);
    int seenData = -1;
    list.OnCompare = [&](TObject*, const TListItem& a, const TListItem& b, int data, int& compare) {
        seenData = data;
        // Only the SubItem key decides. Rows b and d share "1", a and c share "2", and a stable
        // sort keeps each pair in its old order: b, d, a, c.
        compare = a.SubItems[0].compare(b.SubItems[0]);
    };
    // The 5 means nothing to the sort itself and is only handed on to OnCompare as its data
    // argument.
    list.AlphaSort(5);
    EXPECT_EQ(seenData, 5);
    EXPECT_EQ(Captions(list), (std::vector<std::string>{"b", "d", "a", "c"}));
    // Row b began at index 1 and carries 101; row c began at index 2 and carries 102. Data has
    // moved along with the captions.
    EXPECT_EQ(list.Item(0).Data, 101);
    EXPECT_EQ(list.Item(3).Data, 102);
    // The selection belongs to the row and not the index: c was selected at 2 and now stands at 3.
    EXPECT_EQ(list.Selected(), 3) << "row c stays selected";
    EXPECT_EQ(WindowRowText(list, 0), "b");
    // A comparison that calls all rows equal must leave the order alone.
    list.CustomSort([](const TListItem&, const TListItem&) { return 0; });
    EXPECT_EQ(Captions(list), (std::vector<std::string>{"b", "d", "a", "c"}));
    list.Select(-1);
    EXPECT_EQ(list.Selected(), -1);
}

TEST(ListView, NotificationsAndKeysBecomeEvents) {
    TTestForm form(nullptr);
    TListView list(&form);
    list.Parent = form.Panel1;
    list.AddColumn({"", 40, TAlignment::taLeftJustify});
    list.AddItem({"row", {}, -1});
    std::vector<std::string> events;
    list.OnColumnClick = [&](TObject*, int column) { events.push_back("column " + std::to_string(column)); };
    list.OnClick = [&](TObject*) { events.push_back("click"); };
    list.OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
        events.push_back("down " + std::to_string(key));
    };
    list.OnKeyUp = [&](TObject*, WORD& key, TShiftState) { events.push_back("up " + std::to_string(key)); };
    list.OnCustomDrawItem = [&](TObject*, int item, COLORREF& background) {
        // Other rows leave the colour as it was passed in, so row 1 reports white below.
        if (item == 0)
            background = RGB(1, 2, 3);
    };
    // Built by hand as the list view control would send it. It goes to the panel because
    // notifications go to the parent, which must pass it back to the list named in hwndFrom. The
    // clicked column travels in iSubItem.
    NMLISTVIEW column{};
    column.hdr.hwndFrom = list.Handle();
    column.hdr.code = LVN_COLUMNCLICK;
    column.iSubItem = 2;
    SendMessageA(form.Panel1->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&column));
    NMHDR click{list.Handle(), 0, static_cast<UINT>(NM_CLICK)};
    SendMessageA(form.Panel1->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    // Keys, unlike notifications, go straight to the list's own window. VK_DOWN is 40, hence "down
    // 40" and "up 40".
    SendMessageA(list.Handle(), WM_KEYDOWN, VK_DOWN, 0);
    SendMessageA(list.Handle(), WM_KEYUP, VK_DOWN, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"column 2", "click", "down 40", "up 40"}));
    EXPECT_EQ(list.ItemBackground(0), RGB(1, 2, 3));
    EXPECT_EQ(list.ItemBackground(1), RGB(255, 255, 255));
}

TEST(ListView, SmallImagesAndRowSelectReachTheWindowWhicheverComesFirst) {
    // Declared outside the loop so that it outlives both forms and can be checked after their
    // windows are gone.
    TImageList icons(nullptr);
    // LoadIconA returns a shared system icon, which must not be destroyed, so the list gets a
    // copy.
    icons.SetIcon(2, CopyIcon(LoadIconA(nullptr, IDI_APPLICATION)));
    for (bool imagesFirst : {true, false}) {
        SCOPED_TRACE(imagesFirst);
        TTestForm form(nullptr);
        // Owned by the form, which frees it at the end of each pass.
        auto* list = new TListView(&form);
        // Set before the list has a parent, the values must be remembered and applied once it has
        // its window. Set afterwards, they must reach the window that is already there.
        if (imagesFirst) {
            list->SmallImages = &icons;
            list->RowSelect = true;
        }
        list->Parent = form.Panel1;
        if (!imagesFirst) {
            list->SmallImages = &icons;
            list->RowSelect = true;
        }
        list->AddColumn({"", 40, TAlignment::taLeftJustify});
        list->AddItem({"a", {}, 2});
        auto images =
            reinterpret_cast<HIMAGELIST>(SendMessageA(list->Handle(), LVM_GETIMAGELIST, LVSIL_SMALL, 0));
        EXPECT_EQ(images, icons.Handle());
        // Slots 0 and 1 are blank places, slot 2 the icon.
        EXPECT_EQ(ImageList_GetImageCount(images), 3);
        const DWORD extended =
            static_cast<DWORD>(SendMessageA(list->Handle(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
        EXPECT_TRUE(extended & LVS_EX_FULLROWSELECT) << std::hex << extended;
        // Guards against turning on more than was asked for: full-row selection must not bring
        // grid lines with it.
        EXPECT_FALSE(extended & LVS_EX_GRIDLINES) << std::hex << extended;
    }
    // The windows are gone; the image list is still the TImageList's.
    EXPECT_EQ(ImageList_GetImageCount(icons.Handle()), 3);
}
