// What a parent passes back to its children (WM_NOTIFY, WM_CTLCOLOR*) and the mouse
// enter/leave messages every control gets.
#include "platform/vcl/tests/test_form.h"
#include "platform/win/gdi.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using namespace sv::vcl;
using namespace sv::vcl::test;

namespace {

// A label that notes which reflected notifications and mouse messages reach it, in order of
// arrival.
class RecordingLabel : public TLabel {
public:
    using TLabel::TLabel;
    std::vector<UINT> mouseMessages;
    std::vector<UINT> notifyCodes;

    // Returning true claims the notification as handled and makes result the answer. The 42 lets a
    // test see that the answer travels back through the parent to the sender.
    bool NotifyNotification(NMHDR& header, LRESULT& result) override {
        notifyCodes.push_back(header.code);
        result = 42;
        return true;
    }

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == CM_MOUSEENTER || message == CM_MOUSELEAVE)
            mouseMessages.push_back(message);
        return TLabel::WndProc(message, wParam, lParam);
    }
};

struct ReflectionTest : ::testing::Test {
    TApplication app;
    TTestForm* form = nullptr;
    // Owned by the form, which frees it, though its window sits in the panel.
    RecordingLabel* label = nullptr;
    void SetUp() override {
        app.CreateForm(form);
        label = new RecordingLabel(form);
        label->Name = "Recording";
        label->SetBounds(0, 0, 50, 13);
        label->Parent = form->Panel1;
    }
};

} // namespace

// Only the first move enters. The second finds the mouse already inside and adds nothing, and
// after the leave the next move enters again: four messages sent, three recorded.
TEST_F(ReflectionTest, MouseEnterAndLeaveReachTheControlOnce) {
    SendMessageA(label->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
    SendMessageA(label->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 1));
    SendMessageA(label->Handle(), WM_MOUSELEAVE, 0, 0);
    SendMessageA(label->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 1));
    const std::vector<UINT> expected = {CM_MOUSEENTER, CM_MOUSELEAVE, CM_MOUSEENTER};
    EXPECT_EQ(label->mouseMessages, expected);
    EXPECT_EQ(CM_MOUSEENTER, 0xB013u);
    EXPECT_EQ(CM_MOUSELEAVE, 0xB014u);
}

TEST_F(ReflectionTest, NotifyGoesBackToTheSendingControl) {
    // The id is 0, so it is the window handle in the header that must lead the panel back to the
    // label.
    NMHDR header{label->Handle(), 0, static_cast<UINT>(NM_CLICK)};
    LRESULT result = SendMessageA(form->Panel1->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(result, 42);
    EXPECT_EQ(label->notifyCodes, std::vector<UINT>(1, static_cast<UINT>(NM_CLICK)));
}

TEST_F(ReflectionTest, LabelTextTakesTheFontColour) {
    sv::win::MemoryDc dc;
    // Starts from a colour other than the expected white, so the check below passes only if the
    // handler sets it.
    SetTextColor(dc.Dc(), RGB(1, 2, 3));
    // Sent to the form because a static control asks its parent for its colours, and Label1 sits
    // directly on the form. The answer is the background brush, so it must not be 0.
    LRESULT brush = SendMessageA(form->Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.Dc()),
                                 reinterpret_cast<LPARAM>(form->Label1->Handle()));
    EXPECT_NE(brush, 0);
    EXPECT_EQ(GetTextColor(dc.Dc()), RGB(255, 255, 255)) << std::hex << GetTextColor(dc.Dc());
    EXPECT_EQ(GetBkMode(dc.Dc()), TRANSPARENT);
}
