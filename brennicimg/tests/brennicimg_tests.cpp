// Wine tests of BrennicIMG.dll: bitmaps by id with their stored size and depth, the dialog
// templates created with the library as resource module, and the model export.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "brennic_ids.h"

namespace {

struct BitmapCase {
    int id;
    int width;
    int height;
};

// The complete set of bitmaps, not a sample: LibraryHoldsNoOtherBitmap compares these ids with the
// stored ones in both directions. A bitmap added to the library or taken out of it needs a change
// here and in the count of 62 below.
const BitmapCase kBitmaps[] = {
    {1000, 750, 460}, {1001, 750, 460}, {1002, 750, 460}, {1003, 750, 460}, {1100, 750, 460},
    {1004, 585, 307}, {1008, 585, 307}, {1013, 585, 307}, {1022, 585, 307}, {1025, 585, 307},
    {1032, 585, 307}, {1051, 585, 307}, {1054, 585, 307}, {1037, 595, 317}, {1048, 386, 278},
    {1053, 540, 317}, {1101, 208, 114}, {1005, 107, 21},  {1006, 107, 21},  {1038, 107, 21},
    {1039, 107, 21},  {1040, 107, 21},  {1041, 107, 21},  {1009, 80, 21},   {1010, 80, 21},
    {1042, 80, 21},   {1043, 80, 21},   {1023, 80, 21},   {1024, 80, 21},   {1011, 66, 21},
    {1012, 66, 21},   {1014, 66, 21},   {1015, 66, 21},   {1016, 66, 21},   {1017, 66, 21},
    {1018, 66, 21},   {1019, 66, 21},   {1020, 66, 21},   {1021, 66, 21},   {1026, 66, 21},
    {1027, 66, 21},   {1028, 66, 21},   {1029, 66, 21},   {1030, 66, 21},   {1031, 66, 21},
    {1033, 66, 21},   {1034, 66, 21},   {1035, 66, 21},   {1036, 66, 21},   {1044, 27, 31},
    {1045, 27, 31},   {1046, 27, 31},   {1047, 27, 31},   {1049, 20, 20},   {1050, 20, 20},
    {1007, 9, 9},     {1052, 9, 9},     {315, 10, 9},     {316, 10, 10},    {317, 271, 22},
    {318, 338, 12},   {319, 349, 25},
};

// Mostly the neighbours of the used ranges: 314 and 320 around 315 to 319, 999 and 1055 around
// 1000 to 1054, 1099 and 1102 around 1100 and 1101. A bitmap stored one id off shows up here.
const int kUnlistedBitmaps[] = {0, 1, 314, 320, 999, 1055, 1099, 1102, 2000};

// Page is a child window and needs a parent. Popup and Main both carry WS_POPUP; Main adds a
// caption and WS_EX_APPWINDOW.
enum class Kind { Page, Popup, Main };

struct TemplateCase {
    int id;           // 0 for the named template
    const char* name; // resource name when id is 0
    int cx, cy;       // dialog units
    Kind kind;
    // Serves as a count and as an id range: 3 controls means the ids 1000, 1001 and 1002, with
    // 1003 absent.
    int controls; // ids run from 1000 without gaps
    const char* face;
};

const char kSkinFace[] = "Trebuchet MS";
// Ids must be unique, as FindTemplate returns the first match. The named template has id 0, so
// FindTemplate(0) finds it.
const TemplateCase kTemplates[] = {
    {1000, nullptr, 398, 159, Kind::Page, 42, kSkinFace},
    {1001, nullptr, 398, 159, Kind::Page, 18, kSkinFace},
    {1002, nullptr, 358, 159, Kind::Popup, 16, kSkinFace},
    {1003, nullptr, 398, 159, Kind::Page, 19, kSkinFace},
    {1004, nullptr, 398, 159, Kind::Page, 16, kSkinFace},
    {1005, nullptr, 398, 159, Kind::Page, 21, kSkinFace},
    {1006, nullptr, 398, 159, Kind::Page, 10, kSkinFace},
    {1007, nullptr, 398, 159, Kind::Page, 10, kSkinFace},
    {1008, nullptr, 398, 159, Kind::Page, 19, kSkinFace},
    {1009, nullptr, 360, 159, Kind::Popup, 6, kSkinFace},
    {1010, nullptr, 360, 159, Kind::Popup, 7, kSkinFace},
    {1011, nullptr, 398, 159, Kind::Page, 10, kSkinFace},
    {1012, nullptr, 398, 159, Kind::Page, 7, kSkinFace},
    {1013, nullptr, 398, 159, Kind::Page, 20, kSkinFace},
    {1014, nullptr, 398, 159, Kind::Page, 17, kSkinFace},
    {1015, nullptr, 398, 159, Kind::Page, 3, kSkinFace},
    {1016, nullptr, 398, 158, Kind::Page, 14, kSkinFace},
    {1017, nullptr, 398, 159, Kind::Page, 5, kSkinFace},
    {1018, nullptr, 360, 160, Kind::Popup, 4, kSkinFace},
    {1019, nullptr, 399, 159, Kind::Page, 17, kSkinFace},
    {1020, nullptr, 257, 170, Kind::Popup, 8, "MS Sans Serif"},
    {1021, nullptr, 398, 159, Kind::Page, 18, kSkinFace},
    {1022, nullptr, 398, 157, Kind::Page, 42, kSkinFace},
    {1023, nullptr, 398, 159, Kind::Page, 22, kSkinFace},
    {1024, nullptr, 398, 159, Kind::Page, 40, kSkinFace},
    {1025, nullptr, 398, 157, Kind::Page, 15, kSkinFace},
    {1026, nullptr, 500, 400, Kind::Main, 12, kSkinFace},
    {0, IDD_SKIN_MAIN_UI_II_NAME, 500, 230, Kind::Main, 11, kSkinFace},
};

// FindResource and CreateDialogParam take an ordinal or a string through the same parameter, so
// callers need not tell the two kinds apart.
LPCSTR TemplateName(const TemplateCase& t) {
    return t.id ? MAKEINTRESOURCEA(t.id) : t.name;
}

std::string TemplateLabel(const TemplateCase& t) {
    return t.id ? std::to_string(t.id) : std::string(t.name);
}

// Loads the library on the first call and keeps it until the program ends. A failed load is
// remembered as null and not tried again.
HMODULE Library() {
    static HMODULE library = LoadLibraryA(BRENNICIMG_FILE_NAME);
    return library;
}

// TRUE for WM_INITDIALOG lets the dialog manager set the first focus. FALSE for the rest leaves
// those messages to its default handling.
INT_PTR CALLBACK TrivialDialogProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

// A plain top-level window to parent the child page templates.
HWND PageHost() {
    // Made once, without WS_VISIBLE, so it does not appear on screen. The common controls are
    // registered first because some page templates contain list views, and a dialog fails to
    // create when the class of one of its controls is unknown.
    static HWND host = [] {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&icc);
        return CreateWindowExA(0, "Static", "skin page host", WS_POPUP, 0, 0, 800, 500, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    }();
    return host;
}

// Owns a created template for the length of a scope, so each round of a test's loop destroys its
// dialog before the next one. A failed creation leaves hwnd null, which the tests assert on before
// they look for controls.
struct Dialog {
    HWND hwnd = nullptr;
    explicit Dialog(const TemplateCase& t) {
        // Windows does not create a WS_CHILD window without a parent, so pages get the host. The
        // other kinds stand alone.
        HWND parent = t.kind == Kind::Page ? PageHost() : nullptr;
        hwnd = CreateDialogParamA(Library(), TemplateName(t), parent, TrivialDialogProc, 0);
    }
    ~Dialog() {
        if (hwnd)
            DestroyWindow(hwnd);
    }
};

// Returns a reference into the table. An id that is not there throws, which googletest reports as
// a failure of the running test, so a typing error in a case table does not pass unnoticed.
const TemplateCase& FindTemplate(int id) {
    for (const auto& t : kTemplates)
        if (t.id == id)
            return t;
    throw std::runtime_error("no template " + std::to_string(id));
}

std::string ClassOf(HWND hwnd) {
    char name[64] = "";
    GetClassNameA(hwnd, name, sizeof(name));
    return name;
}

LONG StyleOf(HWND hwnd) {
    return GetWindowLongA(hwnd, GWL_STYLE);
}

// The fixed head of an extended dialog template, as stored in the resource.
#pragma pack(push, 1)
struct DialogTemplateExHead {
    WORD dlgVer;
    WORD signature;
    DWORD helpID;
    DWORD exStyle;
    DWORD style;
    WORD cDlgItems;
    short x, y, cx, cy;
};
#pragma pack(pop)
// The fields add up to 26 bytes. Without the packing the size would be rounded up to 28, and
// ReadTemplate would start on the menu field one word too late.
static_assert(sizeof(DialogTemplateExHead) == 26, "DLGTEMPLATEEX head");
static_assert(offsetof(DialogTemplateExHead, style) == 12, "style offset");
static_assert(offsetof(DialogTemplateExHead, cDlgItems) == 16, "item count offset");
static_assert(offsetof(DialogTemplateExHead, cx) == 22, "cx offset");

// Skips a menu, class or title field: 0, 0xFFFF plus an ordinal, or a zero-ended string.
const WORD* SkipSzOrOrd(const WORD* p) {
    // The marker and the ordinal take one word each.
    if (*p == 0xFFFF)
        return p + 2;
    // An empty field is a single zero word: the loop does not run and one word is skipped. The
    // text OK takes three words, two letters and the zero.
    while (*p)
        ++p;
    return p + 1;
}

// The fixed head of one item of an extended dialog template.
#pragma pack(push, 1)
struct DialogItemExHead {
    DWORD helpID;
    DWORD exStyle;
    DWORD style;
    short x, y, cx, cy;
    DWORD id;
};
#pragma pack(pop)
// ReadTemplate steps over this head as 12 words, so its size must stay a whole number of words.
static_assert(sizeof(DialogItemExHead) == 24, "DLGITEMTEMPLATEEX head");
static_assert(offsetof(DialogItemExHead, id) == 20, "item id offset");

// Filled by ReadTemplate from the resource itself, so it shows what was stored and not what a
// created window made of it. If two items shared an id, itemStyles would keep the later one.
struct TemplateHeader {
    DialogTemplateExHead head;
    WORD pointSize;
    std::string face;
    std::map<int, DWORD> itemStyles; // as stored, before a control adjusts its own style
};

// Rounds the offset from the start of the template up to a multiple of four: 26 becomes 28, and 28
// stays 28. Items of an extended template begin on such boundaries.
const WORD* AlignToDword(const BYTE* base, const WORD* p) {
    size_t offset = reinterpret_cast<const BYTE*>(p) - base;
    return reinterpret_cast<const WORD*>(base + ((offset + 3) & ~size_t(3)));
}

// Walks the resource in its stored order: head, menu, class and title, font, then the items. The
// fields have variable lengths, so each can be found only by stepping over the one before. Returns
// false when the resource is missing or shorter than the head.
bool ReadTemplate(const TemplateCase& t, TemplateHeader& out) {
    HRSRC res = FindResourceA(Library(), TemplateName(t), MAKEINTRESOURCEA(5) /* RT_DIALOG */);
    if (!res)
        return false;
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(Library(), res)));
    if (!bytes || SizeofResource(Library(), res) < sizeof(DialogTemplateExHead))
        return false;
    std::memcpy(&out.head, bytes, sizeof(out.head));
    const WORD* p = reinterpret_cast<const WORD*>(bytes + sizeof(DialogTemplateExHead));
    p = SkipSzOrOrd(SkipSzOrOrd(SkipSzOrOrd(p))); // menu, class, title
    // The font fields are read without a look at the style, so the template has to carry them, as
    // one with DS_SETFONT does.
    out.pointSize = p[0];
    // Three words in all, since italic and charset are one byte each.
    p += 3; // point size, weight, italic and charset
    out.face.clear();
    // The face is stored in 16-bit characters. Narrowing each one to a char keeps the plain ASCII
    // names of the table intact.
    for (; *p; ++p)
        out.face += static_cast<char>(*p);
    ++p;
    out.itemStyles.clear();
    for (int i = 0; i < out.head.cDlgItems; ++i) {
        DialogItemExHead item;
        // Aligned anew for each item, because the texts and extra data of the previous one can end
        // on any word.
        p = AlignToDword(bytes, p);
        std::memcpy(&item, p, sizeof(item));
        out.itemStyles[static_cast<int>(item.id)] = item.style;
        p = SkipSzOrOrd(SkipSzOrOrd(p + sizeof(item) / sizeof(WORD)));                // class, title
        // p stands on the word that holds the length of the extra data in bytes. The step goes
        // over that word and then over the data; with a length of 0 it is one word.
        p = reinterpret_cast<const WORD*>(reinterpret_cast<const BYTE*>(p + 1) + *p); // extra data
    }
    return true;
}

