// TListView: a report-style list (class "TListView" over the system list view) with centred or
// left columns and rows of a caption and sub-items, kept in the object and mirrored into the
// window, so they read the same before and after it exists. A row shows its image of
// SmallImages in the first column; with RowSelect a click anywhere on the row selects it.
#pragma once

#include "platform/vcl/image_list.h"
#include "platform/vcl/property.h"
#include "platform/vcl/win_control.h"

#include <cstdint>
#include <functional>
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
    // The owner's value for the row; it moves with the row when the list is sorted.
    intptr_t Data = 0;
};

// Compare of two rows for a sort: negative when Item1 comes first.
using TLVCompareEvent = std::function<void(TObject* Sender, const TListItem& Item1, const TListItem& Item2,
                                           int Data, int& Compare)>;
// A click on a column header, by the column's index.
using TLVColumnClickEvent = std::function<void(TObject* Sender, int Column)>;
// Before a row is painted: the handler may change its background colour (white by default).
using TLVCustomDrawItemEvent = std::function<void(TObject* Sender, int Item, COLORREF& Background)>;
// A key pressed or released over the control.
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;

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
    // Selects the row (-1: none).
    void Select(int index);

    // Sorts the rows with OnCompare (Data passed through), stably: rows that compare equal keep
    // their order. The selected row stays selected.
    void AlphaSort(int data = 0);
    void CustomSort(const std::function<int(const TListItem&, const TListItem&)>& compare);
    // The background a row is painted on, as OnCustomDrawItem decides it.
    COLORREF ItemBackground(int index);
    // Repaints the rows.
    void Repaint();

    // The images of the rows (ImageIndex), shared with the image list that owns them.
    TImageList* GetSmallImages() const { return m_smallImages; }
    void SetSmallImages(TImageList* const& images);
    Property<TListView, TImageList*, &TListView::GetSmallImages, &TListView::SetSmallImages> SmallImages{
        this};
    // A click on any column of a row selects the row, which is highlighted whole.
    bool GetRowSelect() const { return m_rowSelect; }
    void SetRowSelect(const bool& rowSelect);
    Property<TListView, bool, &TListView::GetRowSelect, &TListView::SetRowSelect> RowSelect{this};
    // Lines between the rows and columns.
    bool GetGridLines() const { return m_gridLines; }
    void SetGridLines(const bool& gridLines);
    Property<TListView, bool, &TListView::GetGridLines, &TListView::SetGridLines> GridLines{this};

    TLVCompareEvent OnCompare;
    TLVColumnClickEvent OnColumnClick;
    TLVCustomDrawItemEvent OnCustomDrawItem;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;

    bool NotifyNotification(NMHDR& header, LRESULT& result) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void InsertColumnWindow(int index);
    void InsertItemWindow(int index);
    void KeyEvent(const TKeyEvent& handler, WPARAM key);
    void ApplyExtendedStyle();
    void ApplySmallImages();

    TImageList* m_smallImages = nullptr;
    bool m_rowSelect = false;
    bool m_gridLines = false;

    std::vector<TListColumn> m_columns;
    std::vector<TListItem> m_items;
};

} // namespace sv::vcl
