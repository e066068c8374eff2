// The adapter view's icons as pictures: every tree, tray and status icon of the program's
// resources draws its own picture at both sizes, the tree's image list holds four different
// pictures, and the icons the tray shows for the link states differ where the states do. The
// pixels are read back from the icons; equal handles or unequal handles prove nothing here.
#include "svwlan_view_fixture.h"
#include "tray_test_world.h"

#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/shell/res/shell_resource.h"
#include "sim/svllib/sim_exports.h"
#include "svllib/svllib.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A transparent pixel of a picture (no colour has the top byte set).
constexpr std::uint32_t kClear = 0xFF000000u;
// A picture has at least this many opaque pixels: an icon that is all mask is no picture.
constexpr int kMinOpaquePixels = 16;

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels; // top row first: 0x00RRGGBB, or kClear

    int Opaque() const {
        int count = 0;
        for (std::uint32_t p : pixels)
            count += p != kClear;
        return count;
    }
    bool operator==(const Picture& other) const {
        return width == other.width && height == other.height && pixels == other.pixels;
    }
};

std::vector<std::uint32_t> Bits(HDC dc, HBITMAP bitmap, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> bits(static_cast<size_t>(width) * height);
    if (GetDIBits(dc, bitmap, 0, height, bits.data(), &info, DIB_RGB_COLORS) != height)
        bits.clear();
    return bits;
}

// The icon as it is drawn: its colour where the AND mask is clear, kClear where it is set.
// Empty for a null handle or an icon without a colour image.
Picture PictureOf(HICON icon) {
    Picture picture;
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info))
        return picture;
    BITMAP colour{};
    if (info.hbmColor && GetObjectA(info.hbmColor, sizeof colour, &colour)) {
        HDC dc = GetDC(nullptr);
        std::vector<std::uint32_t> rgb = Bits(dc, info.hbmColor, colour.bmWidth, colour.bmHeight);
        std::vector<std::uint32_t> mask = Bits(dc, info.hbmMask, colour.bmWidth, colour.bmHeight);
        ReleaseDC(nullptr, dc);
        if (!rgb.empty() && mask.size() == rgb.size()) {
            picture.width = colour.bmWidth;
            picture.height = colour.bmHeight;
            for (size_t i = 0; i < rgb.size(); ++i)
                picture.pixels.push_back((mask[i] & 0xFFFFFF) ? kClear : (rgb[i] & 0xFFFFFF));
        }
    }
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return picture;
}

Picture ResourcePicture(int resourceId, int size) {
    HICON icon = static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId), IMAGE_ICON, size, size, 0));
    Picture picture = PictureOf(icon);
    if (icon)
        DestroyIcon(icon);
    return picture;
}

struct Named {
    std::string name;
    Picture picture;
};

