/*
 * Plain integer arithmetic on rectangles, without calls to the list or to Windows. The parts build
 * on each other: the cell gives the check box, the image starts at the check box's right edge, the
 * text takes what remains, and the bar is inset within the text area. In very small cells the
 * inset rectangles can come out inverted, which callers must allow for.
 */
#include "current/skin/quick_list_geometry.h"

#include <algorithm>

namespace {

constexpr int kBarInsetTop = 5;
constexpr int kBarInsetBottom = 5;
constexpr int kBarInsetLeft = 1;
constexpr int kBarInsetRight = 2;
constexpr int kBarEdgeWidth = 2;
constexpr int kImageLeftGap = 1;
constexpr int kPictureRightGap = 2;
constexpr int kPictureTopGap = 1;
constexpr int kToolIdsPerRow = 1000;

} // namespace

ListRect CellRectangle(const ListRect& subItem, int column, int headerLeft, int headerRight, int rowLeft) {
    ListRect cell = subItem;
    if (column == 0) {
        cell.left = headerLeft + rowLeft;
        cell.right = headerRight + rowLeft;
    }
    return cell;
}

ListRect CheckBoxRectangle(const ListRect& cell, bool centred) {
    const int side = cell.Height();
    ListRect box = cell;
    // A cell from 0 to 50 that is 16 high gets a centred box from 17 to 33.
    box.left = centred ? cell.left + cell.Width() / 2 - side / 2 : cell.left;
    box.right = box.left + side;
    return box;
}

ListRect ImageRectangle(const ListRect& cell, const ListRect* checkBox, int imageWidth, int imageHeight,
                        bool centred) {
    const int width = std::min(imageWidth, cell.Width());
    // For an image 16 high, a cell of 15 keeps the full 16 and the image hangs one pixel below it;
    // a cell of 14 cuts the height to 14.
    const int height = cell.Height() < imageHeight - 1 ? cell.Height() : imageHeight;
    ListRect image;
    image.left = checkBox ? checkBox->right : cell.left + kImageLeftGap;
    if (centred)
        image.left = cell.left + (cell.Width() - width) / 2;
    image.right = image.left + width;
    image.top = std::max(cell.top, cell.top + (cell.Height() - height) / 2);
    image.bottom = image.top + height;
    return image;
}

ListRect TextRectangle(const ListRect& cell, const ListRect* checkBox, const ListRect* image) {
    ListRect text = cell;
    if (image)
        text.left = image->right;
    else if (checkBox)
        text.left = checkBox->right;
    return text;
}

ListRect ProgressBarRectangle(const ListRect& textArea) {
    return {textArea.left + kBarInsetLeft, textArea.top + kBarInsetTop, textArea.right - kBarInsetRight,
            textArea.bottom - kBarInsetBottom};
}

ListRect ProgressInnerRectangle(const ListRect& bar, bool hasEdge) {
    if (!hasEdge)
        return bar;
    return {bar.left + kBarEdgeWidth, bar.top + kBarEdgeWidth, bar.right - kBarEdgeWidth,
            bar.bottom - kBarEdgeWidth};
}

int ProgressFillWidth(int innerWidth, int value, int maximum) {
    if (value <= 0 || maximum < 1)
        return 0;
    if (value >= maximum)
        return innerWidth;
    // The product is formed in 64 bits so that it cannot overflow, and the division rounds down:
    // 30 of 120 in 90 pixels fills 22.
    return static_cast<int>(static_cast<long long>(innerWidth) * value / maximum);
}

ListPoint HeaderPicturePosition(const ListRect& item, int pictureWidth, int pictureHeight) {
    const int h = item.Height();
    // In an item 20 high, a picture 12 high sits 2 pixels from the right and 4 from the top.
    if (pictureHeight < h)
        return {item.right - (h - pictureHeight) / 4 - pictureWidth, item.top + (h - pictureHeight) / 2};
    return {item.right - pictureWidth - kPictureRightGap, item.top + kPictureTopGap};
}

int CellToolId(int row, int column) {
    // Row 2, column 3 gives 2004; ids stay distinct for up to 1000 columns.
    return row * kToolIdsPerRow + column + 1;
}
