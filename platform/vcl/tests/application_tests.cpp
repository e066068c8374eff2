// TApplication: its hidden window found by class and title, Run and Terminate with the main
// form shown or not, and exceptions of handlers shown through the message-box gate.
#include "platform/vcl/tests/test_form.h"
#include "platform/win/message_box.h"
#include "platform/win/message_loop.h"
#include "platform/win/window_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace sv::vcl;
using namespace sv::vcl::test;

TEST(Application, HiddenWindowIsFoundByClassAndTitle) {
    TApplication app;
    EXPECT_EQ(app.Title.Get(), "platform_vcl_tests");
    // The process id keeps the title unique, so FindWindowA cannot pick up the window of another
    // test run going on at the same time.
    std::string title = "SvVclTests application " + std::to_string(GetCurrentProcessId());
    app.Title = title;
    EXPECT_EQ(FindWindowA("TApplication", title.c_str()), app.Handle());
    EXPECT_EQ(sv::win::GetWindowTextString(app.Handle()), title);
    EXPECT_EQ(sv::win::GetClassNameString(app.Handle()), "TApplication");
    EXPECT_FALSE(IsWindowVisible(app.Handle()));
}

TEST(Application, RunShowsTheMainFormOnlyWhenAsked) {
    for (bool show : {false, true}) {
        SCOPED_TRACE(show);
        TApplication app;
        app.ShowMainForm = show;
        TTestForm* form = nullptr;
        app.CreateForm(form);
        EXPECT_EQ(app.MainForm(), form);
        // Starts as the opposite of the expected value, so the test also fails if the timer never
        // gets to record anything.
        bool visibleInLoop = !show;
        form->Timer1->Interval = 1;
        form->Timer1->OnTimer = [&](TObject*) {
            visibleInLoop = IsWindowVisible(form->Handle()) != FALSE;
            // Ends the loop from inside, after the visibility has been recorded; Run returns only
            // once the application is told to stop.
            app.Terminate();
        };
        form->Timer1->Enabled = true;
        app.Run();
        EXPECT_TRUE(app.Terminated());
        EXPECT_EQ(visibleInLoop, show);
        EXPECT_EQ(form->events.size(), show ? 2u : 1u) << "OnCreate, then OnShow when shown";
    }
}

struct ExceptionCase {
    const char* message;
    const char* shown;
};

// The end of each message is compared by character code: '?' (0x3F) lies above '.' (0x2E) and gets
// a full stop, giving "Why?.", while '!' (0x21) lies below and does not. An empty message stays
// empty.
TEST(Application, HandlerExceptionsGoToTheDefaultBox) {
    // A full stop is added after a message ending in a character above '.'.
    const ExceptionCase kCases[] = {
        {"Boom", "Boom."}, {"Done.", "Done."}, {"Stop!", "Stop!"}, {"Why?", "Why?."}, {"", ""},
    };
    for (const ExceptionCase& c : kCases) {
        SCOPED_TRACE(c.message);
        // A new interceptor for each case starts its count at zero, so exactly one box is expected
        // every time.
        sv::win::MessageBoxInterceptor boxes;
        TApplication app;
        app.Title = "Vcl exception test";
        TTestForm* form = nullptr;
        app.CreateForm(form);
        std::string message = c.message;
        form->Button1->OnClick = [message](TObject*) { throw Exception(message); };
        // Imitates a click the way Windows reports it, as a WM_COMMAND to the button's parent with
        // the button's handle in lParam. SendMessageA returns after the handler has thrown, so the
        // box can be checked at once.
        SendMessageA(form->Panel1->Handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                     reinterpret_cast<LPARAM>(form->Button1->Handle()));
        ASSERT_EQ(boxes.Count(), 1u);
        auto box = boxes.Boxes()[0];
        EXPECT_EQ(box.text, c.shown);
        EXPECT_EQ(box.caption, "Vcl exception test");
        EXPECT_EQ(box.flags, static_cast<UINT>(MB_OK | MB_ICONSTOP));
        EXPECT_EQ(box.owner, app.Handle());
    }
}

// The handler throws on both ticks. Reaching the second one shows that the first exception did not
// end the loop.
TEST(Application, OnExceptionReplacesTheBoxAndTheLoopGoesOn) {
    sv::win::MessageBoxInterceptor boxes;
    TApplication app;
    TTestForm* form = nullptr;
    app.CreateForm(form);
    std::vector<std::string> seen;
    app.OnException = [&](TObject* sender, const std::exception& error) {
        // The sender is the component whose handler threw, so its name, Timer1, becomes part of
        // the recorded text.
        seen.push_back(std::string(dynamic_cast<TComponent*>(sender)->GetName()) + ": " + error.what());
    };
    int ticks = 0;
    form->Timer1->Interval = 1;
    form->Timer1->OnTimer = [&](TObject*) {
        // The second tick asks the loop to stop and then still throws, which is why two entries
        // are expected and not one.
        if (++ticks == 2)
            app.Terminate();
        throw std::runtime_error("tick failed");
    };
    form->Timer1->Enabled = true;
    app.Run();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"Timer1: tick failed", "Timer1: tick failed"}));
    EXPECT_EQ(boxes.Count(), 0u);
}

// No TApplication exists in this test, so there is no OnException and no title of its own to use.
TEST(Application, ExceptionOutsideAnyApplicationStillShowsABox) {
    sv::win::MessageBoxInterceptor boxes;
    TComponent owner(nullptr);
    TTimer timer(&owner);
    bool fired = false;
    timer.Interval = 1;
    timer.OnTimer = [&](TObject*) {
        fired = true;
        // Switched off before the throw, so the timer does not fire again and add a second box.
        timer.Enabled = false;
        throw Exception("Lonely timer");
    };
    ASSERT_TRUE(sv::win::PumpUntil([&] { return fired; }, 5000));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Lonely timer.");
    // The same text that an application without an assigned title reports in the first test.
    EXPECT_EQ(boxes.Boxes()[0].caption, "platform_vcl_tests");
}
