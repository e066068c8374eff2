// The event rules units written for the VCL rely on: which assignments in code fire events,
// and what the user's actions fire, compared as sequences of "Component.Event".
#include "platform/vcl/tests/test_form.h"
#include "platform/win/window_text.h"

#include <gtest/gtest.h>

#include <functional>

using namespace sv::vcl;
using namespace sv::vcl::test;

namespace {

using Strings = std::vector<std::string>;

// The keys a user types into a control.
void Type(HWND hwnd, const char* keys) {
    // Keys are sent, not posted, so each one has been handled and its events recorded before the
    // next goes out. The cast through unsigned char keeps a character above 127 from becoming a
    // negative, sign-extended WPARAM.
    for (const char* key = keys; *key; ++key)
        SendMessageA(hwnd, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(*key)), 0);
}

// Plays the part of the control: Windows delivers a control's notifications to its parent as
// WM_COMMAND, with the id and code packed in wParam and the window in lParam. The control's own
// state does not change, so CBN_SELCHANGE arrives here without any new selection.
void Notify(TControl* control, WORD code) {
    HWND parent = GetParent(control->Handle());
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control->Handle()), code),
                 reinterpret_cast<LPARAM>(control->Handle()));
}

struct Case {
    const char* name;
    std::function<void(TTestForm&)> act;
    // Compared as a whole with the form's log, so a missing, extra or reordered event fails the
    // case. An empty list demands silence.
    Strings expected;
};

const Case kCases[] = {
    {"edit text assigned anew fires OnChange once",
     [](TTestForm& f) { f.Edit1->Text = "abc"; },
     {"Edit1.OnChange"}},
    {"edit text assigned unchanged fires nothing",
     [](TTestForm& f) {
         // The first assignment does fire OnChange. Clearing the log drops that event, so only the
         // second, equal assignment is judged.
         f.Edit1->Text = "abc";
         f.events.clear();
         f.Edit1->Text = "abc";
     },
     {}},
    {"edit text typed fires OnChange per key",
     [](TTestForm& f) { Type(f.Edit1->Handle(), "ab"); },
     {"Edit1.OnChange", "Edit1.OnChange"}},
    {"check box checked in code fires OnClick on each change",
     [](TTestForm& f) {
         // Three assignments but two changes: false to true fires, true to true is silent, true to
         // false fires.
         f.CheckBox1->Checked = true;
         f.CheckBox1->Checked = true;
         f.CheckBox1->Checked = false;
     },
     {"CheckBox1.OnClick", "CheckBox1.OnClick"}},
    {"check box clicked toggles and fires OnClick",
     [](TTestForm& f) { SendMessageA(f.CheckBox1->Handle(), BM_CLICK, 0, 0); },
     {"CheckBox1.OnClick"}},
    {"radio checked in code fires OnClick, cleared sibling fires nothing",
     [](TTestForm& f) {
         // Three assignments, two events: checking Radio2 also clears Radio1, which stays silent,
         // and so does clearing Radio2 in code.
         f.Radio1->Checked = true;
         f.Radio2->Checked = true;
         f.Radio2->Checked = false;
     },
     {"Radio1.OnClick", "Radio2.OnClick"}},
    {"radio clicked checks it",
     [](TTestForm& f) { SendMessageA(f.Radio2->Handle(), BM_CLICK, 0, 0); },
     {"Radio2.OnClick"}},
    {"combo item index set in code fires nothing",
     [](TTestForm& f) {
         // The list has three items, so 1 and 2 select one and -1 clears the selection. None of
         // these moves fires an event, unlike a check box set in code.
         f.Combo1->ItemIndex = 1;
         f.Combo1->ItemIndex = -1;
         f.Combo1->ItemIndex = 2;
     },
     {}},
    {"combo selection by the user fires OnChange",
     [](TTestForm& f) { Notify(f.Combo1, CBN_SELCHANGE); },
     {"Combo1.OnChange", "Combo1.OnSelect"}},
    {"combo list opened fires OnDropDown",
     [](TTestForm& f) { Notify(f.Combo1, CBN_DROPDOWN); },
     {"Combo1.OnDropDown"}},
    {"button clicked fires OnClick",
     [](TTestForm& f) { SendMessageA(f.Button1->Handle(), BM_CLICK, 0, 0); },
     {"Button1.OnClick"}},
    {"label clicked fires OnClick", [](TTestForm& f) { Notify(f.Label1, STN_CLICKED); }, {"Label1.OnClick"}},
    {"caption assigned to a button fires nothing", [](TTestForm& f) { f.Button1->Caption = "Rescan"; }, {}},
};

} // namespace

