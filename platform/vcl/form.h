// TForm: a top-level window (class named after the form's class, owned by the application's
// window) laid out from a table of controls and wired to its handlers by a table of events.
//
//   const FormSpec kForm = {"Form1", "Caption", TFormBorderStyle::bsDialog, 0, 0, 320, 200, {}};
//   const ControlSpec kControls[] = {
//       {VCL_FIELD(TForm1, TLabel, Label1), "", {8, 8, 120, 13}, "Ready", 0, true, kParentFont},
//       {"Message_1", &CreateComponent<TLabel>, "", {0, 0, 0, 0}, "Text", 0, false, kParentFont},
//   };
//   const EventSpec<TForm1> kEvents[] = {
//       {"", EventKind::OnCreate, &TForm1::FormCreate},
//       {"Button1", EventKind::OnClick, &TForm1::Button1Click},
//   };
//   TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) { LoadLayout(kForm, kControls, kEvents); }
//
// OnCreate runs from AfterConstruction, which TApplication::CreateForm and TForm::New call
// once the whole form object exists.
#pragma once

#include "platform/vcl/events.h"
#include "platform/vcl/win_control.h"

#include <cstddef>
#include <string>

namespace sv::vcl {

class TForm;
class TMenuItem;

// The result a modal form ends with (the values of the system's IDOK ... IDNO).
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow };

// The buttons of a form's title bar.
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
constexpr unsigned kAllBorderIcons = biSystemMenu | biMinimize | biMaximize;

// The form itself: its name (also on its window, like a control's), caption, border, place
// and client size, the font its controls take by default and its title-bar buttons.
struct FormSpec {
    const char* name;
    const char* caption;
    TFormBorderStyle borderStyle;
    int left, top;
    int clientWidth, clientHeight;
    TFont font;
    unsigned borderIcons = kAllBorderIcons;
};

struct ControlBounds {
    int left, top, width, height;
};

// One row of a form's layout: an empty parent is the form; a font with an empty name takes
// the parent's font. Bounds, caption, visibility and font apply to controls only.
struct ControlSpec {
    const char* name;
    TComponent* (*create)(TForm& form);
    const char* parent;
    ControlBounds bounds;
    const char* caption;
    int tag;
    bool visible;
    TFont font;
};

// The font of a row that takes its parent's font.
inline const TFont kParentFont = {"", 0, false, 0};

template <class T> TComponent* CreateComponent(TForm& form);

// Creates the component and stores it in the form's field.
template <class Form, class T, T* Form::*field> TComponent* CreateIntoField(TForm& form);

#define VCL_FIELD(Form, Type, Field) #Field, &::sv::vcl::CreateIntoField < Form, Type, &Form::Field>

// One wired event: component (empty: the form), event, handler member of the form (of the
// event's own signature).
template <class Form> struct EventSpec {
    const char* component;
    EventKind event;
    EventMember<Form> handler;
};

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    const char* ClassName() const override { return "TForm"; }

    // Creates a form (not owned by the application's list of forms) and runs its OnCreate.
    template <class T> static T* New(TComponent* owner) {
        T* form = new T(owner);
        form->AfterConstruction();
        return form;
    }
    // Fires OnCreate; called once, by whoever created the form.
    void AfterConstruction();
    // Fires OnDestroy once, while the derived form's members still exist; the destructor
    // fires it when a plain delete came first.
    void BeforeDestruction() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TCloseEvent OnClose;
    TNotifyEvent OnDestroy;

    // OnClose decides: the main form ends the application, another form hides (caHide),
    // is freed later (caFree) or stays (caNone).
    void Close();
    // Deletes the form once the messages now waiting have been handled.
    void Release();

    // Shows the form with the other windows of this thread disabled and runs messages until
    // ModalResult is set (a Close sets mrCancel; WM_QUIT ends it with mrCancel and is posted
    // again); then hides the form and returns the result.
    TModalResult ShowModal();
    TModalResult ModalResult = mrNone;
    bool Modal() const { return m_modal; }

    bool SetEvent(EventKind kind, TNotifyEvent handler) override;
    bool SetTypedEvent(EventKind kind, const AnyEvent& handler) override;

protected:
    void LoadLayout(const FormSpec& form, const ControlSpec* controls, size_t controlCount);
    template <size_t N> void LoadLayout(const FormSpec& form, const ControlSpec (&controls)[N]) {
        LoadLayout(form, controls, N);
    }
    template <class Form, size_t N, size_t M>
    void LoadLayout(const FormSpec& form, const ControlSpec (&controls)[N],
                    const EventSpec<Form> (&events)[M]) {
        LoadLayout(form, controls, N);
        for (const EventSpec<Form>& event : events)
            WireEvent(event.component, event.event, BindEventMember(static_cast<Form*>(this), event.handler));
    }

    void CreateParams(TCreateParams& params) override;
    HWND ParentWindow() const override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::string UniqueFormName(const std::string& name) const;
    void WireEvent(const char* component, EventKind kind, const AnyEvent& handler);
    void PlaceControl(const ControlSpec& row);
    void PlaceMenuItem(TMenuItem& item, const ControlSpec& row);

    TFormBorderStyle m_borderStyle = TFormBorderStyle::bsSizeable;
    unsigned m_borderIcons = kAllBorderIcons;
    bool m_created = false;
    bool m_destroyFired = false;
    bool m_modal = false;
};

template <class T> TComponent* CreateComponent(TForm& form) {
    return new T(&form);
}

template <class Form, class T, T* Form::*field> TComponent* CreateIntoField(TForm& form) {
    T* component = new T(&form);
    static_cast<Form&>(form).*field = component;
    return component;
}

} // namespace sv::vcl
