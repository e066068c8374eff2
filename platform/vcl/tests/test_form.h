// A form with one control of each kind, laid out from a table, whose handlers record every
// event they receive as "Component.Event".
#pragma once

#include "platform/vcl/vcl.h"

#include <string>
#include <vector>

namespace sv::vcl::test {

class TTestForm : public TForm {
public:
    explicit TTestForm(TComponent* AOwner);
    const char* ClassName() const override { return "TTestForm"; }

    TLabel* Label1 = nullptr;
    TLabel* Message_1 = nullptr;
    TPanel* Panel1 = nullptr;
    TButton* Button1 = nullptr;
    TEdit* Edit1 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TRadioButton* Radio1 = nullptr;
    TRadioButton* Radio2 = nullptr;
    TComboBox* Combo1 = nullptr;
    TTimer* Timer1 = nullptr;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void Radio1Click(TObject* Sender);
    void Radio2Click(TObject* Sender);
    void Combo1Change(TObject* Sender);
    void Combo1Select(TObject* Sender);
    void Combo1DropDown(TObject* Sender);
    void Label1Click(TObject* Sender);

    std::vector<std::string> events;
    // Where FormDestroy reports, since the form is gone when a test looks.
    std::vector<std::string>* destroyLog = nullptr;

private:
    void Record(TObject* sender, const char* event);
};

// The form's window class is its class name; a test form made without an application
// still has every control.
constexpr int kTestFormClientWidth = 300;
constexpr int kTestFormClientHeight = 200;

} // namespace sv::vcl::test
