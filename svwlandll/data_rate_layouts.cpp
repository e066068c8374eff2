// The data-rate window: per-language places of its controls, one row a setting, the columns
// 1028, 1031, 1034, 1036, 1040, 1049 (kUnchanged: the language keeps the place). The Chinese and
// Russian columns change nothing.
#include "svwlandll/layout_tables.h"

#include "classic/shell/data_rate.h"

#define C(name) SV_LAYOUT_CONTROL(TData_Rate, name)
#define U kUnchanged

const LayoutRow<TData_Rate> kDataRateLayout[] = {
    {C(Tx_Rate), LayoutProperty::kLeft, {U, 150, 96, 96, 96, U}},
    {C(Tx_Rate), LayoutProperty::kWidth, {U, U, 87, 87, 87, U}},
    {C(Rx_Rate), LayoutProperty::kLeft, {U, 408, 352, 352, 352, U}},
    {C(Rx_Rate), LayoutProperty::kWidth, {U, U, 89, 89, 89, U}},
    {C(Label83), LayoutProperty::kLeft, {U, 56, 62, U, 62, U}},
    {C(Label83), LayoutProperty::kTop, {U, U, 93, 93, 93, U}},
    {C(Label6), LayoutProperty::kLeft, {U, 315, 319, U, 319, U}},
    {C(Label6), LayoutProperty::kTop, {U, U, 93, 93, 93, U}},
    {C(Label7), LayoutProperty::kLeft, {U, 216, U, U, U, U}},
    {C(Label8), LayoutProperty::kLeft, {U, 472, U, 450, U, U}},
};
const size_t kDataRateLayoutCount = sizeof(kDataRateLayout) / sizeof(kDataRateLayout[0]);

#undef C
#undef U
