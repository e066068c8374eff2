// The layout pack's data: for each of the three classic windows one table of settings, a row
// a control and property with its value in each translated language. A window's rows for a
// language are applied in table order through the control's property setters, which reach
// the program's objects through their virtual SetBounds; nothing else crosses into the
// program.
#pragma once

#include "platform/vcl/control.h"

#include <cstddef>

class TMain_Form;
class TAbout_Pop_Page;
class TData_Rate;

enum class LayoutProperty { kLeft, kTop, kWidth };

// A value no layout uses: the language keeps the control's place.
constexpr int kUnchanged = -32768;

// The languages with a layout, in the order of a row's values.
constexpr int kLayoutLanguages[] = {1028, 1031, 1034, 1036, 1040, 1049};
constexpr size_t kLayoutLanguageCount = sizeof kLayoutLanguages / sizeof kLayoutLanguages[0];

template <class Form> struct LayoutRow {
    sv::vcl::TControl* (*control)(Form&);
    LayoutProperty property;
    int values[kLayoutLanguageCount];
};

// The control a row sets, as a member of its form.
#define SV_LAYOUT_CONTROL(Form, name) [](Form& form) -> ::sv::vcl::TControl* { return form.name; }

// Index of a language's values in a row; kLayoutLanguageCount for a language without one.
inline size_t LayoutColumn(int langId) {
    size_t column = 0;
    while (column < kLayoutLanguageCount && kLayoutLanguages[column] != langId)
        ++column;
    return column;
}

template <class Form> void ApplyLayout(Form& form, const LayoutRow<Form>* rows, size_t count, int langId) {
    const size_t column = LayoutColumn(langId);
    if (column == kLayoutLanguageCount)
        return;
    for (size_t i = 0; i < count; ++i) {
        const int value = rows[i].values[column];
        if (value == kUnchanged)
            continue;
        sv::vcl::TControl* control = rows[i].control(form);
        switch (rows[i].property) {
        case LayoutProperty::kLeft:
            control->Left = value;
            break;
        case LayoutProperty::kTop:
            control->Top = value;
            break;
        case LayoutProperty::kWidth:
            control->Width = value;
            break;
        }
    }
}

// The three windows' tables (Formcht ... Formrus: the columns).
extern const LayoutRow<TMain_Form> kMainFormLayout[];
extern const size_t kMainFormLayoutCount;
extern const LayoutRow<TAbout_Pop_Page> kAboutLayout[];
extern const size_t kAboutLayoutCount;
extern const LayoutRow<TData_Rate> kDataRateLayout[];
extern const size_t kDataRateLayoutCount;
