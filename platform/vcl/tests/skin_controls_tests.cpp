// The controls of skinned windows: events with arguments wired from the table, images from a
// module's bitmaps, hover notifications, the tray icon, pop-up menus, list views, transparent
// labels, cursors, character sets and the application's tray round trip.
#include "platform/vcl/vcl.h"
#include "platform/win/message_loop.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace sv::vcl::test {
namespace {

// A form whose handlers write each event and its arguments as one line of text, so a test can
// compare a whole sequence at once.
class TSkinForm : public TForm {
public:
    explicit TSkinForm(TComponent* AOwner);
    const char* ClassName() const override { return "TSkinForm"; }

    // Null until LoadLayout creates the controls and stores each one through its VCL_FIELD entry.
    // The form owns them.
    TImageEx* Picture = nullptr;
    TLabel* Caption1 = nullptr;
    TListView* List = nullptr;

    void PictureMouseDown(TObject*, TMouseButton button, TShiftState shift, int x, int y) {
        events.push_back("Down " + std::to_string(static_cast<int>(button)) + " " + std::to_string(shift) +
                         " " + std::to_string(x) + "," + std::to_string(y));
    }
    void PictureMouseMove(TObject*, TShiftState, int x, int y) {
        events.push_back("Move " + std::to_string(x) + "," + std::to_string(y));
    }
    void PictureMouseUp(TObject*, TMouseButton button, TShiftState, int x, int y) {
        events.push_back("Up " + std::to_string(static_cast<int>(button)) + " " + std::to_string(x) + "," +
                         std::to_string(y));
    }
    void PictureEnter(TObject*) { events.push_back("Enter"); }
    void PictureLeave(TObject*) { events.push_back("Leave"); }
    void PictureClick(TObject*) { events.push_back("Click"); }
    // Refuses the close, so the form is still there for the test to read.
    void FormClose(TObject*, TCloseAction& action) {
        events.push_back("Close");
        action = TCloseAction::caNone;
    }

    std::vector<std::string> events;
};

// Lists a system menu and a minimise button but no maximise button, which the title bar test
// relies on.
const FormSpec kSkinForm = {"SkinForm", "Skin", TFormBorderStyle::bsSingle, 0, 0, 300,
                            200,        {},     biSystemMenu | biMinimize};

const ControlSpec kSkinControls[] = {
    {VCL_FIELD(TSkinForm, TImageEx, Picture), "", {10, 10, 100, 50}, "", 0, true, kParentFont},
    {VCL_FIELD(TSkinForm, TLabel, Caption1), "", {10, 70, 100, 13}, "Text", 0, true, kParentFont},
    {VCL_FIELD(TSkinForm, TListView, List), "", {10, 90, 200, 100}, "", 0, true, kParentFont},
};

// An empty name stands for the form itself. Each handler's parameters must fit its event kind:
// OnMouseDown takes a button, shift state and position, OnMouseEnter only the sender.
const EventSpec<TSkinForm> kSkinEvents[] = {
    {"", EventKind::OnClose, &TSkinForm::FormClose},
    {"Picture", EventKind::OnMouseDown, &TSkinForm::PictureMouseDown},
    {"Picture", EventKind::OnMouseMove, &TSkinForm::PictureMouseMove},
    {"Picture", EventKind::OnMouseUp, &TSkinForm::PictureMouseUp},
    {"Picture", EventKind::OnMouseEnter, &TSkinForm::PictureEnter},
    {"Picture", EventKind::OnMouseLeave, &TSkinForm::PictureLeave},
    {"Picture", EventKind::OnClick, &TSkinForm::PictureClick},
};

TSkinForm::TSkinForm(TComponent* AOwner) : TForm(AOwner) {
    LoadLayout(kSkinForm, kSkinControls, kSkinEvents);
}

TEST(SkinControls, MouseEventsArriveWithTheirArgumentsInOrder) {
    // With no owner to free the form, the unique_ptr does it.
    std::unique_ptr<TSkinForm> form(TForm::New<TSkinForm>(nullptr));
    HWND picture = form->Picture->Handle();
    // One message gives two events, as the first move over the picture also enters it.
    SendMessageA(picture, WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));
    // The second number in "Down 0 9 7,8" is the shift state: 1 for Shift plus 8 for the left
    // button. The right button alone gives 16, as in "Down 1 16 1,2".
    SendMessageA(picture, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(7, 8));
    SendMessageA(picture, WM_LBUTTONUP, 0, MAKELPARAM(7, 9));
    SendMessageA(picture, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(1, 2));
    SendMessageA(picture, WM_MOUSELEAVE, 0, 0);
    const std::vector<std::string> expected = {
        "Enter", "Move 5,6", "Down 0 9 7,8", "Up 0 7,9", "Click", "Down 1 16 1,2", "Leave",
    };
    EXPECT_EQ(form->events, expected);
    form->events.clear();
    form->Close();
    EXPECT_EQ(form->events, std::vector<std::string>{"Close"});
}

