/*
 * Keeps icons in a vector by slot and builds a system image list from them on the first call of
 * Handle. Until then SetIcon only fills the vector; afterwards it also copies the new icon into
 * the system list through ReplaceInHandle.
 */
#include "platform/vcl/image_list.h"

namespace sv::vcl {

TImageList::~TImageList() {
    if (m_handle)
        ImageList_Destroy(m_handle);
    for (HICON icon : m_icons)
        if (icon)
            DestroyIcon(icon);
}

void TImageList::SetIcon(int index, HICON icon) {
    if (index < 0)
        return;
    if (static_cast<size_t>(index) >= m_icons.size())
        m_icons.resize(static_cast<size_t>(index) + 1, nullptr);
    HICON& slot = m_icons[static_cast<size_t>(index)];
    // Setting the icon a slot already holds must not destroy it, or the slot would keep a dead
    // handle.
    if (slot && slot != icon)
        DestroyIcon(slot);
    slot = icon;
    if (m_handle)
        ReplaceInHandle(index);
}

HICON TImageList::GetIcon(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_icons.size())
        return nullptr;
    return m_icons[static_cast<size_t>(index)];
}

HIMAGELIST TImageList::Handle() {
    if (m_handle)
        return m_handle;
    m_handle = ImageList_Create(kImageSize, kImageSize, ILC_COLOR24 | ILC_MASK, Count(), 4);
    for (int i = 0; i < Count(); ++i)
        ReplaceInHandle(i);
    return m_handle;
}

void TImageList::ReplaceInHandle(int index) {
    // Slots up to `index` exist in the system list; a gap takes a blank image.
    static const WORD kNone[kImageSize] = {};
    static const WORD kAll[kImageSize] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                                          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    // Images can only be appended, so the list grows up to the slot first. With 2 images and index
    // 4, blanks go in at 2, 3 and 4, and the icon then replaces the one at 4.
    while (ImageList_GetImageCount(m_handle) <= index) {
        // Black under a mask that lets everything through.
        HBITMAP colour = CreateBitmap(kImageSize, kImageSize, 1, 1, kNone);
        HBITMAP mask = CreateBitmap(kImageSize, kImageSize, 1, 1, kAll);
        ImageList_Add(m_handle, colour, mask);
        // ImageList_Add copies the bitmaps, so both are freed here on each pass.
        DeleteObject(colour);
        DeleteObject(mask);
    }
    if (HICON icon = GetIcon(index))
        ImageList_ReplaceIcon(m_handle, index, icon);
}

} // namespace sv::vcl
