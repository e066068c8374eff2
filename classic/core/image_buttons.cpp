/*
 * Keeps a fixed table of buttons with their two pictures and works out where a hovered one is
 * drawn. Nothing here changes state: the caller keeps each button's resting place and passes it to
 * HoverPlace.
 */
#include "classic/core/image_buttons.h"

#include <cstring>

namespace {

constexpr int kHoverShift = 1;

// The hover picture can't be derived from the normal one: it is usually one higher, but Help_Btn
// goes from 1047 down to 1045.
const ImageButton kButtons[] = {
    {"L01_BTN_PIC_01", 1005, 1006, true}, {"L02_Scan_Btn", 1011, 1012, true},
    {"L02_Conn_Btn", 1009, 1010, true},   {"L03_Connect_BTN", 1042, 1043, true},
    {"L03_Add_BTN", 1018, 1019, true},    {"L03_Delete_BTN", 1014, 1015, true},
    {"L03_Edit_BTN", 1016, 1017, true},   {"L04_Save_Btn", 1023, 1024, true},
    {"L05_Scan_BTN", 1011, 1012, true},   {"L5_Select_BTN", 1026, 1027, true},
    {"L5_Next_BTN", 1030, 1031, true},    {"L5_Exit_BTN", 1035, 1036, true},
    {"L6_Back_Btn", 1033, 1034, true},    {"L6_Next_Btn", 1030, 1031, true},
    {"L6_Exit_Btn", 1035, 1036, true},    {"L07_Back_Btn", 1033, 1034, true},
    {"L07_Next_Btn", 1030, 1031, true},   {"L07_Exit_Btn", 1035, 1036, true},
    {"L8_Back_Btn", 1033, 1034, true},    {"L8_Next_Btn", 1030, 1031, true},
    {"L8_Exit_Btn", 1035, 1036, true},    {"L9_Back_Btn", 1033, 1034, true},
    {"L9_Save_Btn", 1023, 1024, true},    {"L9_Exit_Btn", 1035, 1036, true},
    {"L10_actnow_Btn", 1040, 1041, true}, {"L10_actlater_Btn", 1038, 1039, false},
    {"Help_Btn", 1047, 1045, true},       {"About_Btn", 1046, 1044, true},
};

} // namespace

const ImageButton* MainImageButtons(size_t* count) {
    *count = sizeof kButtons / sizeof kButtons[0];
    // The table is static, so the pointer stays valid and must not be freed.
    return kButtons;
}

const ImageButton* FindImageButton(const char* name) {
    for (const ImageButton& button : kButtons)
        if (std::strcmp(button.name, name) == 0)
            return &button;
    return nullptr;
}

ButtonPlace HoverPlace(const ImageButton& button, ButtonPlace remembered, bool hovered) {
    // The shift starts from the resting place, not the current one, so repeated hovering can't
    // make a button drift: 40, 20 becomes 39, 19 each time.
    if (!hovered || !button.shifts)
        return remembered;
    return {remembered.left - kHoverShift, remembered.top - kHoverShift};
}
