// The main window's pages: what the page switcher shows for each page number (a control's
// Tag). Numbers 0-3 are the tabs, 4-9 the steps of the profile wizard.
#pragma once

#include <cstddef>

enum ClassicPage : int {
    kPageLinkInfo = 0,
    kPageSiteSurvey = 1,
    kPageProfile = 2,
    kPageAdapter = 3,
    kPageWizardAdd = 4,
    kPageWizardSecurity = 5,
    kPageWizardKeys = 6,
    kPageWizard8021x = 7,
    kPageWizardConfirm = 8,
    kPageWizardDone = 9,
};
constexpr int kClassicPageCount = 10;
constexpr int kNoSkinBitmap = 0;
constexpr int kNoTab = -1;

// Where every shown page panel sits in the window.
constexpr int kPageLeft = 160;
constexpr int kPageTop = 120;

// Tab caption colours (COLORREF layout: 0x00BBGGRR).
constexpr unsigned kTabSelectedColor = 0x00FFFFFF;
constexpr unsigned kTabOtherColor = 0x00796358;

struct PageView {
    int background;          // bitmap of the window background; kNoSkinBitmap leaves it
    const char* panel;       // the panel shown
    const char* picture;     // the page's picture control
    int pictureBitmap;       // its bitmap
    int selectedTab;         // 0-3, or kNoTab: the tab captions stay
    const char* extraButton; // a button that gets its normal picture with the page, or nullptr
    int extraButtonBitmap;
};

// The view of a page; nullptr for a number that is no page.
const PageView* FindPageView(int tag);
// The ad hoc variant of the wizard security page has its own picture.
int SecurityPagePicture(bool adhoc);

// Panel names in page order ("Panel1" .. "Panel10").
const char* PagePanelName(int page);