TEST(SkinControls, AHandlerOfTheWrongSignatureIsRefused) {
    TSkinForm form(nullptr);
    // The signature must match the kind: a plain notify handler cannot serve OnMouseMove.
    EXPECT_FALSE(form.Picture->SetTypedEvent(EventKind::OnMouseMove, TNotifyEvent([](TObject*) {})));
    // Even an empty handler is refused by its type, while the empty TCloseEvent below is accepted
    // because its type fits.
    EXPECT_FALSE(form.Picture->SetTypedEvent(EventKind::OnMouseDown, TMouseMoveEvent()));
    // Here the signature is right, but the label does not offer this event.
    EXPECT_FALSE(form.Caption1->SetTypedEvent(EventKind::OnMouseEnter, TNotifyEvent([](TObject*) {})));
    EXPECT_TRUE(form.SetTypedEvent(EventKind::OnClose, TCloseEvent()));
}

TEST(SkinControls, PicturesComeFromAModulesBitmaps) {
    TSkinForm form(nullptr);
    EXPECT_EQ(form.Picture->PictureId(), TImage::kNoPicture);
    // Without a picture the image is a see-through click area.
    EXPECT_TRUE(GetWindowLongPtrA(form.Picture->Handle(), GWL_EXSTYLE) & WS_EX_TRANSPARENT);
    EXPECT_FALSE(form.Picture->LoadFromResourceID(nullptr, 1000));
    // The library has to be where LoadLibraryA can find it when the tests run. Without it the
    // ASSERT ends the test, as nothing below could be loaded.
    HMODULE skin = LoadLibraryA("brennicimg.dll");
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(form.Picture->LoadFromResourceID(skin, 1005));
    EXPECT_EQ(form.Picture->PictureId(), 1005);
    // A failed load keeps the picture that was there, so the id stays 1005 and does not fall back
    // to kNoPicture.
    EXPECT_FALSE(form.Picture->LoadFromResourceID(skin, 4242));
    EXPECT_EQ(form.Picture->PictureId(), 1005);
    EXPECT_TRUE(form.Picture->HasPicture());
    // With one it is opaque: the siblings under it never paint over it.
    EXPECT_FALSE(GetWindowLongPtrA(form.Picture->Handle(), GWL_EXSTYLE) & WS_EX_TRANSPARENT);
    FreeLibrary(skin);
}