// ---- Bitmaps ----

TEST(BrennicImgBitmaps, LibraryLoadsByItsFileName) {
    ASSERT_NE(Library(), nullptr) << "LoadLibrary(" BRENNICIMG_FILE_NAME ") failed, error " << GetLastError();
}

TEST(BrennicImgBitmaps, EveryIdHoldsA24BitUncompressedPictureOfItsSize) {
    ASSERT_NE(Library(), nullptr);
    // Catches a row added to or dropped from the table by accident.
    EXPECT_EQ(std::size(kBitmaps), 62u);
    for (const auto& c : kBitmaps) {
        SCOPED_TRACE("bitmap " + std::to_string(c.id));
        HRSRC res = FindResourceA(Library(), MAKEINTRESOURCEA(c.id), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
        // An assertion ends the whole test, not just this round, so bitmaps after a missing one
        // are not checked in that run.
        ASSERT_NE(res, nullptr) << "error " << GetLastError();
        // FindResourceEx takes the type before the name, the other way round from FindResource
        // above. It asks for this one language, while the plain lookup may settle for another.
        EXPECT_NE(FindResourceExA(Library(), MAKEINTRESOURCEA(2), MAKEINTRESOURCEA(c.id),
                                  MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)),
                  nullptr)
            << "not stored in language 2052";
        DWORD size = SizeofResource(Library(), res);
        ASSERT_GE(size, sizeof(BITMAPINFOHEADER));
        BITMAPINFOHEADER info;
        std::memcpy(&info, LockResource(LoadResource(Library(), res)), sizeof(info));
        EXPECT_EQ(info.biSize, sizeof(BITMAPINFOHEADER));
        EXPECT_EQ(info.biWidth, c.width);
        // A negative height marks a picture stored top row first; both row orders are accepted.
        EXPECT_EQ(std::abs(info.biHeight), c.height);
        EXPECT_EQ(info.biBitCount, 24);
        EXPECT_EQ(info.biCompression, static_cast<DWORD>(BI_RGB));
        // Rows of pixels are padded to four bytes. A width of 107 gives 321 bytes, padded to 324;
        // with 21 rows that is 6804 bytes, and 6844 with the 40-byte header. The resource may be
        // larger, but not smaller.
        DWORD stride = (c.width * 3 + 3) & ~3u;
        EXPECT_GE(size, info.biSize + stride * c.height) << "pixel data cut short";
    }
}

