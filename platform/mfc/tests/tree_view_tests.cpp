// CTreeView and CTreeCtrl: the view's window is the tree control; items, data, states and
// images through the wrapper; the tree's notifications reflected back to the view's map.
#include "platform/mfc/mfc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Creates a tree view inside a parent window and checks two things: that the CTreeCtrl wrapper
// reads back what was put in, and where the tree's notifications end up. A notification is sent to
// the parent, which first offers it to the view; a match in the view's map ends it there, and
// otherwise the parent's own entry runs. Handlers on both sides append to g_notes, which has to be
// emptied before a new comparison, since the whole list is compared.
std::vector<std::string> g_notes;

class CRecordingTreeView : public CTreeView {
    DECLARE_DYNCREATE(CRecordingTreeView)
public:
    // Comparing the sender with m_hWnd shows that the view is hearing about itself, not about some
    // child of its own.
    afx_msg void OnDblclk(NMHDR* header, LRESULT* result) {
        g_notes.push_back("view dblclk from " + std::string(header->hwndFrom == m_hWnd ? "self" : "other"));
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRecordingTreeView, CTreeView)
BEGIN_MESSAGE_MAP(CRecordingTreeView, CTreeView)
ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblclk)
END_MESSAGE_MAP()

constexpr UINT kTreeId = 5;
constexpr UINT kOtherId = 6;

// Listens for the tree's double click too, so that a missing parent entry proves the view took the
// notification, and so that an unreflected one leaves a trace.
class CTreeParent : public CWnd {
public:
    afx_msg void OnTreeDblclk(NMHDR*, LRESULT*) { g_notes.push_back("parent dblclk"); }
    afx_msg void OnTreeClick(NMHDR*, LRESULT*) { g_notes.push_back("parent click"); }
    afx_msg void OnOtherDblclk(NMHDR*, LRESULT*) { g_notes.push_back("parent other dblclk"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTreeParent, CWnd)
ON_NOTIFY(NM_DBLCLK, kTreeId, OnTreeDblclk)
ON_NOTIFY(NM_CLICK, kTreeId, OnTreeClick)
ON_NOTIFY(NM_DBLCLK, kOtherId, OnOtherDblclk)
END_MESSAGE_MAP()

class TreeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_notes.clear();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "tree view test", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300,
                                    nullptr, nullptr));
        // Has to come from the heap and is not deleted by the test: TearDown destroys the parent,
        // which takes the view's window along.
        view = new CRecordingTreeView;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | TVS_HASLINES,
                                 CRect(0, 0, 200, 200), &parent, kTreeId));
    }
    void TearDown() override { parent.DestroyWindow(); }
    CTreeParent parent;
    CRecordingTreeView* view = nullptr; // deletes itself with its window
};

TEST_F(TreeViewTest, TheViewWindowIsTheTreeControl) {
    char className[64] = {};
    GetClassNameA(view->m_hWnd, className, sizeof className);
    EXPECT_STREQ(className, WC_TREEVIEWA);
    EXPECT_EQ(view->GetTreeCtrl().m_hWnd, view->m_hWnd);
    // The handle maps back to the view, not to the wrapper that GetTreeCtrl returns for the same
    // window.
    EXPECT_EQ(CWnd::FromHandle(view->m_hWnd), view);
    EXPECT_TRUE(view->GetStyle() & TVS_HASLINES);
    view->ModifyStyle(0, TVS_LINESATROOT | TVS_SHOWSELALWAYS);
    EXPECT_EQ(view->GetStyle() & (TVS_LINESATROOT | TVS_SHOWSELALWAYS),
              static_cast<DWORD>(TVS_LINESATROOT | TVS_SHOWSELALWAYS));
}