TEST(SkinControls, TitleBarButtonsFollowTheSpec) {
    TSkinForm form(nullptr);
    LONG_PTR style = GetWindowLongPtrA(form.Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
}

TEST(SkinControls, TransparentLabelCursorAndCharset) {
    TSkinForm form(nullptr);
    // A transparent label erases its background with the pictures under it.
    HDC dc = GetDC(form.Caption1->Handle());
    form.Caption1->Transparent = true;
    // The answer 1 tells Windows that the background is done, so it does not erase it again.
    EXPECT_EQ(SendMessageA(form.Caption1->Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    ReleaseDC(form.Caption1->Handle(), dc);

    // The low word says the mouse is over the client area. FALSE leaves the choice of cursor open;
    // once the label has a cursor of its own, it answers TRUE to stop further processing.
    EXPECT_EQ(SendMessageA(form.Caption1->Handle(), WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              FALSE);
    form.Caption1->Cursor = crHandPoint;
    EXPECT_EQ(SendMessageA(form.Caption1->Handle(), WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              TRUE);

    // This is a copy, so the new character set takes effect only through SetFont. It is then read
    // back from the font handle the window itself uses.
    TFont font = form.Caption1->GetFont();
    font.Charset = RUSSIAN_CHARSET;
    form.Caption1->SetFont(font);
    auto handle = reinterpret_cast<HFONT>(SendMessageA(form.Caption1->Handle(), WM_GETFONT, 0, 0));
    LOGFONTA logFont{};
    ASSERT_NE(GetObjectA(handle, sizeof logFont, &logFont), 0);
    EXPECT_EQ(logFont.lfCharSet, RUSSIAN_CHARSET);
}

// Column 0 is the caption and column 1 the first SubItem, so row 1, column 1 reads "net-a" below.
std::string CellText(HWND list, int item, int column) {
    char text[64] = {};
    LVITEMA cell{};
    cell.iSubItem = column;
    cell.pszText = text;
    cell.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&cell));
    return text;
}

TEST(SkinControls, ListViewRowsReadTheSameInTheObjectAndTheWindow) {
    TSkinForm form(nullptr);
    TListView& list = *form.List;
    list.AddColumn({"", 44, TAlignment::taCenter});
    list.AddColumn({"SSID", 135, TAlignment::taCenter});
    list.AddItem({"", {"Searching...."}, -1});
    list.AddItem({"a", {"net-a"}, 2});
    list.AddItem({"b", {"net-b"}, -1});
    HWND window = list.Handle();
    EXPECT_EQ(SendMessageA(window, LVM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(CellText(window, 1, 1), "net-a");
    // The rows after the deleted one move up, so "a" goes from index 1 to 0 with its image index
    // and texts.
    list.Delete(0);
    EXPECT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(list.Item(0).Caption, "a");
    EXPECT_EQ(list.Item(0).ImageIndex, 2);
    EXPECT_EQ(CellText(window, 0, 1), "net-a");
    // Only two rows are left. An index past the end is ignored.
    list.Delete(5);
    EXPECT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(list.Selected(), -1);
    list.Clear();
    EXPECT_EQ(SendMessageA(window, LVM_GETITEMCOUNT, 0, 0), 0);
    // Clear removes the rows but not the columns, so the header still counts 2.
    HWND header = reinterpret_cast<HWND>(SendMessageA(window, LVM_GETHEADER, 0, 0));
    EXPECT_EQ(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 2);
}

// The parts of a shell call the tests look at, copied out while the call's data is at hand.
struct NotifyRecord {
    DWORD message;
    HICON icon;
};

class TrayIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Takes the place of the shell call, so no real icon appears. Refused calls are recorded
        // too, which matters when the calls are counted.
        TTrayIcon::SetNotifyIconCall([this](DWORD message, NOTIFYICONDATAA* data) {
            calls.push_back({message, data->hIcon});
            return accept ? TRUE : FALSE;
        });
    }
    // The installed function holds a pointer to this fixture, so it must be gone before the
    // fixture is.
    void TearDown() override { TTrayIcon::SetNotifyIconCall({}); }
    std::vector<NotifyRecord> calls;
    bool accept = true;
};

TEST_F(TrayIconTest, ARefusedShowThrowsAndKeepsTheState) {
    TImageList icons(nullptr);
    HICON icon = CopyIcon(LoadIconA(nullptr, IDI_APPLICATION));
    // Filling slot 6 of an empty list makes it seven long, with slots 0 to 5 empty. An empty slot
    // and an index past the end both give a null icon.
    icons.SetIcon(6, icon);
    EXPECT_EQ(icons.Count(), 7);
    EXPECT_EQ(icons.GetIcon(5), nullptr);
    EXPECT_EQ(icons.GetIcon(99), nullptr);
    TTrayIcon tray(nullptr);
    tray.Icons = &icons;
    tray.IconIndex = 6;
    accept = false;
    // The assignment itself throws when the shell refuses, and Visible stays false, so a later
    // attempt starts afresh.
    EXPECT_THROW(tray.Visible = true, Exception);
    EXPECT_FALSE(tray.Visible);
    accept = true;
    tray.Visible = true;
    EXPECT_TRUE(tray.Visible);
    // The refused attempt is calls[0] and the accepted one calls[1].
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].message, static_cast<DWORD>(NIM_ADD));
    EXPECT_EQ(calls[1].icon, icon);
    // Already shown, so the shell is not called again.
    tray.Visible = true;
    EXPECT_EQ(calls.size(), 2u);
    // Changing the index of a shown icon updates the shell at once. Slot 5 is empty, hence the
    // null icon.
    tray.IconIndex = 5;
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].message, static_cast<DWORD>(NIM_MODIFY));
    EXPECT_EQ(calls[2].icon, nullptr);
    // After a shell restart the icon is added again although it counts as shown.
    tray.AddToNewShell();
    EXPECT_EQ(calls.back().message, static_cast<DWORD>(NIM_ADD));
    accept = false;
    // A refusal here turns Visible off, as the new shell does not have the icon.
    EXPECT_THROW(tray.AddToNewShell(), Exception);
    EXPECT_FALSE(tray.Visible);
}

