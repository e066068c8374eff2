/*
 * Builds a system menu from the items, lets the user choose, and runs the chosen item's handler
 * after the menu is gone. Changes to captions, checks or visibility therefore show the next time
 * it opens.
 */
#include "platform/vcl/menu_item.h"

namespace sv::vcl {

namespace {

TrackMenuCall s_trackMenu;
// Command numbers start at 1 because the tracking call returns 0 when nothing was chosen.
constexpr UINT kFirstCommand = 1;

} // namespace

void TMenuItem::Click() {
    GuardedCall(OnClick, this);
}

bool TMenuItem::SetEvent(EventKind kind, TNotifyEvent handler) {
    if (kind != EventKind::OnClick)
        return TComponent::SetEvent(kind, std::move(handler));
    OnClick = std::move(handler);
    return true;
}

void TPopupMenu::SetTrackMenuCall(TrackMenuCall call) {
    s_trackMenu = std::move(call);
}

void TPopupMenu::Popup(int x, int y, HWND owner) {
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return;
    for (size_t i = 0; i < m_items.size(); ++i) {
        const TMenuItem& item = *m_items[i];
        if (!item.Visible)
            continue;
        if (item.Caption == "-") {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        UINT flags = MF_STRING | (item.Checked ? MF_CHECKED : 0) | (item.Enabled ? 0 : MF_GRAYED);
        // The number comes from the position among all items, counting hidden ones and separators.
        // With Open, a hidden item, "-" and Exit, Exit gets 1 + 3 = 4, and 4 - 1 leads back to
        // index 3.
        AppendMenuA(menu, flags, kFirstCommand + i, item.Caption.c_str());
    }
    // The owner comes to the front first, so the menu closes when the user clicks elsewhere.
    SetForegroundWindow(owner);
    // TPM_RETURNCMD makes the call return the chosen number instead of posting a WM_COMMAND to the
    // owner.
    UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON;
    BOOL chosen = s_trackMenu ? s_trackMenu(menu, flags, x, y, owner)
                              : TrackPopupMenu(menu, flags, x, y, 0, owner, nullptr);
    DestroyMenu(menu);
    if (chosen >= static_cast<BOOL>(kFirstCommand) &&
        static_cast<size_t>(chosen) - kFirstCommand < m_items.size())
        m_items[static_cast<size_t>(chosen) - kFirstCommand]->Click();
}

} // namespace sv::vcl
