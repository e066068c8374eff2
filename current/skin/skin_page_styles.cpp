/*
 * Turns style records into fonts and applies them to a page's text statics. Statics and bindings
 * are walked in step, so both arrays must hold at least count entries, and a binding whose control
 * is not on the page is passed over.
 */
#include "current/skin/skin_page_styles.h"

#include "current/skin/skin_language_table.h"

#include <cstring>

LOGFONTA SkinLogFont(const SkinTextStyle& style) {
    LOGFONTA font = {};
    font.lfHeight = style.height;
    font.lfWeight = style.weight;
    font.lfCharSet = DEFAULT_CHARSET;
    // The structure starts zeroed and its last byte is never written, so a face name that is too
    // long is cut but still terminated.
    std::strncpy(font.lfFaceName, style.face, LF_FACESIZE - 1);
    return font;
}

void BindSkinTexts(CWnd& page, CTransparentStatic* statics, const SkinTextBinding* bindings, int count) {
    for (int i = 0; i < count; ++i) {
        const SkinTextBinding& binding = bindings[i];
        CTransparentStatic& text = statics[i];
        if (!text.SubclassDlgItem(binding.controlId, &page))
            continue;
        LOGFONTA font = SkinLogFont(*binding.style);
        text.SetTextColorAndFont(binding.style->colour, &font);
        if (binding.slot != kNoSkinSlot)
            text.SetText(g_SkinLanguageTable.Text(binding.slot).c_str());
    }
}
