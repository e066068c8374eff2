// The tray icon's rules: templates from the language file, the tooltip text and the icon for
// each link state, and the cuts by Windows version.
#include "current/engine/core/tray_tooltip.h"

#include "current/engine/core/os_version_code.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Checks the way from language file to tray icon: templates are built from the file's texts, then
// ComposeTrayView fills them from a TrayState and picks the icon. Defaults supplies the English
// templates by handing back each default text, and the view tests start from these. Mode, link and
// signal decide the icon, while the Windows code decides how ampersands are written and where the
// tip is cut.
TrayTooltipTemplates Defaults() {
    return BuildTrayTooltipTemplates(
        [](const char*, const char* defaultText) { return std::string(defaultText); });
}

// A text that already holds [Product] is taken as it is, so "[Product] getrennt" gains no [SSID].
// Others are put into a fixed form: "verbunden mit" gets the product before it and the name after
// it, while "kein" gets the product behind it. An empty text leaves "[Product] " with its trailing
// space.
TEST(TrayTooltipTemplatesTest, TextsWithoutTheProductTagArePlacedInTheirForms) {
    std::map<std::string, std::string> file = {
        {"Is_connected_to", "verbunden mit"},
        {"Is_Disconnected", "[Product] getrennt"},
        {"Has_not_found", "kein"},
        {"Is_Disable", "aus"},
        {"Is_AP_Mode", "AP"},
        {"Is_Mesh_Mode", ""},
    };
    TrayTooltipTemplates t =
        BuildTrayTooltipTemplates([&](const char* key, const char*) { return file.at(key); });
    EXPECT_EQ(t.connected, "[Product] verbunden mit [SSID]");
    EXPECT_EQ(t.disconnected, "[Product] getrennt");
    EXPECT_EQ(t.notFound, "kein [Product]");
    EXPECT_EQ(t.disabled, "[Product] aus");
    EXPECT_EQ(t.apMode, "[Product] AP");
    EXPECT_EQ(t.meshMode, "[Product] ");

    TrayTooltipTemplates d = Defaults();
    EXPECT_EQ(d.connected, "[Product] is connected to [SSID]");
    EXPECT_EQ(d.disconnected, "[Product] is Disconnected [SSID]");
    EXPECT_EQ(d.notFound, "no [Product]");
    EXPECT_EQ(d.disabled, "[Product] is Disable");
    EXPECT_EQ(d.apMode, "[Product] is AP Mode");
    EXPECT_EQ(d.meshMode, "[Product] is Mesh Mode");
}

TEST(TrayTooltipTest, IconAndTextFollowTheModeAndTheLink) {
    const TrayIconSlot kSignal0 = TrayIconSlot::kSignalStep0, kSignal1 = TrayIconSlot::kSignalStep1,
                       kSignal2 = TrayIconSlot::kSignalStep2, kSignal4 = TrayIconSlot::kSignalStep4,
                       kUnknown = TrayIconSlot::kUnknownSignal, kOff = TrayIconSlot::kDisconnected,
                       kAp = TrayIconSlot::kAccessPoint, kMesh = TrayIconSlot::kMesh;
    struct Case {
        // Access point and mesh modes ignore the link and the signal. Their tips put the name on a
        // second line.
        int opMode;
        // A WEP mismatch changes only the icon to the disconnected one; the tip still says
        // connected.
        bool linked, wepMismatch;
        // Each step covers 20 points: 1 and 19 give step 0, 20 gives step 1, 50 gives step 2 and
        // 99 gives step 4. Zero, negative values and 100 give the unknown signal icon.
        int signal;
        // Matters in mesh mode: without this icon loaded, the access point slot is used instead of
        // the mesh slot.
        bool apIconLoaded;
        // An empty title is replaced by the built-in product text.
        const char* title;
        // The name "ANY" is shown as nothing. Ampersands are doubled again from Windows 2000 on,
        // so "a&&b" becomes "a&&&&b"; on NT 4 the text stays as it is.
        const char* ssid;
        int osCode;
        TrayIconSlot icon;
        const char* tip;
    } cases[] = {
        {kOpModeStation, true, false, 1, true, "Util", "home", kOsCodeWindows7X64, kSignal0,
         "Util is connected to home"},
        {kOpModeStation, true, false, 19, true, "Util", "home", kOsCodeWindows7X64, kSignal0,
         "Util is connected to home"},
        {kOpModeStation, true, false, 20, true, "Util", "home", kOsCodeWindows7X64, kSignal1,
         "Util is connected to home"},
        {kOpModeStation, true, false, 99, true, "Util", "home", kOsCodeWindows7X64, kSignal4,
         "Util is connected to home"},
        {kOpModeStation, true, false, 100, true, "Util", "home", kOsCodeWindows7X64, kUnknown,
         "Util is connected to home"},
        {kOpModeStation, true, false, 0, true, "Util", "home", kOsCodeWindows7X64, kUnknown,
         "Util is connected to home"},
        {kOpModeStation, true, false, -5, true, "Util", "home", kOsCodeWindows7X64, kUnknown,
         "Util is connected to home"},
        {kOpModeStation, true, true, 70, true, "Util", "home", kOsCodeWindows7X64, kOff,
         "Util is connected to home"},
        {kOpModeStation, false, false, 70, true, "Util", "home", kOsCodeWindows7X64, kOff,
         "Util is Disconnected home"},
        {kOpModeStation, true, false, 50, true, "", "ANY", kOsCodeWindows7X64, kSignal2,
         "T-914v3 Wireless Utility is connected to "},
        {kOpModeStation, true, false, 50, true, "Util", "a&&b", kOsCodeWindows7X64, kSignal2,
         "Util is connected to a&&&&b"},
        {kOpModeStation, true, false, 50, true, "Util", "a&&b", kOsCodeWindowsNt4, kSignal2,
         "Util is connected to a&&b"},
        {kOpModeStation, true, false, 50, true, "Util", "a&&b", kOsCodeWindows2000, kSignal2,
         "Util is connected to a&&&&b"},
        {kOpModeAccessPoint, false, false, 0, true, "Util", "ap", kOsCodeWindows7X64, kAp,
         "Util is AP Mode \nap"},
        {kOpModeAccessPointWds, true, false, 50, true, "Util", "ap", kOsCodeWindows7X64, kAp,
         "Util is AP Mode \nap"},
        {kOpModeMesh, false, false, 0, true, "Util", "mesh", kOsCodeWindows7X64, kMesh,
         "Util is Mesh Mode \nmesh"},
        {kOpModeMesh, false, false, 0, false, "Util", "mesh", kOsCodeWindows7X64, kAp,
         "Util is Mesh Mode \nmesh"},
    };
    for (const Case& c : cases) {
        TrayState state;
        state.opMode = c.opMode;
        state.linked = c.linked;
        state.wepKeyMismatch = c.wepMismatch;
        state.signal = c.signal;
        state.accessPointIconLoaded = c.apIconLoaded;
        state.productTitle = c.title;
        state.ssidText = c.ssid;
        state.osCode = c.osCode;
        TrayView view = ComposeTrayView(Defaults(), state);
        // Compared as integers so that a failure prints the slot numbers.
        EXPECT_EQ(static_cast<int>(view.icon), static_cast<int>(c.icon))
            << "mode " << c.opMode << " linked " << c.linked << " signal " << c.signal;
        EXPECT_EQ(view.tip, c.tip) << "mode " << c.opMode << " ssid " << c.ssid << " os " << c.osCode;
    }
}

