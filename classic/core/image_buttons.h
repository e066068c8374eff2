// The skinned image buttons of the main window: their normal and hover pictures and whether
// they move one pixel up and left while hovered.
#pragma once

#include <cstddef>

struct ImageButton {
    const char* name;
    int normalBitmap;
    int hoverBitmap;
    bool shifts;
};

// The main window's buttons, in the order their places are remembered.
const ImageButton* MainImageButtons(size_t* count);
const ImageButton* FindImageButton(const char* name);

struct ButtonPlace {
    int left;
    int top;
};
// Where a button sits: hovered shifting buttons one pixel up and left of their place.
ButtonPlace HoverPlace(const ImageButton& button, ButtonPlace remembered, bool hovered);
