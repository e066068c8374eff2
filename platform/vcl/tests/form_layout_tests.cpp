// Forms from layout tables: components by name, controls as named child windows, the
// form's own events and closing.
#include "platform/vcl/tests/test_form.h"
#include "platform/win/message_loop.h"
#include "platform/win/window_text.h"

#include <gtest/gtest.h>

#include <memory>

using namespace sv::vcl;
using namespace sv::vcl::test;
using sv::win::GetClassNameString;
using sv::win::GetWindowTextString;

namespace {

// Gives each test its own application with one form, the first one created and so the main form.
// The application owns the form and frees it, so the pointer here must not be deleted.
struct FormTest : ::testing::Test {
    TApplication app;
    TTestForm* form = nullptr;
    void SetUp() override { app.CreateForm(form); }
};

// What one control of the test form must look like, both as a component and as a window.
struct NamedControl {
    const char* name;
    const char* className;
    const char* parent; // "" for the form
    const char* caption;
    int tag;
    // Whether the window is on screen once the form is shown, not merely whether its own flag is
    // set.
    bool visible;
};

// Has a row for each control with a window. Timer1 is left out because it has none, and Message_1
// is the one hidden control, there to show that it still exists and can be found.
const NamedControl kNamedControls[] = {
    {"Label1", "TLabel", "", "Link Info", 0, true},
    {"Message_1", "TLabel", "", "Hidden text", 7, false},
    {"Panel1", "TPanel", "", "", 3, true},
    {"Button1", "TButton", "Panel1", "Scan", 1, true},
    {"Edit1", "TEdit", "Panel1", "", 0, true},
    {"CheckBox1", "TCheckBox", "Panel1", "Enable", 0, true},
    {"Radio1", "TRadioButton", "Panel1", "Infra", 0, true},
    {"Radio2", "TRadioButton", "Panel1", "Adhoc", 0, true},
    {"Combo1", "TComboBox", "Panel1", "", 0, true},
};

} // namespace

TEST_F(FormTest, EveryControlIsANamedChildWindowOfItsParent) {
    // IsWindowVisible also looks at the parents, so with the form hidden every row would read as
    // invisible.
    form->Show();
    for (const NamedControl& expected : kNamedControls) {
        SCOPED_TRACE(expected.name);
        auto* control = form->FindComponentAs<TControl>(expected.name);
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->ClassName(), expected.className);
        EXPECT_EQ(control->Tag, expected.tag);
        EXPECT_EQ(control->Owner, form);

        // Reaches the control a second way, by the name attached to its window. It must lead to
        // the same handle as the lookup through the form's components.
        HWND byProperty = FindControlByName(form->Handle(), expected.name);
        EXPECT_EQ(byProperty, control->Handle());
        EXPECT_EQ(ControlName(control->Handle()), expected.name);
        EXPECT_EQ(GetClassNameString(control->Handle()), expected.className);
        EXPECT_EQ(GetWindowTextString(control->Handle()), expected.caption);
        EXPECT_EQ(IsWindowVisible(control->Handle()) != FALSE, expected.visible);
        EXPECT_TRUE(GetWindowLongA(control->Handle(), GWL_STYLE) & WS_CHILD);

        // An empty parent name means the form itself. For Button1 the name is "Panel1", so
        // GetParent must return the panel's window and not the form's.
        HWND parent =
            *expected.parent ? form->FindComponentAs<TControl>(expected.parent)->Handle() : form->Handle();
        EXPECT_EQ(GetParent(control->Handle()), parent);
    }
}

TEST_F(FormTest, FindComponentIgnoresCaseAndKnowsOnlyOwnedComponents) {
    EXPECT_EQ(form->FindComponent("label1"), form->Label1);
    EXPECT_EQ(form->FindComponent("TIMER1"), form->Timer1);
    EXPECT_EQ(form->FindComponent("Nothing"), nullptr);
    EXPECT_EQ(form->FindComponent(""), nullptr);
    // The application owns the form but not the form's label, and the lookup does not descend into
    // owned components.
    EXPECT_EQ(app.FindComponent("Label1"), nullptr);
    EXPECT_EQ(FindControlByName(form->Handle(), "BUTTON1"), form->Button1->Handle());
    EXPECT_EQ(FindControlByName(form->Handle(), "Timer1"), nullptr) << "a timer has no child window";

    // The nine controls of kNamedControls plus Timer1. This is an ASSERT because the indexes 0 and
    // 9 below exist only if the count holds. Components are listed with Label1 first and the timer
    // last.
    ASSERT_EQ(form->ComponentCount(), 10);
    EXPECT_EQ(form->Components[0], form->Label1);
    EXPECT_EQ(form->Components[9], form->Timer1);
    EXPECT_STREQ(form->Timer1->ClassName(), "TTimer");
    EXPECT_STREQ(form->ClassName(), "TTestForm");
    EXPECT_EQ(app.ComponentCount(), 1);
    EXPECT_EQ(app.Components[0], form);
}

