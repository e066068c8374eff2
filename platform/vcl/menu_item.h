// TMenuItem and TPopupMenu: a pop-up menu built from its items each time it opens; a caption
// "-" is a separator.
#pragma once

#include "platform/vcl/component.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace sv::vcl {

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}
    const char* ClassName() const override { return "TMenuItem"; }

    std::string Caption;
    bool Checked = false;
    bool Visible = true;
    bool Enabled = true;
    TNotifyEvent OnClick;

    void Click();
    bool SetEvent(EventKind kind, TNotifyEvent handler) override;
};

// TrackPopupMenu as the menu calls it; tests replace it (an empty function: the real call).
using TrackMenuCall = std::function<BOOL(HMENU menu, UINT flags, int x, int y, HWND owner)>;

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}
    const char* ClassName() const override { return "TPopupMenu"; }

    void Add(TMenuItem* item) { m_items.push_back(item); }
    int Count() const { return static_cast<int>(m_items.size()); }
    TMenuItem* Items(int index) const { return m_items.at(static_cast<size_t>(index)); }

    // Opens the menu at a screen point for `owner` and runs the chosen item.
    void Popup(int x, int y, HWND owner);

    static void SetTrackMenuCall(TrackMenuCall call);

private:
    std::vector<TMenuItem*> m_items;
};

} // namespace sv::vcl