// The soft AP line is added first and the whole tip is cut afterwards, so a long title or name
// costs the end of that line.
TEST(TrayTooltipTest, TipIsCutByWindowsVersionAfterTheSoftApLine) {
    struct Case {
        int osCode;
        size_t length;
    } cases[] = {{kOsCodeWindowsNt4, 63},
                 {kOsCodeWindowsX64, 63},
                 {kOsCodeWindowsVistaX86, 127},
                 {kOsCodeWindows7X64, 127}};
    TrayTooltipTemplates templates = Defaults();
    TrayState state;
    state.linked = true;
    state.signal = 50;
    // Longer than the product text may be: only 49 of the 60 letters reach the tip.
    state.productTitle = std::string(60, 'P');
    state.ssidText = std::string(32, 'S');
    state.softApLine = true;
    state.softApCaption = "Soft AP";
    state.softApSsid = "hosted";
    state.channelCaption = "Channel (Frequency)";
    state.softApChannel = 11;
    // 49 + 17 + 32 characters and the 45 of the soft AP line make 143. A limit of 63 already ends
    // after "connected ", before the name; 127 keeps 29 characters of the soft AP line.
    std::string full = std::string(49, 'P') + " is connected to " + std::string(32, 'S') +
                       "\nSoft AP [ hosted ]  Channel (Frequency) : 11";
    // If the text were shorter than the largest limit, substr would return it whole and the cut
    // would go untested.
    ASSERT_GT(full.size(), 127u);
    for (const Case& c : cases) {
        state.osCode = c.osCode;
        EXPECT_EQ(ComposeTrayView(templates, state).tip, full.substr(0, c.length)) << "os " << c.osCode;
        EXPECT_EQ(TrayTipLimit(c.osCode), static_cast<int>(c.length)) << "os " << c.osCode;
    }
    state.osCode = kOsCodeWindows7X64;
    // Short texts stay under the limit, so the complete soft AP line with its brackets and channel
    // can be compared.
    state.productTitle = "Util";
    state.ssidText = "x";
    EXPECT_EQ(ComposeTrayView(templates, state).tip,
              "Util is connected to x\nSoft AP [ hosted ]  Channel (Frequency) : 11");
}

TEST(TrayTooltipTest, ProductTextAndIconResources) {
    EXPECT_EQ(TrayProductText(""), "T-914v3 Wireless Utility");
    EXPECT_EQ(TrayProductText(std::string(49, 'x')), std::string(49, 'x'));
    // The limit is 49 characters: 49 pass unchanged and the fiftieth is dropped.
    EXPECT_EQ(TrayProductText(std::string(50, 'x')), std::string(49, 'x'));
    // The signal slots listed here share resource 210, so the resource number alone does not tell
    // the signal step.
    struct Case {
        TrayIconSlot slot;
        int resource;
    } cases[] = {
        {TrayIconSlot::kSignalStep0, 210},   {TrayIconSlot::kSignalStep4, 210},
        {TrayIconSlot::kUnknownSignal, 210}, {TrayIconSlot::kDisconnected, 209},
        {TrayIconSlot::kAccessPoint, 139},   {TrayIconSlot::kMesh, 208},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrayIconResource(c.slot), c.resource) << "slot " << static_cast<int>(c.slot);
}

// [Product] is replaced first, giving "[SSID] is connected to [SSID]", and then both name tags
// become "net". The reverse order would leave the tag from the title in the tip.
TEST(TrayTooltipTest, ProductTitleHoldingTheSsidTagIsReplacedInOrder) {
    TrayState state;
    state.linked = true;
    state.signal = 50;
    state.osCode = kOsCodeWindows7X64;
    state.productTitle = "[SSID]";
    state.ssidText = "net";
    EXPECT_EQ(ComposeTrayView(Defaults(), state).tip, "net is connected to net");
}

} // namespace
