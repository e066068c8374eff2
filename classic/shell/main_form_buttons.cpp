// The skinned image buttons: normal and hover pictures, the one-pixel shift while hovered.
#include "classic/core/image_buttons.h"
#include "classic/shell/main_form.h"

using namespace sv::vcl;

// Gives the buttons listed by MainImageButtons their hover look. The wiring sends each button's
// mouse events to two handlers that both end in ShowHover, which changes the picture and then the
// place. Places are worked out from those that CaptureButtonPositions stored, so the capture has
// to run while the buttons stand unshifted. A button without a stored place changes its picture
// but does not move.
void TMain_Form::WireImageButtons() {
    size_t count = 0;
    const ImageButton* buttons = MainImageButtons(&count);
    for (size_t i = 0; i < count; ++i) {
        auto* button = FindComponentAs<TImageEx>(buttons[i].name);
        button->OnMouseMove = [this](TObject* sender, TShiftState shift, int x, int y) {
            ImageButtonMouseMove(sender, shift, x, y);
        };
        button->OnMouseLeave = [this](TObject* sender) { ImageButtonMouseLeave(sender); };
    }
}

void TMain_Form::CaptureButtonPositions() {
    size_t count = 0;
    const ImageButton* buttons = MainImageButtons(&count);
    for (size_t i = 0; i < count; ++i) {
        const auto* button = FindComponentAs<TControl>(buttons[i].name);
        m_buttonPlaces[button] = {button->Left, button->Top};
    }
}

void TMain_Form::ImageButtonMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
    ShowHover(Sender, true);
}

void TMain_Form::ImageButtonMouseLeave(TObject* Sender) {
    ShowHover(Sender, false);
}

void TMain_Form::ShowHover(TObject* Sender, bool hovered) {
    auto* image = dynamic_cast<TImageEx*>(Sender);
    const ImageButton* button = image ? FindImageButton(image->Name.Get().c_str()) : nullptr;
    if (!button)
        return;
    LoadSkin(image, hovered ? button->hoverBitmap : button->normalBitmap);
    auto place = m_buttonPlaces.find(image);
    if (place == m_buttonPlaces.end())
        return;
    // Worked out from the stored place, not the current Left and Top, so the many mouse moves of
    // one hover do not add up their shifts.
    ButtonPlace shown = HoverPlace(*button, place->second, hovered);
    image->SetBounds(shown.left, shown.top, image->Width, image->Height);
}
