/*
 * Builds a test form from three constant tables and turns each event it receives into a line of
 * text. The constructor passes the tables to LoadLayout, which fills the control pointers, and
 * then finishes Timer1 and Combo1 by hand. Apart from FormDestroy, the handlers pass their sender
 * and a fixed event name to Record, which appends to `events` in order of arrival. FormDestroy
 * writes to a vector outside the form, because `events` dies with it.
 */
#include "platform/vcl/tests/test_form.h"

namespace sv::vcl::test {

namespace {

const FormSpec kForm = {"TestForm", "Test form",          TFormBorderStyle::bsDialog, 10,
                        20,         kTestFormClientWidth, kTestFormClientHeight,      {}};

const TFont kBoldArial = {"Arial", -12, true, RGB(255, 255, 255)};

// The second column names the parent: empty for the form itself, "Panel1" for the controls inside
// the panel, whose row comes before theirs. Rectangles are left, top, width, height. Panel1 at {0,
// 40, 300, 160} thus covers the 300 by 200 client area from y 40 down to its bottom edge, with
// both labels above it.
const ControlSpec kControls[] = {
    {VCL_FIELD(TTestForm, TLabel, Label1), "", {8, 8, 120, 13}, "Link Info", 0, true, kBoldArial},
    {VCL_FIELD(TTestForm, TLabel, Message_1), "", {8, 24, 120, 13}, "Hidden text", 7, false, kParentFont},
    {VCL_FIELD(TTestForm, TPanel, Panel1), "", {0, 40, 300, 160}, "", 3, true, kParentFont},
    {VCL_FIELD(TTestForm, TButton, Button1), "Panel1", {8, 8, 75, 25}, "Scan", 1, true, kParentFont},
    {VCL_FIELD(TTestForm, TEdit, Edit1), "Panel1", {8, 40, 120, 21}, "", 0, true, kParentFont},
    {VCL_FIELD(TTestForm, TCheckBox, CheckBox1), "Panel1", {8, 70, 120, 17}, "Enable", 0, true, kParentFont},
    {VCL_FIELD(TTestForm, TRadioButton, Radio1), "Panel1", {8, 90, 120, 17}, "Infra", 0, true, kParentFont},
    {VCL_FIELD(TTestForm, TRadioButton, Radio2), "Panel1", {8, 110, 120, 17}, "Adhoc", 0, true, kParentFont},
    {VCL_FIELD(TTestForm, TComboBox, Combo1), "Panel1", {140, 8, 120, 21}, "", 0, true, kParentFont},
    {VCL_FIELD(TTestForm, TTimer, Timer1), "", {0, 0, 0, 0}, "", 0, true, kParentFont},
};

// An empty name stands for the form; other names must match a field in kControls. Timer1, Panel1
// and Message_1 have no row, so nothing from them reaches `events`.
const EventSpec<TTestForm> kEvents[] = {
    {"", EventKind::OnCreate, &TTestForm::FormCreate},
    {"", EventKind::OnShow, &TTestForm::FormShow},
    {"", EventKind::OnDestroy, &TTestForm::FormDestroy},
    {"Button1", EventKind::OnClick, &TTestForm::Button1Click},
    {"Edit1", EventKind::OnChange, &TTestForm::Edit1Change},
    {"CheckBox1", EventKind::OnClick, &TTestForm::CheckBox1Click},
    {"Radio1", EventKind::OnClick, &TTestForm::Radio1Click},
    {"Radio2", EventKind::OnClick, &TTestForm::Radio2Click},
    {"Combo1", EventKind::OnChange, &TTestForm::Combo1Change},
    {"Combo1", EventKind::OnSelect, &TTestForm::Combo1Select},
    {"Combo1", EventKind::OnDropDown, &TTestForm::Combo1DropDown},
    {"Label1", EventKind::OnClick, &TTestForm::Label1Click},
};

} // namespace

TTestForm::TTestForm(TComponent* AOwner) : TForm(AOwner) {
    // Has to come first: Timer1 and Combo1 are null until the layout is loaded, and the lines
    // below dereference them.
    LoadLayout(kForm, kControls, kEvents);
    // The timer stays off until a test wants it.
    Timer1->Enabled = false;
    Combo1->Items.Add("Auto");
    Combo1->Items.Add("1");
    Combo1->Items.Add("2");
}

// The name comes from the sender, not from the handler, so an event wired to the wrong control
// shows up under that control's name. A click on Button1 gives "Button1.OnClick", and the form
// itself is written as "Form", not "TestForm". A null sender, or one that is no TComponent, gives
// "?".
void TTestForm::Record(TObject* sender, const char* event) {
    auto* component = dynamic_cast<TComponent*>(sender);
    std::string name = component == this ? "Form" : component ? component->GetName() : "?";
    events.push_back(name + "." + event);
}

void TTestForm::FormCreate(TObject* Sender) {
    Record(Sender, "OnCreate");
}
void TTestForm::FormShow(TObject* Sender) {
    Record(Sender, "OnShow");
}
// Does not go through Record, so the count leaves this event out: after three recorded events the
// text is "Form.OnDestroy after 3 events". With no destroyLog set, nothing is reported.
void TTestForm::FormDestroy(TObject* Sender) {
    // The form's own members are still there.
    if (destroyLog)
        destroyLog->push_back("Form.OnDestroy after " + std::to_string(events.size()) + " events");
}
void TTestForm::Button1Click(TObject* Sender) {
    Record(Sender, "OnClick");
}
void TTestForm::Edit1Change(TObject* Sender) {
    Record(Sender, "OnChange");
}
void TTestForm::CheckBox1Click(TObject* Sender) {
    Record(Sender, "OnClick");
}
void TTestForm::Radio1Click(TObject* Sender) {
    Record(Sender, "OnClick");
}
void TTestForm::Radio2Click(TObject* Sender) {
    Record(Sender, "OnClick");
}
// Three handlers share Combo1 as their sender, so the event suffix is what tells their entries
// apart.
void TTestForm::Combo1Change(TObject* Sender) {
    Record(Sender, "OnChange");
}
void TTestForm::Combo1Select(TObject* Sender) {
    Record(Sender, "OnSelect");
}
void TTestForm::Combo1DropDown(TObject* Sender) {
    Record(Sender, "OnDropDown");
}
void TTestForm::Label1Click(TObject* Sender) {
    Record(Sender, "OnClick");
}

} // namespace sv::vcl::test
