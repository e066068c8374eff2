// The Adapter page's mode items by supported bits, the selection by driver mode, the bands of
// each mode and the preamble and power-save values.
#include "classic/core/adapter_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pins the tables that turn driver numbers into the page's choices and back. Captions flattens a
// mode list into text such as "Label113:1 Label114:2 ", so one string comparison checks the items,
// their modes and their order. The selection test then looks up driver modes in that same list,
// while the band, preamble and power-save tables need no list. Across the lookups -1 stands for no
// matching item or value.
std::string Captions(const std::vector<WirelessModeItem>& items) {
    std::string text;
    for (const WirelessModeItem& item : items)
        text += std::string(item.captionLabel ? item.captionLabel : item.fixedText) + ":" +
                std::to_string(item.mode) + " ";
    return text;
}

// Bit 1 gives mode 1, bit 2 mode 2 and bit 4 mode 3. Label112 with mode 0 comes last, and only
// when bit 4 is joined by bit 1 or 2: bits 5 list three items, bits 3 and bits 4 alone do not get
// it.
TEST(WirelessModeItems, SupportedBitsAndDriverModeGiveTheListAndItsSelection) {
    struct Case {
        int bits;
        const char* items;
        // Expected index in the list, not the mode: for bits 5 mode 3 sits at index 1 and mode 0
        // at index 2, while mode 2 is not offered and gives -1.
        int selectedFor[4]; // driver modes 0, 1, 2, 3
    } cases[] = {
        {0, "", {-1, -1, -1, -1}},
        {1, "Label113:1 ", {-1, 0, -1, -1}},
        {2, "Label114:2 ", {-1, -1, 0, -1}},
        {3, "Label113:1 Label114:2 ", {-1, 0, 1, -1}},
        {4, "802.11a/g/b:3 ", {-1, -1, -1, 0}},
        {5, "Label113:1 802.11a/g/b:3 Label112:0 ", {2, 0, -1, 1}},
        {6, "Label114:2 802.11a/g/b:3 Label112:0 ", {2, -1, 0, 1}},
        {7, "Label113:1 Label114:2 802.11a/g/b:3 Label112:0 ", {3, 0, 1, 2}},
        // The simulated adapter's n bits mean nothing to this page.
        {0x1F, "Label113:1 Label114:2 802.11a/g/b:3 Label112:0 ", {3, 0, 1, 2}},
        {0x18, "", {-1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        std::vector<WirelessModeItem> items = WirelessModeItems(c.bits);
        EXPECT_EQ(Captions(items), c.items) << "bits " << c.bits;
        for (int mode = 0; mode < 4; ++mode)
            EXPECT_EQ(WirelessModeItemIndex(items, mode), c.selectedFor[mode])
                << "bits " << c.bits << " mode " << mode;
        // Modes that no item carries must select nothing rather than fall back to the first item.
        EXPECT_EQ(WirelessModeItemIndex(items, -1), -1);
        EXPECT_EQ(WirelessModeItemIndex(items, 255), -1);
    }
}

TEST(WirelessModeBands, BAndGForTheirModesAllThreeForTheOthers) {
    struct Case {
        int mode;
        BandFlags bands;
    } cases[] = {{kWirelessModeB, {0, 1, 1}},
                 {kWirelessModeBG, {0, 1, 1}},
                 {kWirelessModeAGB, {1, 1, 1}},
                 {kWirelessModeAuto, {1, 1, 1}}};
    for (const Case& c : cases) {
        BandFlags bands = WirelessModeBands(c.mode);
        EXPECT_EQ(bands.a, c.bands.a) << c.mode;
        EXPECT_EQ(bands.b, c.bands.b) << c.mode;
        EXPECT_EQ(bands.g, c.bands.g) << c.mode;
    }
}

// The two directions swap 1 and 2: driver 2 is item 1 and driver 1 is item 2. Unknown driver
// values also land on item 2, so the trip is not reversible for them: driver 3 shows item 2, which
// is written back as 1.
TEST(Preamble, DriverValuesAndBoxItemsBothWays) {
    struct Case {
        int driver;
        int item;
    } cases[] = {{0, 0}, {2, 1}, {1, 2}, {3, 2}, {-1, 2}, {255, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(PreambleItemOfDriver(c.driver), c.item) << c.driver;
    // An index outside the three items, such as -1 for no selection, gives -1 and not a driver
    // value.
    struct Back {
        int item;
        int driver;
    } back[] = {{0, 0}, {1, 2}, {2, 1}, {-1, -1}, {3, -1}};
    for (const Back& b : back)
        EXPECT_EQ(PreambleDriverOfItem(b.item), b.driver) << b.item;
}

// The whole text must match with its case: "none" and "Maximum" give -1, as does an empty box.
TEST(PowerSave, BoxTextToDriverValue) {
    struct Case {
        const char* text;
        int driver;
    } cases[] = {{"None", 0}, {"Max", 1}, {"Min", 2}, {"", -1}, {"none", -1}, {"Maximum", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(PowerSaveDriverOfText(c.text), c.driver) << c.text;
}

} // namespace