TEST(EventSemantics, CodeAndUserActionsFireTheVclEvents) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new application and form for each row, so that no state carries over from one case to
        // the next.
        TApplication app;
        TTestForm* form = nullptr;
        app.CreateForm(form);
        // Creating the form already logs Form.OnCreate, which would otherwise head every sequence.
        form->events.clear();
        c.act(*form);
        EXPECT_EQ(form->events, c.expected);
    }
}

TEST(EventSemantics, CheckedStatesFollowCodeAndClicks) {
    TApplication app;
    TTestForm* form = nullptr;
    app.CreateForm(form);
    // One radio is set by code and the other by a click, to show that both routes clear the
    // sibling. The property and the window's own BM_GETCHECK state are then read separately, as
    // either could lag behind the other.
    form->Radio1->Checked = true;
    SendMessageA(form->Radio2->Handle(), BM_CLICK, 0, 0);
    EXPECT_FALSE(form->Radio1->Checked);
    EXPECT_TRUE(form->Radio2->Checked);
    EXPECT_EQ(SendMessageA(form->Radio1->Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageA(form->Radio2->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);

    SendMessageA(form->CheckBox1->Handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(form->CheckBox1->Checked);
    EXPECT_EQ(SendMessageA(form->CheckBox1->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST(EventSemantics, ComboItemIndexSelectsTheItem) {
    TApplication app;
    TTestForm* form = nullptr;
    app.CreateForm(form);
    // -1 stands for no selection, which is how the combo box starts.
    EXPECT_EQ(form->Combo1->ItemIndex.Get(), -1);
    form->Combo1->ItemIndex = 2;
    EXPECT_EQ(form->Combo1->ItemIndex.Get(), 2);
    // The item at index 2 has the text "2", so this checks the text shown in the window and not
    // the index again.
    EXPECT_EQ(sv::win::GetWindowTextString(form->Combo1->Handle()), "2");
    // Valid indexes are 0 to 2. The 9 does not leave the earlier selection of 2 in place but
    // clears it.
    form->Combo1->ItemIndex = 9;
    EXPECT_EQ(form->Combo1->ItemIndex.Get(), -1) << "an index past the items selects nothing";
    EXPECT_EQ(form->Combo1->Items.Count(), 3);
    EXPECT_EQ(form->Combo1->Items.IndexOf("AUTO"), 0);
    EXPECT_EQ(SendMessageA(form->Combo1->Handle(), CB_GETCOUNT, 0, 0), 3);
}

TEST(EventSemantics, MaxLengthLimitsTypingOnly) {
    TApplication app;
    TTestForm* form = nullptr;
    app.CreateForm(form);
    form->Edit1->MaxLength = 3;
    // Six characters go in although the limit is 3, and the limit is still 3 afterwards: it binds
    // the keyboard, not assignments.
    form->Edit1->Text = "abcdef";
    EXPECT_EQ(form->Edit1->Text.Get(), "abcdef") << "code may set a longer text";
    EXPECT_EQ(SendMessageA(form->Edit1->Handle(), EM_GETLIMITTEXT, 0, 0), 3);

    // The text must be emptied first, since an edit control that is already over its limit accepts
    // no more typed characters. Of the six keys, "abc" then fits and "def" is refused.
    form->Edit1->Text = "";
    Type(form->Edit1->Handle(), "abcdef");
    EXPECT_EQ(form->Edit1->Text.Get(), "abc");
}
