// TImageList: icons by index (the slots a program fills may have gaps). It owns its icons.
#pragma once

#include "platform/vcl/component.h"

#include <windows.h>

#include <vector>

namespace sv::vcl {

class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* AOwner) : TComponent(AOwner) {}
    ~TImageList() override;
    const char* ClassName() const override { return "TImageList"; }

    // Takes the icon into slot `index`, growing the list as needed.
    void SetIcon(int index, HICON icon);
    // The icon of a slot; nullptr for an empty or missing one.
    HICON GetIcon(int index) const;
    int Count() const { return static_cast<int>(m_icons.size()); }

private:
    std::vector<HICON> m_icons;
};

} // namespace sv::vcl