TEST_F(TreeViewTest, ItemsTextsDataStatesAndImages) {
    CTreeCtrl& tree = view->GetTreeCtrl();
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 4, 4));
    EXPECT_EQ(tree.SetImageList(&images, TVSIL_NORMAL), nullptr);
    EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL), images.GetSafeHandle());

    HTREEITEM root = tree.InsertItem("My Computer", 3, 3);
    ASSERT_NE(root, nullptr);
    // Sets every bit, so a value cut to fewer bits on a 64-bit build would not compare equal.
    tree.SetItemData(root, static_cast<DWORD_PTR>(-1));
    // Long enough to show a text cut off by a fixed read buffer of a few hundred characters.
    std::string longText(600, 'x');
    struct Child {
        const char* text;
        DWORD_PTR data;
        // INDEXTOOVERLAYMASK(2) is 0x200, within the TVIS_OVERLAYMASK bits used both to set the
        // state and to read it back.
        UINT state;
    } children[] = {{"First adapter", 0, 0}, {longText.c_str(), 7, INDEXTOOVERLAYMASK(2)}, {"Third", 2, 0}};
    // TVI_LAST appends, so the children stand in the order of the array, which the sibling walk
    // further down relies on.
    for (const Child& child : children) {
        HTREEITEM item = tree.InsertItem(TVIF_TEXT | TVIF_PARAM | TVIF_STATE, child.text, 0, 0, child.state,
                                         TVIS_OVERLAYMASK, static_cast<LPARAM>(child.data), root, TVI_LAST);
        ASSERT_NE(item, nullptr) << child.text;
    }
    EXPECT_EQ(tree.GetCount(), 4u);
    EXPECT_EQ(tree.GetRootItem(), root);
    EXPECT_EQ(tree.GetItemText(root), CString("My Computer"));
    EXPECT_EQ(tree.GetItemData(root), static_cast<DWORD_PTR>(-1));
    EXPECT_TRUE(tree.ItemHasChildren(root));

    HTREEITEM item = tree.GetChildItem(root);
    for (const Child& child : children) {
        ASSERT_NE(item, nullptr) << child.text;
        EXPECT_EQ(std::string(tree.GetItemText(item)), child.text);
        EXPECT_EQ(tree.GetItemData(item), child.data) << child.text;
        EXPECT_EQ(tree.GetItemState(item, TVIS_OVERLAYMASK), child.state) << child.text;
        EXPECT_EQ(tree.GetParentItem(item), root);
        item = tree.GetNextSiblingItem(item);
    }
    EXPECT_EQ(item, nullptr);

    HTREEITEM first = tree.GetChildItem(root);
    ASSERT_TRUE(tree.SetItemImage(first, 3, 3));
    // Odd start values, so that an output left untouched cannot pass for the expected 3.
    int image = 0xdead, selected = 0xbeef;
    ASSERT_TRUE(tree.GetItemImage(first, image, selected));
    EXPECT_EQ(image, 3);
    EXPECT_EQ(selected, 3);
    EXPECT_TRUE(tree.SetItemText(first, "Renamed"));
    EXPECT_EQ(tree.GetItemText(first), CString("Renamed"));

    EXPECT_TRUE(tree.Expand(root, TVE_EXPAND));
    EXPECT_EQ(tree.GetItemState(root, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    EXPECT_TRUE(tree.SelectItem(first));
    EXPECT_EQ(tree.GetSelectedItem(), first);

    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(tree.GetRootItem(), nullptr);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    // The list is a local of the test while the tree lives until TearDown, so the tree has to let
    // go of it first.
    tree.SetImageList(nullptr, TVSIL_NORMAL);
}

TEST_F(TreeViewTest, NotificationsAreReflectedToTheSendingView) {
    // A double click on the tree itself: the control notifies its parent, which offers the
    // notification back to the view first.
    view->GetTreeCtrl().InsertItem("My Computer");
    // The point lies in the first row, where the only item is. Here the control itself produces
    // NM_DBLCLK, whereas the cases below build the header by hand.
    view->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 5));
    EXPECT_EQ(g_notes, std::vector<std::string>{"view dblclk from self"});

    // Created through the plain API, so no CWnd object stands behind the handle and there is
    // nothing to reflect to.
    HWND other = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, parent.m_hWnd,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kOtherId)), nullptr, nullptr);
    struct Case {
        HWND from;
        UINT id;
        UINT code;
        std::vector<std::string> notes;
    } cases[] = {
        {view->m_hWnd, kTreeId, static_cast<UINT>(NM_DBLCLK), {"view dblclk from self"}},
        {view->m_hWnd, kTreeId, static_cast<UINT>(NM_CLICK), {"parent click"}}, // not reflected: the parent's
        {other, kOtherId, static_cast<UINT>(NM_DBLCLK), {"parent other dblclk"}}, // no object: the parent's
    };
    for (const Case& c : cases) {
        g_notes.clear();
        NMHDR header{c.from, c.id, c.code};
        parent.SendMessage(WM_NOTIFY, c.id, reinterpret_cast<LPARAM>(&header));
        EXPECT_EQ(g_notes, c.notes) << "code " << static_cast<int>(c.code) << " id " << c.id;
    }
    DestroyWindow(other);

    // A window that is not the tree's parent (one a notification was passed on to) does not
    // reflect it: the view handles it once.
    CTreeParent elsewhere;
    ASSERT_TRUE(
        elsewhere.CreateEx(0, nullptr, "elsewhere", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr));
    g_notes.clear();
    // Same header as in the first case. The window elsewhere has the same map as parent, so only
    // the parenthood differs, and the one expected entry comes from its OnTreeDblclk.
    NMHDR header{view->m_hWnd, kTreeId, static_cast<UINT>(NM_DBLCLK)};
    elsewhere.SendMessage(WM_NOTIFY, kTreeId, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(g_notes, std::vector<std::string>{"parent dblclk"});
    elsewhere.DestroyWindow();
}

} // namespace
