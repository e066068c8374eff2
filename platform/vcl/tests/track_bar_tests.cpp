// The track bar: range, clamped position, ticks and selection shown by the system control,
// OnChange on every change of the position, from code or from the user's scrolling.
#include "platform/vcl/tests/test_form.h"
#include "platform/win/window_text.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using namespace sv::vcl;
using namespace sv::vcl::test;

namespace {

// Puts a track bar on the form's panel and counts its OnChange calls. The form is the bar's owner,
// so the fixture does not delete it.
struct TrackBarTest : ::testing::Test {
    TApplication app;
    TTestForm* form = nullptr;
    TTrackBar* bar = nullptr;
    int changes = 0;
    void SetUp() override {
        app.CreateForm(form);
        bar = new TTrackBar(form);
        bar->Name = "TrackBar1";
        bar->SetBounds(8, 130, 200, 30);
        bar->Parent = form->Panel1;
        // Attached last, so nothing done during the setup is counted.
        bar->OnChange = [this](TObject*) { ++changes; };
    }
    // Asks the system control itself, so a test sees what reached it and not just what the
    // property remembers.
    LRESULT Ask(UINT message, WPARAM wParam = 0) { return SendMessageA(bar->Handle(), message, wParam, 0); }
};

TEST_F(TrackBarTest, RangePositionTicksAndSelectionReachTheControl) {
    ASSERT_TRUE(bar->HandleAllocated());
    EXPECT_EQ(sv::win::GetClassNameString(bar->Handle()), "TTrackBar");
    bar->Max = 2432;
    // Raising Min to 256 pushes the position up with it, which is the one change counted so far.
    bar->Min = 256;
    EXPECT_EQ(bar->Position, 256) << "held within the range";
    EXPECT_EQ(changes, 1);
    // The range of 2176 holds 10 whole steps of 217, so with both ends at least 12 ticks are
    // expected below.
    bar->Frequency = 217;
    bar->Position = 2346;
    bar->SelEnd = 2346;
    EXPECT_EQ(Ask(TBM_GETRANGEMIN), 256);
    EXPECT_EQ(Ask(TBM_GETRANGEMAX), 2432);
    EXPECT_EQ(Ask(TBM_GETPOS), 2346);
    EXPECT_EQ(Ask(TBM_GETSELEND), 2346);
    // Ticks every 217 between the ends, and the ends.
    EXPECT_GE(Ask(TBM_GETNUMTICS), 2 + (2432 - 256) / 217) << Ask(TBM_GETNUMTICS);
    EXPECT_EQ(changes, 2);
    bar->Position = 2346;
    EXPECT_EQ(changes, 2) << "no change, no event";
    // Held at Max, 2432, which differs from 2346 and so counts as the third change.
    bar->Position = 99999;
    EXPECT_EQ(bar->Position, 2432);
    EXPECT_EQ(changes, 3);
}

TEST_F(TrackBarTest, TheUsersScrollingMovesThePositionAndFiresOnChange) {
    bar->Max = 100;
    // TBM_SETPOS moves the thumb without notifying anyone. A track bar reports scrolling to its
    // parent, so the test sends WM_HSCROLL to Panel1 with the bar's handle in lParam.
    SendMessageA(bar->Handle(), TBM_SETPOS, TRUE, 40);
    SendMessageA(form->Panel1->Handle(), WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 40),
                 reinterpret_cast<LPARAM>(bar->Handle()));
    EXPECT_EQ(bar->Position, 40);
    EXPECT_EQ(changes, 1);
    SendMessageA(form->Panel1->Handle(), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0),
                 reinterpret_cast<LPARAM>(bar->Handle()));
    EXPECT_EQ(changes, 1) << "the end of a drag that moved nothing";
}

} // namespace
