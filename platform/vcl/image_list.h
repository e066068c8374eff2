// TImageList: icons by index (the slots a program fills may have gaps). It owns its icons and
// the system image list made of them for the controls that show them (a list view's
// SmallImages).
#pragma once

#include "platform/vcl/component.h"

#include <windows.h>

#include <commctrl.h>

#include <vector>

namespace sv::vcl {

class TImageList : public TComponent {
public:
    static constexpr int kImageSize = 16;

    explicit TImageList(TComponent* AOwner) : TComponent(AOwner) {}
    ~TImageList() override;
    const char* ClassName() const override { return "TImageList"; }

    // Takes the icon into slot `index`, growing the list as needed.
    void SetIcon(int index, HICON icon);
    // The icon of a slot; nullptr for an empty or missing one.
    HICON GetIcon(int index) const;
    int Count() const { return static_cast<int>(m_icons.size()); }

    // The system image list of the icons (16 x 16), slot for slot; an empty slot is a blank
    // image. Kept up to date as slots change; the list owns it.
    HIMAGELIST Handle();

private:
    void ReplaceInHandle(int index);

    std::vector<HICON> m_icons;
    HIMAGELIST m_handle = nullptr;
};

} // namespace sv::vcl
