// TListView: a report-style list (class "TListView" over the system list view) with centred or
// left columns and rows of a caption and sub-items, kept in the object and mirrored into the
// window, so they read the same before and after it exists.
#pragma once

#include "platform/vcl/win_control.h"

#include <string>
#include <vector>

namespace sv::vcl {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

struct TListColumn {
    std::string Caption;
    int Width = 50;
    TAlignment Alignment = TAlignment::taLeftJustify;
};

struct TListItem {
    std::string Caption;
    std::vector<std::string> SubItems;
    int ImageIndex = -1;
};

class TListView : public TWinControl {
public:
    explicit TListView(TComponent* AOwner) : TWinControl(AOwner) {}
    const char* ClassName() const override { return "TListView"; }

    void AddColumn(const TListColumn& column);
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    const TListColumn& Column(int index) const { return m_columns.at(static_cast<size_t>(index)); }

    int AddItem(const TListItem& item);
    void Delete(int index);
    void Clear();
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    const TListItem& Item(int index) const { return m_items.at(static_cast<size_t>(index)); }

    // The selected row; -1 for none.
    int Selected() const;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;

private:
    void InsertColumnWindow(int index);
    void InsertItemWindow(int index);

    std::vector<TListColumn> m_columns;
    std::vector<TListItem> m_items;
};

} // namespace sv::vcl