TEST_F(FormTest, HiddenLabelCaptionIsReadableAndRenamingMovesTheProperty) {
    HWND hidden = FindControlByName(form->Handle(), "Message_1");
    ASSERT_NE(hidden, nullptr);
    form->Message_1->Caption = "Changed";
    char text[64];
    // With the buffer filled with non-zero bytes, the string can end only where GetWindowTextA
    // writes its terminator. The 7 returned counts the letters of "Changed" without it.
    memset(text, 0x55, sizeof text);
    EXPECT_EQ(GetWindowTextA(hidden, text, sizeof text), 7);
    EXPECT_STREQ(text, "Changed");
    EXPECT_EQ(form->Message_1->Caption.Get(), "Changed");

    // The name is kept in two places, the component and a property of its window, and renaming
    // must change both. The old name then finds nothing, while the window handle stays the same.
    form->Message_1->Name = "Message_2";
    EXPECT_EQ(FindControlByName(form->Handle(), "Message_1"), nullptr);
    EXPECT_EQ(FindControlByName(form->Handle(), "Message_2"), hidden);
    EXPECT_EQ(form->FindComponent("Message_2"), form->Message_1);
}

TEST_F(FormTest, FormWindowHasItsClassCaptionOwnerAndClientSize) {
    HWND hwnd = form->Handle();
    EXPECT_EQ(GetClassNameString(hwnd), "TTestForm");
    EXPECT_EQ(GetWindowTextString(hwnd), "Test form");
    EXPECT_EQ(ControlName(hwnd), "TestForm");
    EXPECT_EQ(app.FindComponent("TestForm"), form);
    EXPECT_EQ(GetWindow(hwnd, GW_OWNER), app.Handle());
    EXPECT_FALSE(IsWindowVisible(hwnd)) << "a form starts hidden";
    // A client rectangle starts at 0,0, so right and bottom are its width and height, without the
    // border and title bar.
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, kTestFormClientWidth);
    EXPECT_EQ(client.bottom, kTestFormClientHeight);
    EXPECT_EQ(form->Panel1->Width.Get(), 300);
    EXPECT_EQ(form->Button1->Left.Get(), 8);
}

TEST_F(FormTest, OnCreateRunsOnceAndOnShowOnEveryShow) {
    EXPECT_EQ(form->events, (std::vector<std::string>{"Form.OnCreate"}));
    // CreateForm has already run OnCreate, so this further call must not fire it again.
    form->AfterConstruction();
    form->Show();
    // The Hide in between makes the second Show a real change from hidden to visible, which fires
    // OnShow again.
    form->Hide();
    form->Show();
    EXPECT_EQ(form->events, (std::vector<std::string>{"Form.OnCreate", "Form.OnShow", "Form.OnShow"}));
}

TEST_F(FormTest, ClosingASecondFormHidesItAndFreeingRunsOnDestroy) {
    TTestForm* second = nullptr;
    app.CreateForm(second);
    // Both forms are built from the same layout and so ask for the same name. The second gets a
    // suffix, in the component and in the window property, because names must be unique within
    // their owner.
    EXPECT_EQ(form->GetName(), "TestForm");
    EXPECT_EQ(second->GetName(), "TestForm_1");
    EXPECT_EQ(ControlName(second->Handle()), "TestForm_1");
    second->Show();
    // Without an OnClose handler, closing a form other than the main one only hides it. Its window
    // stays valid and the application goes on.
    SendMessageA(second->Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(second->Handle()));
    EXPECT_FALSE(app.Terminated());

    std::vector<std::string> destroyed;
    // The log lives outside the form, because the form's own events list is destroyed with it.
    second->destroyLog = &destroyed;
    // The handles are saved now because second points to a freed object after the messages are
    // pumped.
    HWND secondWindow = second->Handle();
    HWND secondButton = second->Button1->Handle();
    second->OnClose = [](TObject*, TCloseAction& action) { action = TCloseAction::caFree; };
    second->Close();
    EXPECT_TRUE(IsWindow(secondWindow)) << "freed only once the waiting messages are handled";
    // The form is deleted here, not inside Close, so code still running in one of its handlers
    // does not lose its object. From this line on, second must not be used.
    sv::win::PumpPendingMessages();
    EXPECT_FALSE(IsWindow(secondWindow));
    EXPECT_FALSE(IsWindow(secondButton));
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Form.OnDestroy after 2 events"})) << "OnCreate, OnShow";
    // Only the main form is left: a freed form takes itself off its owner's list.
    EXPECT_EQ(app.ComponentCount(), 1);
}