// Every pair of different names holds different pictures.
void ExpectPairwiseDifferent(const std::vector<Named>& pictures) {
    for (size_t a = 0; a < pictures.size(); ++a) {
        for (size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_FALSE(pictures[a].picture == pictures[b].picture)
                << pictures[a].name << " and " << pictures[b].name << " are the same picture";
    }
}

TEST(StatusIconPictureTest, EveryTreeTrayAndStatusIconIsItsOwnPictureAtBothSizes) {
    const struct {
        int id;
        const char* name;
    } icons[] = {
        {IDI_TREE_ROOT, "tree root"},  {IDI_TREE_ADAPTER, "adapter"},
        {IDI_TREE_OVERLAY, "overlay"}, {IDI_TREE_STARTED, "started adapter"},
        {IDI_TRAY_AP, "access point"}, {IDI_STATUS_185, "status 185"},
        {IDI_TRAY_MESH, "mesh"},       {IDI_TRAY_DISCONNECTED, "disconnected"},
        {IDI_TRAY_SIGNAL, "signal"},
    };
    Picture program = ResourcePicture(IDR_MAINFRAME, 16);
    for (int size : {16, 32}) {
        SCOPED_TRACE("size " + std::to_string(size));
        std::vector<Named> pictures;
        for (const auto& icon : icons) {
            Picture picture = ResourcePicture(icon.id, size);
            EXPECT_EQ(picture.width, size) << icon.name;
            EXPECT_EQ(picture.height, size) << icon.name;
            EXPECT_GE(picture.Opaque(), kMinOpaquePixels) << icon.name;
            if (size == 16) {
                EXPECT_FALSE(picture == program) << icon.name << " is the program's icon";
            }
            pictures.push_back({icon.name, picture});
        }
        ExpectPairwiseDifferent(pictures);
    }
    // The removed or disabled mark is drawn over an adapter's picture, which must show around it.
    Picture overlay = ResourcePicture(IDI_TREE_OVERLAY, 16);
    EXPECT_LT(overlay.Opaque(), 16 * 16 / 2) << "the overlay covers most of the item's picture";
}

using tray_test::OpenProfile;
using tray_test::WrongWepProfile;

class TrayPictureTest : public AdapterViewTest {
protected:
    void SetUp() override {
        AdapterViewTest::SetUp();
        UseScenario(AdapterScenario("02:7B:91:81:92:A4") + tray_test::kCafeNetwork +
                    tray_test::kOldHomeNetwork);
        g_linkThreadIdle.SetEvent();
        SetTrayShellCalls({[this](DWORD, NOTIFYICONDATAA* data) {
                               shown = data->hIcon;
                               return TRUE;
                           },
                           nullptr});
    }

    void TearDown() override {
        EXPECT_TRUE(StopLinkProfileThread());
        AdapterViewTest::TearDown();
        SetTrayShellCalls({});
    }

    // The picture of the icon the redraw hands to the Shell.
    Picture Redraw() {
        shown = nullptr;
        View()->UpdateTrayIcon();
        EXPECT_NE(shown, nullptr);
        return PictureOf(shown);
    }

    HICON shown = nullptr;
};

TEST_F(TrayPictureTest, LinkStatesAndModesShowDifferentPictures) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(1, g_adapterReady.load());

    Picture disconnected = Redraw();
    ProfileRecord cafe = OpenProfile("CafeFree");
    ASSERT_EQ(1, SV_ACM_LinkSvlProfileNew(&cafe, cafe.ProfileName, cafe.Ssid, 1, 0));
    Picture connected = Redraw();
    EXPECT_EQ(g_linked, 1);
    ProfileRecord wep = WrongWepProfile();
    ASSERT_EQ(1, SV_ACM_LinkSvlProfileNew(&wep, wep.ProfileName, wep.Ssid, 1, 0));
    ASSERT_EQ(1, SV_GetStatusWEPKeyMisMatch());
    Picture wepMismatch = Redraw();
    g_opMode = kOpModeAccessPoint;
    Picture accessPoint = Redraw();
    g_opMode = kOpModeMesh;
    Picture mesh = Redraw();
    g_opMode = kOpModeStation;

    for (const Picture* picture : {&disconnected, &connected, &wepMismatch, &accessPoint, &mesh})
        EXPECT_GE(picture->Opaque(), kMinOpaquePixels);
    ExpectPairwiseDifferent({{"connected", connected},
                             {"disconnected", disconnected},
                             {"access point", accessPoint},
                             {"mesh", mesh}});
    // A wrong WEP key shows the disconnected picture, not a signal.
    ExpectPairwiseDifferent({{"WEP mismatch", wepMismatch}, {"connected", connected}});
    EXPECT_TRUE(wepMismatch == disconnected);
}

TEST_F(TrayPictureTest, TheTreeImagesAreFourPictures) {
    ASSERT_NE(Open(), nullptr);
    HIMAGELIST images = View()->GetTreeCtrl().GetImageList(TVSIL_NORMAL);
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(ImageList_GetImageCount(images), 4);
    const char* names[] = {"root", "adapter", "overlay", "started adapter"};
    std::vector<Named> pictures;
    for (int image = 0; image < 4; ++image) {
        HICON icon = ImageList_GetIcon(images, image, ILD_NORMAL);
        pictures.push_back({names[image], PictureOf(icon)});
        if (icon)
            DestroyIcon(icon);
        EXPECT_GE(pictures.back().picture.Opaque(), kMinOpaquePixels) << names[image];
    }
    ExpectPairwiseDifferent(pictures);
}

} // namespace
