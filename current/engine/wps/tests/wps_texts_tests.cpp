/*
 * Checks which section, key and text the WPS text lookups give for a state number or a message
 * box. Each test walks a table of cases through one lookup, and the PIN test feeds the result of
 * WpsStateText into WpsPinStateLine, as the two work together. The cases sit on the edges: numbers
 * with a line of their own, numbers that fall to the general line, and a null access point name.
 */
#include <gtest/gtest.h>

#include <string>

#include "current/engine/wps/wps_texts.h"

namespace {

TEST(WpsTexts, StateLines) {
    struct Case {
        int state;
        const char* key;
        const char* text;
    };
    // States 12, -1 and 405 have no line of their own and share WPS_Status_5, so a negative or
    // unknown number still yields a text.
    const Case kCases[] = {
        {0, "WPS_Status_1", "Initial WPS ..."},
        {1, "WPS_Status_2", "AP Sitesurvey ..."},
        {2, "WPS_Status_3", "Selected AP ..."},
        {100, "WPS_Status_4", "Message Timeout!Restart AP Sitesurvey..."},
        {12, "WPS_Status_5", "WPS Protocol Communication ..."},
        {-1, "WPS_Status_5", "WPS Protocol Communication ..."},
        {405, "WPS_Status_5", "WPS Protocol Communication ..."},
    };
    for (const Case& c : kCases) {
        const WpsText& text = WpsStateText(c.state);
        EXPECT_STREQ("WPSStatus", text.section) << c.state;
        EXPECT_STREQ(c.key, text.key) << c.state;
        EXPECT_STREQ(c.text, text.text) << c.state;
    }
}

TEST(WpsTexts, PinStateLines) {
    struct Case {
        int state;
        const char* apName;
        const char* line;
    };
    // The name follows the text for state 2 but stands in front of it for the general line. A null
    // name leaves empty brackets.
    const Case kCases[] = {
        {0, "HomeNet", "Initial WPS ..."},
        {1, "HomeNet", "AP Sitesurvey ..."},
        {2, "HomeNet", "Selected AP ...[HomeNet]"},
        {100, "HomeNet", "Message Timeout!Restart AP Sitesurvey..."},
        {12, "HomeNet", "[HomeNet] WPS Protocol Communication ..."},
        {12, nullptr, "[] WPS Protocol Communication ..."},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.line, WpsPinStateLine(c.state, WpsStateText(c.state).text, c.apName)) << c.state;
}

TEST(WpsTexts, RegistrarStateLines) {
    struct Case {
        bool addDevice;
        int state;
        const char* key;
        const char* text;
        bool namePrefix;
    };
    // The same number reads differently by mode: 40 is the general line when configuring an access
    // point and UPnP initialization when adding a device. 39 and 40 mark the lower edge of that
    // range, 43 and 44 its upper edge.
    const Case kCases[] = {
        {false, 0, "WPS_Status_1", "Initial WPS ...", false},
        {false, 2, "WPS_Status_5", "WPS Protocol Communication ...", true},
        {false, 40, "WPS_Status_5", "WPS Protocol Communication ...", true},
        {true, 39, "WPS_Status_5", "WPS Protocol Communication ...", true},
        {true, 40, "WPS_Status_40", "UPnP initialization ...", false},
        {true, 43, "WPS_Status_40", "UPnP initialization ...", false},
        {true, 44, "WPS_Status_44", "Set Selected Registrar and wait for message ...", false},
        {true, 0, "WPS_Status_5", "WPS Protocol Communication ...", true},
    };
    for (const Case& c : kCases) {
        const WpsStateLine line = WpsRegistrarStateLine(c.addDevice, c.state);
        EXPECT_STREQ("WPSStatus", line.text.section) << c.state;
        // The mode is printed with the state because 0 and 40 occur in both modes.
        EXPECT_STREQ(c.key, line.text.key) << c.addDevice << " " << c.state;
        EXPECT_STREQ(c.text, line.text.text) << c.state;
        EXPECT_EQ(c.namePrefix, line.namePrefix) << c.addDevice << " " << c.state;
    }
}

TEST(WpsTexts, Boxes) {
    struct Case {
        WpsBox box;
        const char* key; // null: fixed text
        const char* text;
        const char* captionKey;
        const char* caption;
    };
    const Case kCases[] = {
        {WpsBox::kSessionOverlap, nullptr, "Session Overlap", nullptr, "Session Overlap"},
        {WpsBox::kWalkTimeout, nullptr, "TimeOut!!Please Click Cancel or PBC to continue !", nullptr,
         "Timeout"},
        {WpsBox::kPinTimeout, "WPS_Status_Error_3", "TimeOut!!Please retry again", "NSC_Reg_Error",
         "Timeout"},
        {WpsBox::kRegistrarTimeout, "NSC_Reg_Error_1", "Message exchange timeout !", "NSC_Reg_Error",
         "Timeout"},
        {WpsBox::kRegistrarError, "NSC_Reg_Error_2", "UPnP initialization fail !", "NSC_Reg_Error_3",
         "Error"},
    };
    for (const Case& c : kCases) {
        const WpsBoxTexts& texts = WpsBoxTextsOf(c.box);
        // Null becomes an empty string on both sides, since a std::string cannot be built from
        // null. A null and an empty key therefore count as equal here.
        EXPECT_EQ(std::string(c.key ? c.key : ""), texts.text.key ? texts.text.key : "") << c.text;
        EXPECT_STREQ(c.text, texts.text.text);
        EXPECT_EQ(std::string(c.captionKey ? c.captionKey : ""), texts.caption.key ? texts.caption.key : "")
            << c.text;
        EXPECT_STREQ(c.caption, texts.caption.text);
    }
}

} // namespace
