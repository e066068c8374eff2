// The main window's captions from "Zod.lng", and the hidden language test buttons.
#include "classic/core/language_captions.h"
#include "classic/profiles/classic_profiles.h"
#include "classic/shell/profile_list.h"
#include "classic/shell/caption_loader.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/main_form.h"

using namespace sv::vcl;

// Puts a section of the language file onto the form and then refreshes the profile texts. The
// normal path finds the section by g_langId, and an id without one is replaced by the English
// fallback id. The test buttons skip that lookup and name their section directly, leaving g_langId
// unchanged.
void TMain_Form::Main_Form_Update_LAN() {
    std::optional<std::string> section = LanguageSection(g_langId);
    if (!section) {
        g_langId = kLangIdEnglishFallback;
        return;
    }
    ApplyLanguageSection(*section);
}

void TMain_Form::ApplyLanguageSection(const std::string& section) {
    if (g_langFile)
        ApplyLanguageCaptions(*this, *g_langFile, section, g_langId);
    // Comes after the captions, since the texts are read through this form.
    SetClassicProfileTexts(ReadClassicProfileTexts(*this));
}

void TMain_Form::Button1Click(TObject* Sender) {
    ApplyLanguageSection("TChinese");
}

void TMain_Form::Button2Click(TObject* Sender) {
    ApplyLanguageSection("English");
}

void TMain_Form::Button4Click(TObject* Sender) {
    ApplyLanguageSection("Russian");
}