TEST_F(TrayIconTest, MouseTriggersAndTheMenu) {
    TApplication application;
    TSkinForm* form = nullptr;
    application.CreateForm(form);
    TTrayIcon tray(&application);
    TPopupMenu menu(nullptr);
    TMenuItem first(nullptr), hidden(nullptr), separator(nullptr), last(nullptr);
    first.Caption = "First";
    first.Checked = true;
    hidden.Caption = "Hidden";
    hidden.Visible = false;
    // A caption of "-" makes a separator, whose text reads back as empty. That is the "" between
    // "First" and "Last" below.
    separator.Caption = "-";
    last.Caption = "Last";
    std::vector<std::string> clicked;
    first.OnClick = [&clicked](TObject*) { clicked.push_back("First"); };
    last.OnClick = [&clicked](TObject*) { clicked.push_back("Last"); };
    for (TMenuItem* item : {&first, &hidden, &separator, &last})
        menu.Add(item);
    tray.PopupMenu = &menu;
    std::vector<std::string> shown;
    UINT firstState = 0;
    // Replaces the menu call, which would otherwise wait for a user. It reads the menu while it
    // exists, and returning the first item's id acts as if the user had picked "First".
    TPopupMenu::SetTrackMenuCall([&](HMENU popup, UINT, int, int, HWND) {
        for (int i = 0; i < GetMenuItemCount(popup); ++i) {
            char text[32] = {};
            GetMenuStringA(popup, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            shown.push_back(text);
        }
        firstState = GetMenuState(popup, 0, MF_BYPOSITION);
        return static_cast<BOOL>(GetMenuItemID(popup, 0));
    });
    int clicks = 0;
    tray.OnClick = [&clicks](TObject*) { ++clicks; };
    // The shell reports the mouse like this: the icon's id in wParam, the mouse message in lParam.
    // The menu opens and the chosen item's OnClick runs before SendMessageA returns.
    SendMessageA(tray.Handle(), TTrayIcon::kCallbackMessage, TTrayIcon::kIconId, WM_RBUTTONUP);
    TPopupMenu::SetTrackMenuCall({});
    // Three entries from four items: the invisible one is left out of the menu.
    EXPECT_EQ(shown, (std::vector<std::string>{"First", "", "Last"}));
    EXPECT_TRUE(firstState & MF_CHECKED);
    EXPECT_EQ(clicked, std::vector<std::string>{"First"});

    SendMessageA(tray.Handle(), TTrayIcon::kCallbackMessage, TTrayIcon::kIconId, WM_LBUTTONUP);
    // Exactly 1, so the earlier right click did not count as a click.
    EXPECT_EQ(clicks, 1);

    // Minimise hides the window and the application's button; a double click brings it back.
    form->Show();
    ASSERT_TRUE(IsWindowVisible(form->Handle()));
    tray.Minimize();
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
    EXPECT_TRUE(IsIconic(application.Handle()));
    EXPECT_FALSE(IsWindowVisible(application.Handle()));
    // With no trigger set, the double click must leave the window hidden.
    tray.RestoreOn = TTrayMouseTrigger::imNone;
    SendMessageA(tray.Handle(), TTrayIcon::kCallbackMessage, TTrayIcon::kIconId, WM_LBUTTONDBLCLK);
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
    tray.RestoreOn = TTrayMouseTrigger::imDoubleClick;
    SendMessageA(tray.Handle(), TTrayIcon::kCallbackMessage, TTrayIcon::kIconId, WM_LBUTTONDBLCLK);
    // Lets messages posted during the restore run before the window is checked.
    sv::win::PumpPendingMessages();
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    EXPECT_FALSE(application.Minimized());
}

TEST(SkinControls, TheSessionsEndEndsTheApplication) {
    TApplication application;
    // FALSE means that the session is not ending after all, so the application must carry on.
    SendMessageA(application.Handle(), WM_ENDSESSION, FALSE, 0);
    EXPECT_FALSE(application.Terminated());
    SendMessageA(application.Handle(), WM_ENDSESSION, TRUE, 0);
    EXPECT_TRUE(application.Terminated());
    MSG quit;
    // Shows that the quit message was posted and also removes it, so it cannot end a later test's
    // message loop.
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

} // namespace
} // namespace sv::vcl::test
