/*
 * Looks for double-byte characters by testing each pair of adjacent bytes, without tracking where
 * a character begins.
 */
#include "current/engine/core/double_byte_text.h"

bool IsDoubleBytePair(unsigned char lead, unsigned char trail) {
    const bool leadOk = lead >= 0xA1 && lead <= 0xF9;
    const bool trailOk = (trail >= 0x40 && trail <= 0x7F) || (trail >= 0xA1 && trail <= 0xFE);
    return leadOk && trailOk;
}

bool HasDoubleByteText(const char* text) {
    // The loop reads p[1] before anything else, which for an empty text would lie beyond the
    // terminator.
    if (text[0] == '\0') {
        return false;
    }
    for (const char* p = text; p[1] != '\0'; ++p) {
        if (IsDoubleBytePair(static_cast<unsigned char>(p[0]), static_cast<unsigned char>(p[1]))) {
            return true;
        }
    }
    return false;
}