// Called once per bitmap name, with the set passed through param. A bitmap stored under a string
// is entered as -1, which is not in the table, so it makes the comparison fail. TRUE keeps the
// enumeration going.
BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR param) {
    auto* ids = reinterpret_cast<std::set<int>*>(param);
    ids->insert(IS_INTRESOURCE(name) ? static_cast<int>(reinterpret_cast<ULONG_PTR>(name)) : -1);
    return TRUE;
}

TEST(BrennicImgBitmaps, LibraryHoldsNoOtherBitmap) {
    ASSERT_NE(Library(), nullptr);
    std::set<int> stored, expected;
    EnumResourceNamesA(Library(), MAKEINTRESOURCEA(2), CollectName, reinterpret_cast<LONG_PTR>(&stored));
    for (const auto& c : kBitmaps)
        expected.insert(c.id);
    // Comparing whole sets reports missing ids as well as surplus ones.
    EXPECT_EQ(stored, expected);
}

TEST(BrennicImgBitmaps, UnlistedIdsDoNotLoad) {
    ASSERT_NE(Library(), nullptr);
    for (int id : kUnlistedBitmaps) {
        SCOPED_TRACE("bitmap " + std::to_string(id));
        EXPECT_EQ(FindResourceA(Library(), MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2)), nullptr);
        HANDLE image = LoadImageA(Library(), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        // An expectation rather than an assertion, so that a bitmap that loads against the rule is
        // still deleted.
        EXPECT_EQ(image, nullptr);
        if (image)
            DeleteObject(image);
    }
}

