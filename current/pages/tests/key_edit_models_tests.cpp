#include "current/pages/key_edit_models.h"

#include <gtest/gtest.h>

#include <string>

namespace {

EditContent Caret(const std::string& text) {
    return {text, static_cast<int>(text.size()), static_cast<int>(text.size())};
}

EditContent TypeHex(EditContent content, const std::string& keys, HexEditRules& rules) {
    for (char c : keys)
        content = TypeIntoHexEdit(content, static_cast<unsigned char>(c), rules);
    return content;
}

EditContent TypeMac(EditContent content, const std::string& keys) {
    for (char c : keys)
        content = MacEditChar(content, static_cast<unsigned char>(c));
    return content;
}

} // namespace

TEST(HexEdit, TypingFollowsTheRules) {
    struct Case {
        const char* start;
        int selStart, selEnd;
        bool clearOnType;
        int maxLength;
        const char* keys;
        const char* text;
        bool clearOnTypeAfter;
    };
    static const Case kCases[] = {
        // An eleventh digit is dropped while nothing is selected, accepted over a selection.
        {"0123456789", 10, 10, false, 10, "A", "0123456789", false},
        {"0123456789", 2, 4, false, 10, "A", "01A456789", false},
        // A masked stored key clears on the first digit, which shows as typed.
        {"00112233445566778899AABBCC", 26, 26, true, 26, "b", "b", false},
        // Letters after F, blanks and punctuation are dropped; backspace works.
        {"12", 2, 2, false, 26, "gG z-:", "12", false},
        {"12", 2, 2, false, 26, "\b", "1", false},
        {"", 0, 0, false, 10, "aBc9", "aBc9", false},
    };
    for (const Case& c : kCases) {
        HexEditRules rules{c.clearOnType, c.maxLength};
        EditContent after = TypeHex({c.start, c.selStart, c.selEnd}, c.keys, rules);
        EXPECT_EQ(after.text, c.text) << c.start << " + " << c.keys;
        EXPECT_EQ(rules.clearOnType, c.clearOnTypeAfter) << c.start << " + " << c.keys;
    }
}

TEST(HexEdit, AFullMaskedFieldStillTakesTheFirstDigit) {
    HexEditRules rules{true, 10};
    HexCharDecision decision = DecideHexEditChar(Caret("0123456789"), 'F', rules);
    EXPECT_TRUE(decision.accept);
    EXPECT_TRUE(decision.clearFirst);
    EXPECT_FALSE(DecideHexEditChar(Caret("01"), '!', rules).accept);
}

TEST(MacAddrEdit, TypingFollowsTheMask) {
    struct Case {
        const char* start;
        int selStart, selEnd;
        const char* keys;
        const char* text;
        int caret;
    };
    static const Case kCases[] = {
        {"", 0, 0, "021122aabbcc", "02:11:22:AA:BB:CC", 17},
        // A colon where a digit belongs is dropped; where the mask has one it is written.
        {"0", 1, 1, ":", "0", 1},
        {"00", 2, 2, ":", "00:", 3},
        {"02:11:22:AA:BB:CC", 17, 17, "1", "02:11:22:AA:BB:CC", 17},
        {"02:11:22", 3, 3, "9", "02:91:22", 4},
        {"02:11:22", 2, 2, "9", "02:91:22", 4},
        {"00:11", 1, 1, "x", "00:11", 1},
        // Backspace at the end cuts the text; inside it zeroes the digit before the caret.
        {"02:11:22", 8, 8, "\b", "02:11:2", 7},
        {"02:11:22", 4, 4, "\b", "02:01:22", 3},
        {"02:11:22", 1, 5, "\b", "00:00:22", 1},
    };
    for (const Case& c : kCases) {
        EditContent after = TypeMac({c.start, c.selStart, c.selEnd}, c.keys);
        EXPECT_EQ(after.text, c.text) << c.start << " + " << c.keys;
        EXPECT_EQ(after.selStart, c.caret) << c.start << " + " << c.keys;
        EXPECT_EQ(after.selEnd, c.caret) << c.start << " + " << c.keys;
    }
}

TEST(MacAddrEdit, CutAndPaste) {
    struct Case {
        bool paste;
        const char* start;
        int selStart, selEnd;
        const char* clipboard;
        const char* text;
    };
    static const Case kCases[] = {
        // Cut: a selection in the middle becomes zeros and separators; at the end it is cut off.
        {false, "02:11:22:AA:BB:CC", 3, 8, "", "02:00:00:AA:BB:CC"},
        {false, "02:11:22:AA:BB:CC", 9, 17, "", "02:11:22:"},
        {false, "02:11:22", 4, 4, "", "02:11:22"},
        // Paste: non-digits become zeros, separators come from the mask.
        {true, "", 0, 0, "zz", "00"},
        {true, "", 0, 0, "02:11:22:33:44:55", "02:11:22:33:44:55"},
        {true, "02:11:22:AA:BB:CC", 3, 5, "ef", "02:EF:22:AA:BB:CC"},
        {true, "02:11:22:AA:BB:CC", 17, 17, "12", "02:11:22:AA:BB:CC"},
        {true, "00:11", 5, 5, "x12", "00:11:12"},
    };
    for (const Case& c : kCases) {
        EditContent start{c.start, c.selStart, c.selEnd};
        EditContent after = c.paste ? MacEditPaste(start, c.clipboard) : MacEditCut(start);
        EXPECT_EQ(after.text, c.text) << c.start << (c.paste ? " paste " : " cut ") << c.clipboard;
    }
}

TEST(MacAddrEdit, CutKeepsTheSelection) {
    EditContent after = MacEditCut({"02:11:22:AA:BB:CC", 3, 8});
    EXPECT_EQ(after.selStart, 3);
    EXPECT_EQ(after.selEnd, 8);
}
