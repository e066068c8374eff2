/*
 * Serves the WPS windows with their texts, shared flags, error boxes, control fonts and hold on
 * the hardware button. ShowWpsBox passes both its texts through WpsTextOf. ProgramWpsFlags and
 * WpsDialogOpenScope both work with g_hwPbcDialogOpen.
 */
#include "current/pages/wps_window_support.h"

#include "current/engine/runtime/globals.h"
#include "current/pages/page_texts.h"
#include "platform/win/message_box.h"

std::string WpsTextOf(const WpsText& text) {
    // A text without a section is not looked up in the language file; its fixed text is returned.
    return text.section ? LanguageText(text.section, text.key, text.text) : std::string(text.text);
}

WpsSessionFlags ProgramWpsFlags() {
    return {g_wpsSessionActive, g_refreshPaused, g_hwPbcDialogOpen, g_wpsOverlapSeen, g_adapterUnplugged};
}

void ShowWpsBox(HWND owner, WpsBox box) {
    const WpsBoxTexts& texts = WpsBoxTextsOf(box);
    sv::win::ShowMessageBox(owner, WpsTextOf(texts.text).c_str(), WpsTextOf(texts.caption).c_str(),
                            MB_OK | MB_ICONERROR);
}

void SetWpsControlFont(HWND dialog, int id, CFont& font, int height, bool italic) {
    if (!font.GetSafeHandle()) {
        LOGFONTA description{};
        // Negative, so that Windows matches the character height and not the cell height: 16
        // becomes -16.
        description.lfHeight = -height;
        description.lfWeight = FW_BOLD;
        description.lfItalic = italic ? TRUE : FALSE;
        lstrcpynA(description.lfFaceName, "Arial", LF_FACESIZE);
        if (!font.CreateFontIndirect(&description))
            return;
    }
    // The control does not own this font, so `font` must outlive the control's use of it.
    const HFONT wanted = HFONT(font);
    // Set once: a page sets its fonts on every paint.
    if (reinterpret_cast<HFONT>(::SendDlgItemMessageA(dialog, id, WM_GETFONT, 0, 0)) != wanted)
        ::SendDlgItemMessageA(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(wanted), TRUE);
}

WpsDialogOpenScope::WpsDialogOpenScope(uint8_t how) : m_hold(g_hwPbcDialogOpen) {
    m_hold.Take(how);
}
