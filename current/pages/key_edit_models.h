// The input rules of the two masked edit controls, without a window: the hexadecimal key edit
// (CHexEdit) and the MAC address edit (CMACAddrEdit). Each takes the text and the selection and
// gives what the control shows next.
#pragma once

#include <string>

// Text and selection of an edit control ([start, end), start <= end; a caret when equal).
struct EditContent {
    std::string text;
    int selStart = 0;
    int selEnd = 0;
};

// ---- CHexEdit ----
constexpr int kHexEditDefaultMaxLength = 26;

// The filtering state the owning dialog sets on a hex edit.
struct HexEditRules {
    // While set, the field shows a stored key masked; the first accepted key empties it.
    bool clearOnType = false;
    int maxLength = kHexEditDefaultMaxLength;
};

// What a typed character does: dropped, or accepted (the edit control then inserts it), first
// emptying the field and removing the mask when the clear-on-type rule applies.
struct HexCharDecision {
    bool accept = false;
    bool clearFirst = false;
};
HexCharDecision DecideHexEditChar(const EditContent& content, unsigned ch, const HexEditRules& rules);

// The whole step as the control shows it: the decision applied, the character inserted as the
// edit control does (replacing the selection; backspace deletes the selection or the character
// before the caret). `rules.clearOnType` is cleared when the field was emptied.
EditContent TypeIntoHexEdit(const EditContent& content, unsigned ch, HexEditRules& rules);

// ---- CMACAddrEdit ----
// '#' marks a digit position; every other character is a fixed separator.
constexpr char kMacEditMask[] = "##:##:##:##:##:##";
constexpr int kMacEditMaskLength = 17;

// A typed character (backspace included); the edit control never inserts one itself.
EditContent MacEditChar(const EditContent& content, unsigned ch);
// Cut, clear and Delete: the selection becomes zeros and separators (or is cut off when it
// reaches the end of the text). Nothing goes to the clipboard.
EditContent MacEditCut(const EditContent& content);
// Paste of the clipboard's text, position by position from the selection start.
EditContent MacEditPaste(const EditContent& content, const std::string& clipboard);
