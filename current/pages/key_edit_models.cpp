/*
 * Works out what the two key and address edits show next, on plain text and selection values. The
 * hex edit side decides whether a character is let in and can also play out the insertion that the
 * real control does itself. The MAC side produces the complete new text, because its control
 * inserts nothing. Selections are clamped to the text before any character is touched, so the
 * edits can index without further checks.
 */
#include "current/pages/key_edit_models.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr unsigned kBackspace = 8;
constexpr int kMaxReadChars = 100; // the controls read at most this much of their text

bool IsHexDigitChar(unsigned ch) {
    // isxdigit is defined just for unsigned char values and EOF; the limit of 128 keeps larger
    // character codes away from it.
    return ch < 128 && std::isxdigit(static_cast<int>(ch)) != 0;
}

unsigned Upper(unsigned ch) {
    return ch < 128 ? static_cast<unsigned>(std::toupper(static_cast<int>(ch))) : ch;
}

EditContent Clamped(EditContent content) {
    int length = static_cast<int>(content.text.size());
    content.selStart = std::clamp(content.selStart, 0, length);
    // The end is clamped against the new start, which keeps start <= end: 7..3 in a text of 5
    // characters becomes 5..5.
    content.selEnd = std::clamp(content.selEnd, content.selStart, length);
    return content;
}

bool IsMacDigit(unsigned ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F');
}

bool IsDigitPosition(int position) {
    // Callers check the position against kMacEditMaskLength first; the mask has no digit position
    // beyond index 16.
    return kMacEditMask[position] == '#';
}

// Writes `ch` at `position`, replacing the character there or appending at the end.
void WriteAt(std::string& text, int position, char ch) {
    if (position < static_cast<int>(text.size()))
        text[position] = ch;
    else
        text.push_back(ch);
}

} // namespace

HexCharDecision DecideHexEditChar(const EditContent& content, unsigned ch, const HexEditRules& rules) {
    HexCharDecision decision;
    if (ch < 32) {
        decision.accept = true; // backspace and other control characters
    } else if (IsHexDigitChar(ch)) {
        int length = std::min(static_cast<int>(content.text.size()), kMaxReadChars);
        bool selection = content.selStart != content.selEnd;
        // At 26 of 26 characters a digit is refused with a bare caret. It is accepted when a
        // selection will make room or when the field is about to be emptied.
        decision.accept = length < rules.maxLength || selection || rules.clearOnType;
    }
    // An accepted control character empties the field too, so backspace on a masked stored key
    // removes the whole key.
    decision.clearFirst = decision.accept && rules.clearOnType;
    return decision;
}

EditContent TypeIntoHexEdit(const EditContent& content, unsigned ch, HexEditRules& rules) {
    HexCharDecision decision = DecideHexEditChar(content, ch, rules);
    if (!decision.accept)
        return content;
    EditContent next = Clamped(content);
    if (decision.clearFirst) {
        // This also resets the selection to 0..0, so a backspace that emptied the field finds
        // nothing more to delete.
        next = {};
        rules.clearOnType = false;
    }
    if (ch == kBackspace) {
        // A bare caret is widened to the character before it; at position 0 the range stays empty
        // and erase removes nothing.
        if (next.selStart == next.selEnd && next.selStart > 0)
            --next.selStart;
        next.text.erase(next.selStart, next.selEnd - next.selStart);
    } else if (ch >= 32) {
        next.text.replace(next.selStart, next.selEnd - next.selStart, 1, static_cast<char>(ch));
        ++next.selStart;
    }
    next.selEnd = next.selStart;
    return next;
}

EditContent MacEditChar(const EditContent& content, unsigned ch) {
    EditContent next = Clamped(content);
    std::string& text = next.text;
    int length = static_cast<int>(text.size());
    int start = next.selStart;
    int end = next.selEnd;
    ch = Upper(ch);
    if (ch == kBackspace) {
        if (start == end && start > 0)
            --start;
        // Text is shortened only at its end. Elsewhere the digits become zeros so that later ones
        // keep their mask positions: "12:34" with 0..2 selected becomes "00:34".
        if (end == length) {
            text.erase(start);
        } else {
            for (int i = start; i < end && i < kMacEditMaskLength; ++i)
                if (IsDigitPosition(i))
                    text[i] = '0';
        }
        next.selStart = next.selEnd = start;
        return next;
    }
    int caret = start;
    if (IsMacDigit(ch)) {
        // A digit typed where a separator belongs brings the separator along: "12" with the caret
        // at 2 and a typed 3 gives "12:3" and the caret at 4. Typing overwrites the character at
        // the caret; the rest of a selection stays. At position 17 nothing is written.
        if (caret < kMacEditMaskLength && !IsDigitPosition(caret)) {
            WriteAt(text, caret, kMacEditMask[caret]);
            ++caret;
        }
        if (caret < kMacEditMaskLength && IsDigitPosition(caret)) {
            WriteAt(text, caret, static_cast<char>(ch));
            ++caret;
        }
    } else if (caret < kMacEditMaskLength && static_cast<unsigned char>(kMacEditMask[caret]) == ch &&
               !IsDigitPosition(caret)) {
        // A separator is taken just at its own position, so a colon typed over a digit changes
        // nothing.
        WriteAt(text, caret, static_cast<char>(ch));
        ++caret;
    }
    next.selStart = next.selEnd = caret;
    return next;
}

EditContent MacEditCut(const EditContent& content) {
    EditContent next = Clamped(content);
    if (next.selStart == next.selEnd)
        return next;
    if (next.selEnd == static_cast<int>(next.text.size())) {
        next.text.erase(next.selStart);
    } else {
        for (int i = next.selStart; i < next.selEnd && i < kMacEditMaskLength; ++i)
            next.text[i] = IsDigitPosition(i) ? '0' : kMacEditMask[i];
    }
    return Clamped(next);
}

EditContent MacEditPaste(const EditContent& content, const std::string& clipboard) {
    EditContent next = Clamped(content);
    int start = next.selStart;
    int limit = next.selEnd;
    // A bare caret may write as many characters as the text lacks to the full 17: "12:" with the
    // caret at 3 gives a count of 14 and a limit of 17. A full text gives 0, and nothing is
    // written.
    if (start == limit) {
        int count = kMacEditMaskLength - static_cast<int>(next.text.size());
        limit = start + count;
        next.selEnd = next.selEnd + count - 1;
    }
    int position = start;
    for (char c : clipboard) {
        if (position >= limit || position >= kMacEditMaskLength)
            break;
        unsigned ch = Upper(static_cast<unsigned char>(c));
        // Each clipboard character uses up one position, also where the mask supplies the
        // separator: "aa-bg" pasted into an empty edit becomes "AA:B0".
        char written = IsDigitPosition(position) ? (IsMacDigit(ch) ? static_cast<char>(ch) : '0')
                                                 : kMacEditMask[position];
        WriteAt(next.text, position, written);
        ++position;
    }
    // The end computed above can lie beyond a short paste, or one before the caret; clamping
    // brings it back into the text.
    return Clamped(next);
}
