// TForm::ShowModal: it ends when ModalResult is set or the form is closed, disables the other
// windows of the thread meanwhile, and passes WM_QUIT on.
#include "platform/vcl/tests/test_form.h"
#include "platform/win/message_loop.h"

#include <gtest/gtest.h>

using namespace sv::vcl;
using namespace sv::vcl::test;

TEST(ModalForm, EndsWithTheResultAButtonSetsAndReenablesTheOtherWindows) {
    TTestForm other(nullptr);
    other.Show();
    TTestForm form(nullptr);
    bool otherEnabledMeanwhile = true;
    form.Button1->OnClick = [&](TObject*) {
        otherEnabledMeanwhile = IsWindowEnabled(other.Handle()) != FALSE;
        form.ModalResult = mrOk;
    };
    PostMessageA(form.Button1->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_FALSE(otherEnabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(other.Handle()));
    EXPECT_FALSE(form.Visible);
    EXPECT_FALSE(form.Modal());
}

TEST(ModalForm, CloseEndsItWithCancelAndKeepsTheForm) {
    TTestForm form(nullptr);
    PostMessageA(form.Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_TRUE(IsWindow(form.Handle()));
    // A second show starts from no result.
    form.Button1->OnClick = [&](TObject*) { form.ModalResult = mrYes; };
    PostMessageA(form.Button1->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(form.ShowModal(), mrYes);
}

TEST(ModalForm, QuitEndsItWithCancelAndIsPostedAgain) {
    TTestForm form(nullptr);
    PostQuitMessage(7);
    EXPECT_EQ(form.ShowModal(), mrCancel);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
}
