// TComboBox: a combo box (class "TComboBox"). Setting ItemIndex in code fires nothing; a
// selection by the user fires OnChange, then OnSelect; typing fires OnChange; opening the list
// fires OnDropDown.
#pragma once

#include "platform/vcl/win_control.h"

#include <string>
#include <vector>

namespace sv::vcl {

enum class TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public TWinControl {
public:
    static constexpr int kDropDownCount = 8;

    explicit TComboBox(TComponent* AOwner);
    const char* ClassName() const override { return "TComboBox"; }

    // The list of items, kept in the object and mirrored into the window.
    class ItemList {
    public:
        explicit ItemList(TComboBox& combo) : m_combo(combo) {}
        int Add(const std::string& item);
        void Clear();
        void Delete(int index);
        int Count() const { return static_cast<int>(m_items.size()); }
        const std::string& operator[](int index) const { return m_items.at(static_cast<size_t>(index)); }
        int IndexOf(const std::string& item) const;

    private:
        friend class TComboBox;
        TComboBox& m_combo;
        std::vector<std::string> m_items;
    };
    ItemList Items{*this};

    int GetItemIndex() const;
    void SetItemIndex(const int& index);
    Property<TComboBox, int, &TComboBox::GetItemIndex, &TComboBox::SetItemIndex> ItemIndex{this};

    // Takes effect when the window is created.
    TComboBoxStyle Style = TComboBoxStyle::csDropDown;

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    bool SetEvent(EventKind kind, TNotifyEvent handler) override;
    void CommandNotification(WORD code) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    int WindowHeight() const override;

private:
    int m_itemIndex = -1; // kept for the time before the window exists
};

} // namespace sv::vcl
