/*
 * Keeps the items of a combo box in a vector and mirrors changes into the system control once its
 * window exists. Before that, the vector and m_itemIndex hold the state, and CreateWnd replays
 * both into the new window. Afterwards the selection is read back from the window, so a user's
 * choice needs no copying.
 */
#include "platform/vcl/combo_box.h"

namespace sv::vcl {

namespace {

constexpr int kItemHeight = 16;

} // namespace

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner) {}

int TComboBox::ItemList::Add(const std::string& item) {
    m_items.push_back(item);
    if (m_combo.HandleAllocated())
        SendMessageA(m_combo.Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    return Count() - 1;
}

void TComboBox::ItemList::Clear() {
    m_items.clear();
    // CB_RESETCONTENT also drops the window's selection; this keeps the stored index in line with
    // it.
    m_combo.m_itemIndex = -1;
    if (m_combo.HandleAllocated())
        SendMessageA(m_combo.Handle(), CB_RESETCONTENT, 0, 0);
}

void TComboBox::ItemList::Delete(int index) {
    if (index < 0 || index >= Count())
        return;
    m_items.erase(m_items.begin() + index);
    if (m_combo.HandleAllocated())
        SendMessageA(m_combo.Handle(), CB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

int TComboBox::ItemList::IndexOf(const std::string& item) const {
    for (int i = 0; i < Count(); ++i) {
        if (SameText(m_items[static_cast<size_t>(i)], item))
            return i;
    }
    return -1;
}

void TComboBox::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.className = "TComboBox";
    params.systemClass = "COMBOBOX";
    // Without CBS_SORT, CB_ADDSTRING appends, so a position in the window's list equals the index
    // in m_items. Delete and SetItemIndex rely on that.
    params.style |= WS_VSCROLL | WS_TABSTOP | CBS_AUTOHSCROLL |
                    (Style == TComboBoxStyle::csDropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN);
}

void TComboBox::CreateWnd() {
    for (const std::string& item : Items.m_items)
        SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    // The items must be in the list first, or the index would be out of range. An index of -1
    // clears the selection.
    SendMessageA(Handle(), CB_SETCURSEL, static_cast<WPARAM>(m_itemIndex), 0);
}

int TComboBox::WindowHeight() const {
    // The height given to a drop-down combo box includes its open list: a control 21 pixels high
    // gets 21 + 8 * 16 = 149. GetHeight still reports 21.
    return GetHeight() + kDropDownCount * kItemHeight;
}

int TComboBox::GetItemIndex() const {
    if (!HandleAllocated())
        return m_itemIndex;
    return static_cast<int>(SendMessageA(Handle(), CB_GETCURSEL, 0, 0));
}

void TComboBox::SetItemIndex(const int& index) {
    // An index outside the list means no selection: with three items, both 3 and -5 are stored as
    // -1.
    m_itemIndex = index >= 0 && index < Items.Count() ? index : -1;
    if (HandleAllocated())
        SendMessageA(Handle(), CB_SETCURSEL, static_cast<WPARAM>(m_itemIndex), 0);
}

void TComboBox::CommandNotification(WORD code) {
    if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE)
        GuardedCall(OnChange, this);
    if (code == CBN_SELCHANGE)
        GuardedCall(OnSelect, this);
    if (code == CBN_DROPDOWN)
        GuardedCall(OnDropDown, this);
}

bool TComboBox::SetEvent(EventKind kind, TNotifyEvent handler) {
    switch (kind) {
    case EventKind::OnChange:
        OnChange = std::move(handler);
        return true;
    case EventKind::OnSelect:
        OnSelect = std::move(handler);
        return true;
    case EventKind::OnDropDown:
        OnDropDown = std::move(handler);
        return true;
    default:
        return TWinControl::SetEvent(kind, std::move(handler));
    }
}

} // namespace sv::vcl
