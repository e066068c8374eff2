#include "platform/vcl/image.h"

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
    if (HandleAllocated())
        InvalidateRect(Handle(), nullptr, FALSE);
    return true;
}

void TImage::CreateParams(TCreateParams& params) {
    TControl::CreateParams(params);
    params.className = "TImage";
    params.systemClass = nullptr;
    // A background picture paints under the controls on it, not around them.
    params.style &= ~WS_CLIPSIBLINGS;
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
    if (!m_picture.Get())
        return;
    BITMAP info{};
    GetObjectA(m_picture.Get(), sizeof info, &info);
    sv::win::MemoryDc memory(paint.Dc());
    sv::win::SelectScope select(memory.Dc(), m_picture.Get());
    BitBlt(paint.Dc(), 0, 0, info.bmWidth, info.bmHeight, memory.Dc(), 0, 0, SRCCOPY);
}

} // namespace sv::vcl
