#include "platform/vcl/image.h"

#include "platform/vcl/label.h"
#include "platform/vcl/win_control.h"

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

void TImage::CreateParams(TCreateParams& params) {
    TControl::CreateParams(params);
    params.className = "TImage";
    params.systemClass = nullptr;
    // Siblings under a picture-less image paint first, so the area stays see-through.
    params.exStyle |= WS_EX_TRANSPARENT;
}

LRESULT TImage::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint();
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
    DrawPicture(paint.Dc(), 0, 0);
}

} // namespace sv::vcl
