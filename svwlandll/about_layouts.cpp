// The About window: per-language places of its controls, one row a setting, the columns
// 1028, 1031, 1034, 1036, 1040, 1049 (kUnchanged: the language keeps the place).
#include "svwlandll/layout_tables.h"

#include "classic/shell/about_pop_page.h"

#define C(name) SV_LAYOUT_CONTROL(TAbout_Pop_Page, name)
#define U kUnchanged

const LayoutRow<TAbout_Pop_Page> kAboutLayout[] = {
    {C(About_Driver_ver), LayoutProperty::kLeft, {130, 130, 180, 142, 140, 144}},
    {C(About_Utility_ver), LayoutProperty::kLeft, {130, 130, 180, 162, 140, 144}},
    {C(About_Close_Btn), LayoutProperty::kLeft, {344, 344, 344, 344, 344, 344}},
    {C(Version_show_1), LayoutProperty::kLeft, {U, U, U, U, U, 32}},
    {C(Version_show_2), LayoutProperty::kLeft, {U, U, U, U, U, 32}},
    {C(Label1), LayoutProperty::kLeft, {U, U, U, U, U, 16}},
};
const size_t kAboutLayoutCount = sizeof(kAboutLayout) / sizeof(kAboutLayout[0]);

#undef C
#undef U
