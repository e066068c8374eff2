#include "platform/vcl/image_list.h"

namespace sv::vcl {

TImageList::~TImageList() {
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
    if (slot && slot != icon)
        DestroyIcon(slot);
    slot = icon;
}

HICON TImageList::GetIcon(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_icons.size())
        return nullptr;
    return m_icons[static_cast<size_t>(index)];
}

} // namespace sv::vcl
