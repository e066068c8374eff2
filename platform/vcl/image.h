// TImage: a child window (class "TImage") showing a bitmap at its natural size. Pictures come
// from a module's bitmap resources by number; without a picture the control paints nothing
// and is a transparent click area. With one it is opaque and paints from its first paint
// (also into a DC given by WM_PRINTCLIENT).
#pragma once

#include "platform/vcl/control.h"
#include "platform/win/gdi.h"

namespace sv::vcl {

class TImage : public TControl {
public:
    static constexpr int kNoPicture = 0;

    explicit TImage(TComponent* AOwner) : TControl(AOwner) {}
    ~TImage() override;
    const char* ClassName() const override { return "TImage"; }

    // Loads the bitmap resource `id` of `module` as the picture; false (and the picture kept)
    // when the module has no such bitmap.
    bool LoadFromResourceID(HMODULE module, int id);
    // The resource number of the picture shown; kNoPicture when there is none.
    int PictureId() const { return m_pictureId; }
    bool HasPicture() const { return m_picture.Get() != nullptr; }
    // Draws the picture into a DC with its top left corner at (x, y).
    void DrawPicture(HDC dc, int x, int y) const;

protected:
    void CreateParams(TCreateParams& params) override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint();
    // The picture, over the pictures of the images under this one where it leaves a part of
    // the area uncovered.
    void PaintInto(HDC dc) const;
    void DrawImagesBehind(HDC dc) const;
    void UpdateTransparency();
    void InvalidateLabelsOver();

    sv::win::BitmapHandle m_picture;
    int m_pictureId = kNoPicture;
};

} // namespace sv::vcl
