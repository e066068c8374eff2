#include "platform/vcl/image.h"

#include "platform/vcl/label.h"
#include "platform/vcl/win_control.h"

#include <vector>

namespace sv::vcl {

TImage::~TImage() {
    DestroyHandle();
}

bool TImage::LoadFromResourceID(HMODULE module, int id) {
    if (!module)
        return false;
    auto bitmap = static_cast<HBITMAP>(
        LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap)
        return false;
    m_picture = sv::win::BitmapHandle(bitmap);
    m_pictureId = id;
    if (HandleAllocated()) {
        UpdateTransparency();
        InvalidateRect(Handle(), nullptr, FALSE);
        InvalidateLabelsOver();
    }
    return true;
}

void TImage::InvalidateLabelsOver() {
    // Transparent labels over the picture show a part of it: they paint again.
    TWinControl* parent = GetParent();
    if (!parent)
        return;
    RECT mine = {GetLeft(), GetTop(), GetLeft() + GetWidth(), GetTop() + GetHeight()};
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto* label = dynamic_cast<TLabel*>(parent->Controls(i));
        if (!label || !label->Transparent || !label->HandleAllocated())
            continue;
        RECT theirs = {label->GetLeft(), label->GetTop(), label->GetLeft() + label->GetWidth(),
                       label->GetTop() + label->GetHeight()};
        RECT overlap{};
        if (IntersectRect(&overlap, &mine, &theirs))
            InvalidateRect(label->Handle(), nullptr, TRUE);
    }
}

void TImage::DrawPicture(HDC dc, int x, int y) const {
    if (!m_picture.Get())
        return;
    BITMAP info{};
    GetObjectA(m_picture.Get(), sizeof info, &info);
    sv::win::MemoryDc memory(dc);
    sv::win::SelectScope select(memory.Dc(), m_picture.Get());
    BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory.Dc(), 0, 0, SRCCOPY);
}

void TImage::DrawImagesBehind(HDC dc) const {
    // The pictures of the sibling images under this one, the lowest first, where they lie.
    std::vector<const TImage*> behind;
    for (HWND below = GetWindow(Handle(), GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT)) {
        auto* image = sv::win::WindowObject::FromHandleAs<TImage>(below);
        if (image && image->HasPicture() && IsWindowVisible(below))
            behind.push_back(image);
    }
    for (auto it = behind.rbegin(); it != behind.rend(); ++it)
        (*it)->DrawPicture(dc, (*it)->GetLeft() - GetLeft(), (*it)->GetTop() - GetTop());
}

void TImage::PaintInto(HDC dc) const {
    // Without a picture the siblings under the image show through; nothing to paint.
    if (!m_picture.Get())
        return;
    BITMAP info{};
    GetObjectA(m_picture.Get(), sizeof info, &info);
    RECT client{};
    GetClientRect(Handle(), &client);
    if (info.bmWidth < client.right || info.bmHeight < client.bottom)
        DrawImagesBehind(dc);
    DrawPicture(dc, 0, 0);
}

void TImage::UpdateTransparency() {
    // With a picture the image is opaque: it paints its whole area and the pictures under it
    // are clipped there, whatever order the siblings paint in. Without one, the siblings
    // under it paint first, so the area stays see-through.
    LONG_PTR exStyle = GetWindowLongPtrA(Handle(), GWL_EXSTYLE);
    LONG_PTR wanted = HasPicture() ? (exStyle & ~LONG_PTR(WS_EX_TRANSPARENT)) : (exStyle | WS_EX_TRANSPARENT);
    if (wanted != exStyle)
        SetWindowLongPtrA(Handle(), GWL_EXSTYLE, wanted);
}

void TImage::CreateParams(TCreateParams& params) {
    TControl::CreateParams(params);
    params.className = "TImage";
    params.systemClass = nullptr;
    if (!HasPicture())
        params.exStyle |= WS_EX_TRANSPARENT;
}

LRESULT TImage::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_PRINTCLIENT:
        PaintInto(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_LBUTTONUP: {
        LRESULT result = TControl::WndProc(message, wParam, lParam);
        Click();
        return result;
    }
    }
    return TControl::WndProc(message, wParam, lParam);
}

void TImage::Paint() {
    sv::win::PaintScope paint(Handle());
    PaintInto(paint.Dc());
}

} // namespace sv::vcl