TEST(BrennicImgBitmaps, BackgroundLoadsAsImageOfItsSize) {
    ASSERT_NE(Library(), nullptr);
    // LR_CREATEDIBSECTION keeps the stored colour depth. Without it the bitmap would be made for
    // the display, and the check for 24 bits would depend on the screen.
    auto bitmap = static_cast<HBITMAP>(LoadImageA(Library(), MAKEINTRESOURCEA(IDB_SKIN_BACK_LINKINFO),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(bitmap, nullptr);
    BITMAP bm = {};
    GetObjectA(bitmap, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmWidth, 750);
    EXPECT_EQ(bm.bmHeight, 460);
    EXPECT_EQ(bm.bmBitsPixel, 24);
    DeleteObject(bitmap);
}

// ---- Dialog templates ----

TEST(BrennicImgTemplates, HeadersGiveSizeKindFontAndControlCount) {
    ASSERT_NE(Library(), nullptr);
    for (const auto& t : kTemplates) {
        SCOPED_TRACE("template " + TemplateLabel(t));
        TemplateHeader h;
        ASSERT_TRUE(ReadTemplate(t, h));
        EXPECT_EQ(h.head.dlgVer, 1);
        EXPECT_EQ(h.head.signature, 0xFFFF) << "not an extended template";
        EXPECT_EQ(h.head.cx, t.cx);
        EXPECT_EQ(h.head.cy, t.cy);
        EXPECT_EQ(h.head.cDlgItems, t.controls);
        EXPECT_EQ(h.pointSize, 8);
        EXPECT_EQ(h.face, t.face);
        bool child = (h.head.style & WS_CHILD) != 0;
        bool popup = (h.head.style & WS_POPUP) != 0;
        EXPECT_EQ(child, t.kind == Kind::Page) << "style " << std::hex << h.head.style;
        EXPECT_EQ(popup, t.kind != Kind::Page) << "style " << std::hex << h.head.style;
        // WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME. Comparing with the full mask
        // keeps a dialog with just a border from counting as captioned.
        EXPECT_EQ((h.head.style & WS_CAPTION) == WS_CAPTION, t.kind == Kind::Main);
        if (t.kind == Kind::Main) {
            EXPECT_TRUE(h.head.exStyle & WS_EX_APPWINDOW);
        }
    }
}

// Goes through the whole table, so popups and main windows are held to the same language as the
// pages.
TEST(BrennicImgTemplates, PageTemplatesAreStoredInGerman) {
    ASSERT_NE(Library(), nullptr);
    for (const auto& t : kTemplates)
        EXPECT_NE(FindResourceExA(Library(), MAKEINTRESOURCEA(5), TemplateName(t),
                                  MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)),
                  nullptr)
            << "template " << TemplateLabel(t);
}

TEST(BrennicImgTemplates, EachTemplateCreatesWithItsControlsByTheirIds) {
    ASSERT_NE(Library(), nullptr);
    // This call also registers the list view class before the first template is created.
    ASSERT_NE(PageHost(), nullptr);
    for (const auto& t : kTemplates) {
        SCOPED_TRACE("template " + TemplateLabel(t));
        Dialog dialog(t);
        ASSERT_NE(dialog.hwnd, nullptr) << "error " << GetLastError();
        int children = 0;
        // Visits direct children, so the inner windows of a combo box do not add to the count.
        for (HWND c = GetWindow(dialog.hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            ++children;
        EXPECT_EQ(children, t.controls);
        // With 42 controls the ids run from 1000 to 1041 and 1042 must be absent. As the number of
        // children equals the number of ids, finding each id also shows that none is used twice.
        for (int id = 1000; id < 1000 + t.controls; ++id)
            EXPECT_NE(GetDlgItem(dialog.hwnd, id), nullptr) << "control " << id;
        EXPECT_EQ(GetDlgItem(dialog.hwnd, 1000 + t.controls), nullptr);
    }
}

// The ids are controls of that one dialog; the drop-down lists and the bullets both use this
// shape.
struct ControlCase {
    int dialog;
    std::vector<int> ids;
};

const ControlCase kDropDownLists[] = {
    {1001, {1000, 1001}},
    {1005, {1000, 1001, 1005, 1020}},
    {1006, {1000}},
    {1008, {1000, 1001, 1003}},
    {1011, {1000, 1001}},
    {1012, {1000}},
    {1013, {1000, 1004, 1016}},
    {1014, {1000, 1001, 1003}},
    {1021, {1007, 1009, 1016}},
};

// Takes the class from the created control but the style from the resource, so each dialog is both
// created and read.
TEST(BrennicImgTemplates, DropDownListsArePlainWithVerticalScrollBar) {
    ASSERT_NE(Library(), nullptr);
    for (const auto& c : kDropDownLists) {
        Dialog dialog(FindTemplate(c.dialog));
        ASSERT_NE(dialog.hwnd, nullptr);
        TemplateHeader h;
        ASSERT_TRUE(ReadTemplate(FindTemplate(c.dialog), h));
        for (int id : c.ids) {
            SCOPED_TRACE("template " + std::to_string(c.dialog) + " control " + std::to_string(id));
            HWND combo = GetDlgItem(dialog.hwnd, id);
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(ClassOf(combo), "ComboBox");
            // The combo box hands its scroll bar to its list, so read the stored style.
            DWORD style = h.itemStyles[id];
            // The two lowest bits hold the combo box type as a number, not as flags: 1 simple, 2
            // drop-down, 3 drop-down list. An id missing from the map would read as style 0 and
            // fail here.
            EXPECT_EQ(style & 3, CBS_DROPDOWNLIST) << std::hex << style;
            EXPECT_TRUE(style & WS_VSCROLL) << std::hex << style;
            EXPECT_FALSE(style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) << std::hex << style;
        }
    }
}

struct ListViewCase {
    int dialog;
    int id;
    // LVS_SHOWSELALWAYS, which keeps the selected row marked while the list does not have the
    // focus.
    bool showSelectionAlways;
};

const ListViewCase kListViews[] = {
    {1003, 1005, false}, {1017, 1003, false}, {1019, 1000, true}, {1025, 1000, true}};

TEST(BrennicImgTemplates, ListViewsAreReportOwnerDataSingleSelection) {
    ASSERT_NE(Library(), nullptr);
    for (const auto& c : kListViews) {
        SCOPED_TRACE("template " + std::to_string(c.dialog) + " control " + std::to_string(c.id));
        Dialog dialog(FindTemplate(c.dialog));
        ASSERT_NE(dialog.hwnd, nullptr);
        HWND list = GetDlgItem(dialog.hwnd, c.id);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(ClassOf(list), WC_LISTVIEWA);
        LONG style = StyleOf(list);
        // The view type is a number within the mask, so it is compared as a whole and not tested
        // bit by bit.
        EXPECT_EQ(style & LVS_TYPEMASK, LVS_REPORT) << std::hex << style;
        // An owner-data list stores no rows; it asks its parent for them, so the program behind
        // the page has to answer LVN_GETDISPINFO.
        EXPECT_TRUE(style & LVS_OWNERDATA) << std::hex << style;
        EXPECT_TRUE(style & LVS_SINGLESEL) << std::hex << style;
        EXPECT_EQ((style & LVS_SHOWSELALWAYS) != 0, c.showSelectionAlways) << std::hex << style;
    }
}

struct VisibilityCase {
    int dialog;
    std::vector<int> hidden;
    std::vector<int> visible;
};

// The two lists of a row together cover every control of the page: 13 and 5 for the 18 of template
// 1001, 2 and 8 for the 10 of template 1011. A control added to either page belongs in one of
// them.
const VisibilityCase kVisibility[] = {
    {1001,
     {1000, 1003, 1006, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017},
     {1001, 1002, 1004, 1005, 1007}},
    {1011, {1001, 1006}, {1000, 1002, 1003, 1004, 1005, 1007, 1008, 1009}},
};

TEST(BrennicImgTemplates, ControlsStartHiddenOrVisibleAsTheirPagesNeed) {
    ASSERT_NE(Library(), nullptr);
    for (const auto& c : kVisibility) {
        Dialog dialog(FindTemplate(c.dialog));
        ASSERT_NE(dialog.hwnd, nullptr);
        // The style bit is read instead of calling IsWindowVisible, which would say no for every
        // control here because the host window is not shown.
        for (int id : c.hidden)
            EXPECT_FALSE(StyleOf(GetDlgItem(dialog.hwnd, id)) & WS_VISIBLE) << c.dialog << "/" << id;
        for (int id : c.visible)
            EXPECT_TRUE(StyleOf(GetDlgItem(dialog.hwnd, id)) & WS_VISIBLE) << c.dialog << "/" << id;
    }
}

// A radio group starts at a control with WS_GROUP and runs up to the next one that has it.
// Checking an automatic radio button clears the others of its group, so a second WS_GROUP on the
// ad hoc button would allow both to be checked.
TEST(BrennicImgTemplates, NetworkTypeRadiosFormOneGroupStartingAtInfrastructure) {
    ASSERT_NE(Library(), nullptr);
    Dialog dialog(FindTemplate(IDD_SKIN_PROFILE_EDIT));
    ASSERT_NE(dialog.hwnd, nullptr);
    LONG infra = StyleOf(GetDlgItem(dialog.hwnd, IDC_PROFEDIT_INFRA));
    LONG adhoc = StyleOf(GetDlgItem(dialog.hwnd, IDC_PROFEDIT_ADHOC));
    EXPECT_EQ(infra & BS_TYPEMASK, BS_AUTORADIOBUTTON);
    EXPECT_EQ(adhoc & BS_TYPEMASK, BS_AUTORADIOBUTTON);
    EXPECT_TRUE(infra & WS_GROUP);
    EXPECT_FALSE(adhoc & WS_GROUP);
}

const ControlCase kBullets[] = {
    {1000, {1009, 1010, 1011, 1012, 1013, 1014, 1015}},
    {1003, {1002, 1003, 1004}},
    {1004, {1001, 1004, 1007, 1010}},
    {1005, {1008, 1010, 1012, 1013, 1016}},
    {1006, {1003, 1005}},
    {1008, {1010, 1015, 1016, 1017, 1018}},
    {1011, {1003, 1005}},
    {1012, {1005}},
    {1014, {1006, 1008, 1010, 1013}},
    {1016, {1000, 1001, 1008, 1009, 1012}},
    {1021, {1000, 1001, 1002, 1003}},
};

// A static control does not reveal which resource its picture came from, so the size stands in for
// the id: in kBitmaps, 315 is the one entry of 10 by 9. Another bitmap of that size would weaken
// this test.
TEST(BrennicImgTemplates, BulletStaticsShowBitmap315) {
    ASSERT_NE(Library(), nullptr);
    for (const auto& c : kBullets) {
        Dialog dialog(FindTemplate(c.dialog));
        ASSERT_NE(dialog.hwnd, nullptr);
        for (int id : c.ids) {
            SCOPED_TRACE("template " + std::to_string(c.dialog) + " bullet " + std::to_string(id));
            HWND bullet = GetDlgItem(dialog.hwnd, id);
            ASSERT_NE(bullet, nullptr);
            EXPECT_EQ(StyleOf(bullet) & SS_TYPEMASK, SS_BITMAP);
            // The static loaded this picture itself while the dialog was created, so a null handle
            // means its bitmap could not be found in the library.
            auto image = reinterpret_cast<HBITMAP>(SendMessageA(bullet, STM_GETIMAGE, IMAGE_BITMAP, 0));
            ASSERT_NE(image, nullptr);
            BITMAP bm = {};
            ASSERT_NE(GetObjectA(image, sizeof(bm), &bm), 0);
            EXPECT_EQ(bm.bmWidth, 10);
            EXPECT_EQ(bm.bmHeight, 9);
        }
    }
}

// The templates' font sets the dialog units: with the stand-in face for Trebuchet MS, a
// 500 x 230 window has the 750 x 460 client area of the background pictures.
struct PixelSizeCase {
    int dialog;
    int width;
    int height;
};

// One horizontal unit comes to 1.5 pixels and one vertical unit to 2. Template 1000 with 398 x 159
// units gives 597 x 318, and 1002 with 358 x 159 gives 537 x 318. Id 0 picks the named main
// window.
const PixelSizeCase kPixelSizes[] = {
    {0, 750, 460},                      // main window variant, the size of the client's own main window
    {1000, 597, 318},                   // pages fill the frame; the activation picture is 595 x 317
    {1025, 597, 314}, {1002, 537, 318}, // data-rate dialog over its 540 x 317 picture
    {1009, 540, 318}, {1018, 540, 320},
};

TEST(BrennicImgTemplates, DialogUnitsGiveTheSkinsPixelSizes) {
    ASSERT_NE(Library(), nullptr);
    for (const auto& c : kPixelSizes) {
        SCOPED_TRACE("template " + std::to_string(c.dialog));
        Dialog dialog(FindTemplate(c.dialog));
        ASSERT_NE(dialog.hwnd, nullptr);
        RECT rc = {};
        // The size in a template is that of the client area; caption and borders come on top. So
        // the captioned main window can be compared with the picture size directly.
        GetClientRect(dialog.hwnd, &rc);
        EXPECT_EQ(rc.right, c.width);
        EXPECT_EQ(rc.bottom, c.height);
    }
}

TEST(BrennicImgTemplates, MainWindowFramePlaceholderMatchesThePagePanel) {
    ASSERT_NE(Library(), nullptr);
    Dialog dialog(FindTemplate(0));
    ASSERT_NE(dialog.hwnd, nullptr);
    RECT frame = {};
    GetWindowRect(GetDlgItem(dialog.hwnd, IDC_MAINUI_FRAME), &frame);
    MapWindowPoints(nullptr, dialog.hwnd, reinterpret_cast<POINT*>(&frame), 2);
    // 105 units make 157.5 pixels, rounded to 158, and 58 units make 116.
    EXPECT_EQ(frame.left, 158);
    EXPECT_EQ(frame.top, 116);
    EXPECT_EQ(frame.right, 751); // 395 units round up to 593 pixels, one past the client edge
    // 434 less 116 is 318, the height of a page of 159 units.
    EXPECT_EQ(frame.bottom, 434);
}

// Gives pixels relative to the dialog's client area, so the rectangles of two controls can be
// compared wherever the dialog stands on the screen.
RECT ControlRect(HWND dialog, int id) {
    RECT rc = {};
    GetWindowRect(GetDlgItem(dialog, id), &rc);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// Returns at most 63 characters. The zeroed buffer makes the result empty when no text is written.
std::string ControlText(HWND dialog, int id) {
    char text[64] = {};
    GetDlgItemTextA(dialog, id, text, sizeof(text));
    return text;
}

// Relies on the six scale marks having consecutive ids, starting with the one for 0. Pixel rows
// count downward, so a mark higher on the scale must have a smaller top than the one before it.
TEST(BrennicImgTemplates, DataRateTransmitGraphLeftReceiveRightMarksFromZeroUp) {
    ASSERT_NE(Library(), nullptr);
    Dialog dialog(FindTemplate(IDD_SKIN_DATARATE));
    ASSERT_NE(dialog.hwnd, nullptr);
    EXPECT_LT(ControlRect(dialog.hwnd, IDC_DATARATE_TX_GRAPH).left,
              ControlRect(dialog.hwnd, IDC_DATARATE_RX_GRAPH).left);
    const char* const marks[] = {"0", "10", "100", "1000", "10000", "50000"};
    // The largest int lets the first mark pass, as it has none below it to be compared with.
    int previousTop = INT_MAX;
    for (int i = 0; i < 6; ++i) {
        const int id = IDC_DATARATE_SCALE_FIRST + i;
        EXPECT_EQ(ControlText(dialog.hwnd, id), marks[i]) << "mark " << id;
        const int top = ControlRect(dialog.hwnd, id).top;
        EXPECT_LT(top, previousTop) << "mark " << id << " stands above the one before";
        previousTop = top;
    }
}

// Going down the page, each label must lie below the previous value and each value below its own
// label. Starting from -1 lets the first label stand at the very top.
TEST(BrennicImgTemplates, SiteSurveyListTitleLeftDetailsInTheirOrder) {
    ASSERT_NE(Library(), nullptr);
    Dialog dialog(FindTemplate(IDD_SKIN_SITE_SURVEY));
    ASSERT_NE(dialog.hwnd, nullptr);
    const RECT list = ControlRect(dialog.hwnd, IDC_SURVEY_LIST);
    // The list title may start level with the list or further left; the details title must start
    // at or beyond the list's right edge.
    EXPECT_LE(ControlRect(dialog.hwnd, IDC_SURVEY_LIST_TITLE).left, list.left);
    EXPECT_GE(ControlRect(dialog.hwnd, IDC_SURVEY_DETAILS_TITLE).left, list.right);
    const int labels[] = {IDC_SURVEY_LABEL_NETTYPE, IDC_SURVEY_LABEL_CHANNEL, IDC_SURVEY_LABEL_SECURITY,
                          IDC_SURVEY_LABEL_MAC, IDC_SURVEY_LABEL_TIME};
    const int values[] = {IDC_SURVEY_VALUE_NETTYPE, IDC_SURVEY_VALUE_CHANNEL, IDC_SURVEY_VALUE_SECURITY,
                          IDC_SURVEY_VALUE_MAC, IDC_SURVEY_VALUE_TIME};
    int previousTop = -1;
    for (int i = 0; i < 5; ++i) {
        const RECT label = ControlRect(dialog.hwnd, labels[i]);
        const RECT value = ControlRect(dialog.hwnd, values[i]);
        EXPECT_GT(label.top, previousTop) << "label " << labels[i];
        EXPECT_GT(value.top, label.top) << "value " << values[i] << " below its label";
        previousTop = value.top;
    }
}

// Each label of the 802.1X pages stands on the row of the field it names: the label's vertical
// middle lies within the field's height.
struct LabelRowCase {
    int dialog;
    int label;
    int field;
};

// The PEAP credential label appears twice, with the password and with the certificate, so both
// fields must lie on that one label's row.
const LabelRowCase kDot1xLabelRows[] = {
    {IDD_SKIN_SECURITY_TLS, IDC_TLS_LABEL_ENCRYPTION, IDC_TLS_ENCRYPTION},
    {IDD_SKIN_SECURITY_TLS, IDC_TLS_LABEL_EAP_TYPE, IDC_TLS_EAP_TYPE},
    {IDD_SKIN_SECURITY_TLS, IDC_TLS_LABEL_LOGIN, IDC_TLS_LOGIN},
    {IDD_SKIN_SECURITY_TLS, IDC_TLS_LABEL_CERTIFICATE, IDC_TLS_CERTIFICATE},
    {IDD_SKIN_SECURITY_PEAP, IDC_PEAP_LABEL_ENCRYPTION, IDC_PEAP_ENCRYPTION},
    {IDD_SKIN_SECURITY_PEAP, IDC_PEAP_LABEL_EAP_TYPE, IDC_PEAP_EAP_TYPE},
    {IDD_SKIN_SECURITY_PEAP, IDC_PEAP_LABEL_LOGIN, IDC_PEAP_LOGIN},
    {IDD_SKIN_SECURITY_PEAP, IDC_PEAP_LABEL_CREDENTIAL, IDC_PEAP_PASSWORD},
    {IDD_SKIN_SECURITY_PEAP, IDC_PEAP_LABEL_CREDENTIAL, IDC_PEAP_CERTIFICATE},
    {IDD_SKIN_SECURITY_PEAP, IDC_PEAP_LABEL_INNER_EAP, IDC_PEAP_INNER_EAP},
};

TEST(BrennicImgTemplates, Dot1xLabelsStandOnTheRowsOfTheirFields) {
    ASSERT_NE(Library(), nullptr);
    for (const auto& c : kDot1xLabelRows) {
        Dialog dialog(FindTemplate(c.dialog));
        ASSERT_NE(dialog.hwnd, nullptr);
        const RECT label = ControlRect(dialog.hwnd, c.label);
        const RECT field = ControlRect(dialog.hwnd, c.field);
        // A label from 40 to 57 has its middle at 48, as the division drops the half. Using the
        // middle allows label and field to differ in height and top edge.
        const LONG middle = (label.top + label.bottom) / 2;
        EXPECT_TRUE(middle >= field.top && middle <= field.bottom)
            << "template " << c.dialog << " label " << c.label << " middle " << middle << ", field "
            << c.field << " from " << field.top << " to " << field.bottom;
    }
}

// The PEAP page hides its check box and moves the inner-method row up by the box's height: in
// the template that row lies right below the box, and nothing else sits in the box's row.
TEST(BrennicImgTemplates, PeapInnerMethodRowLiesOneCheckBoxBelowTheBox) {
    ASSERT_NE(Library(), nullptr);
    Dialog dialog(FindTemplate(IDD_SKIN_SECURITY_PEAP));
    ASSERT_NE(dialog.hwnd, nullptr);
    const RECT box = ControlRect(dialog.hwnd, IDC_PEAP_VALIDATE_SERVER);
    const RECT label = ControlRect(dialog.hwnd, IDC_PEAP_LABEL_INNER_EAP);
    // Dialog units round to pixels one coordinate at a time: a pixel either way is the same row.
    EXPECT_LE(std::abs(box.bottom - label.top), 1)
        << "box " << box.top << "-" << box.bottom << ", label at " << label.top;
    // The inner-method label is left out, since its own place is checked above.
    const int others[] = {IDC_PEAP_LOGIN, IDC_PEAP_PASSWORD, IDC_PEAP_CERTIFICATE, IDC_PEAP_LABEL_CREDENTIAL};
    for (int id : others) {
        const RECT other = ControlRect(dialog.hwnd, id);
        // Two controls share a row when their heights overlap. One that ends exactly where the box
        // begins, or begins where it ends, does not count.
        EXPECT_TRUE(other.bottom <= box.top || other.top >= box.bottom)
            << "control " << id << " in the box's row";
    }
}

// ---- Export ----

GetImgDescriptionFn Export() {
    // Gives null when the library has no such export, which the tests below assert before calling.
    // The step through void* keeps compilers from warning about a cast between unlike function
    // types.
    FARPROC proc = GetProcAddress(Library(), BRENNICIMG_GET_IMG_DESCRIPTION);
    return reinterpret_cast<GetImgDescriptionFn>(reinterpret_cast<void*>(proc));
}

// In the Itanium C++ name scheme, 17 is the length of the function's name and PPc stands for
// char**. Changing the parameter or giving the function C linkage changes the exported name, and a
// program that looks it up by this string would no longer find it.
TEST(BrennicImgExport, ExportedUnderItsDecoratedName) {
    ASSERT_NE(Library(), nullptr);
    EXPECT_NE(GetProcAddress(Library(), "_Z17GetImgDescriptionPPc"), nullptr);
    EXPECT_EQ(GetProcAddress(Library(), "GetImgDescription"), nullptr);
}

TEST(BrennicImgExport, WritesTheModelWithItsTerminatingZero) {
    ASSERT_NE(Export(), nullptr);
    char buffer[16];
    // The filler makes untouched bytes recognisable, so a write past the text shows up in the loop
    // below.
    std::memset(buffer, 0xCC, sizeof(buffer));
    char* text = buffer;
    Export()(&text);
    // The function must copy into the caller's buffer and not point the caller at a string of its
    // own.
    EXPECT_EQ(text, buffer);
    // Seven characters and the terminating zero make 8 bytes; bytes 8 to 15 must still hold the
    // filler.
    EXPECT_EQ(std::memcmp(buffer, "T914-V3", 8), 0) << buffer;
    for (size_t i = 8; i < sizeof(buffer); ++i)
        EXPECT_EQ(static_cast<unsigned char>(buffer[i]), 0xCC) << "byte " << i << " written";
}

// Covers both levels of the parameter: a valid pointer to a null buffer, then a null pointer. The
// last call has no check after it: a write through null would crash the test program.
TEST(BrennicImgExport, NullTextPointerChangesNothing) {
    ASSERT_NE(Export(), nullptr);
    char* text = nullptr;
    Export()(&text);
    EXPECT_EQ(text, nullptr);
    Export()(nullptr);
}

} // namespace
