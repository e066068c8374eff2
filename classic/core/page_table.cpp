/*
 * Keeps one constant row per page and looks it up by page number. The range check sits in
 * FindPageView; PagePanelName goes through it and so also answers nullptr for an unknown number.
 */
#include "classic/core/page_table.h"

namespace {

constexpr int kSecurityPictureInfrastructure = 1032;
constexpr int kSecurityPictureAdhoc = 1054;

// Rows are found by position, so their order must follow the ClassicPage values. The wizard
// security row holds the infrastructure picture; the ad hoc one comes only from
// SecurityPagePicture.
const PageView kPages[kClassicPageCount] = {
    {1000, "Panel1", "L1_IMG_01", 1004, 0, nullptr, 0},
    {1001, "Panel2", "L2_IMG_01", 1008, 1, nullptr, 0},
    {1002, "Panel3", "L3_IMG_01", 1013, 2, nullptr, 0},
    {1003, "Panel4", "L4_IMG_01", 1022, 3, "L04_Save_Btn", 1023},
    {kNoSkinBitmap, "Panel5", "L5_IMG_01", 1025, kNoTab, nullptr, 0},
    {kNoSkinBitmap, "Panel6", "L6_IMG_01", kSecurityPictureInfrastructure, kNoTab, nullptr, 0},
    {kNoSkinBitmap, "Panel7", "L7_IMG_01", 1032, kNoTab, nullptr, 0},
    {kNoSkinBitmap, "Panel8", "L8_IMG_01", 1032, kNoTab, nullptr, 0},
    {kNoSkinBitmap, "Panel9", "L9_IMG_01", 1051, kNoTab, nullptr, 0},
    {kNoSkinBitmap, "Panel10", "L10_IMG_01", 1037, kNoTab, nullptr, 0},
};

} // namespace

const PageView* FindPageView(int tag) {
    if (tag < 0 || tag >= kClassicPageCount)
        return nullptr;
    return &kPages[tag];
}

int SecurityPagePicture(bool adhoc) {
    return adhoc ? kSecurityPictureAdhoc : kSecurityPictureInfrastructure;
}

const char* PagePanelName(int page) {
    const PageView* view = FindPageView(page);
    return view ? view->panel : nullptr;
}