TEST_F(FormTest, ClosingTheMainFormEndsTheApplicationUnlessOnCloseRefuses) {
    // Setting caNone refuses the close. The same message ends the application once the handler is
    // gone, so it is the handler alone that held it open.
    form->OnClose = [](TObject*, TCloseAction& action) { action = TCloseAction::caNone; };
    SendMessageA(form->Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(app.Terminated());
    form->OnClose = nullptr;
    SendMessageA(form->Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(app.Terminated());
    // Left in the thread's queue, that message would end the next message loop a later test runs.
    app.Run(); // takes the WM_QUIT that Terminate posted
}

TEST(FormLayout, ErrorsInTheTablesAreReported) {
    // Three forms, each with one mistake in its tables, so that LoadLayout throws from the
    // constructor. Here the label names a parent that no row defines.
    struct BadParentForm : TForm {
        explicit BadParentForm(TComponent* owner) : TForm(owner) {
            static const ControlSpec controls[] = {
                {"Label1", &CreateComponent<TLabel>, "Missing", {0, 0, 10, 10}, "", 0, true, kParentFont}};
            LoadLayout({"BadForm", "Bad", TFormBorderStyle::bsSizeable, 0, 0, 100, 100, {}}, controls);
        }
    };
    struct BadEventForm : TForm {
        void Handler(TObject*) {}
        explicit BadEventForm(TComponent* owner) : TForm(owner) {
            static const ControlSpec controls[] = {
                {"Label1", &CreateComponent<TLabel>, "", {0, 0, 10, 10}, "", 0, true, kParentFont}};
            // The label exists, but OnTimer is not an event a label has.
            static const EventSpec<BadEventForm> events[] = {
                {"Label1", EventKind::OnTimer, &BadEventForm::Handler}};
            LoadLayout({"BadForm", "Bad", TFormBorderStyle::bsSizeable, 0, 0, 100, 100, {}}, controls,
                       events);
        }
    };
    struct TwiceNamedForm : TForm {
        explicit TwiceNamedForm(TComponent* owner) : TForm(owner) {
            // The two names differ only in case, which still makes them duplicates, as components
            // are looked up without regard to case.
            static const ControlSpec controls[] = {
                {"Label1", &CreateComponent<TLabel>, "", {0, 0, 10, 10}, "", 0, true, kParentFont},
                {"LABEL1", &CreateComponent<TButton>, "", {0, 0, 10, 10}, "", 0, true, kParentFont}};
            LoadLayout({"BadForm", "Bad", TFormBorderStyle::bsSizeable, 0, 0, 100, 100, {}}, controls);
        }
    };
    TApplication app;
    try {
        TForm::New<TwiceNamedForm>(&app);
        // Reached only if the constructor did not throw. Without this line a mistake that went
        // unnoticed would pass the test.
        ADD_FAILURE() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, "A component named LABEL1 already exists");
    }
    try {
        TForm::New<BadParentForm>(&app);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, "Control Label1 has no parent Missing");
    }
    try {
        TForm::New<BadEventForm>(&app);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, "Component Label1 of TForm has no such event");
    }
    // A constructor that throws must not leave a half-built form among the application's
    // components.
    EXPECT_EQ(app.ComponentCount(), 0);
}

TEST(FormLifetime, TheApplicationFreesItsFormsWithOnDestroyFirst) {
    // Declared outside the block because the form writes to it while the application is being
    // destroyed.
    std::vector<std::string> destroyed;
    HWND formWindow = nullptr;
    {
        TApplication app;
        TTestForm* form = nullptr;
        app.CreateForm(form);
        form->destroyLog = &destroyed;
        formWindow = form->Handle();
    }
    // One event only, OnCreate, because this form was never shown.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Form.OnDestroy after 1 events"}));
    EXPECT_FALSE(IsWindow(formWindow));
}
