/*
 * Picks a language file section by language id and puts its texts on a window's labels and check
 * boxes. ApplyLanguageSection gets its texts through the reader it is handed and changes the
 * components in place.
 */
#include "classic/core/language_captions.h"

namespace {

struct LanguageRow {
    int langId;
    const char* section;
};

constexpr LanguageRow kSections[] = {
    {1028, "TChinese"}, {1031, "German"},  {1034, "Spanish"},
    {1036, "French"},   {1040, "Italian"}, {kLangIdRussian, "Russian"},
};

bool TakesCaption(const std::string& className) {
    return className == "TLabel" || className == "TCheckBox";
}

} // namespace

std::optional<std::string> LanguageSection(int langId) {
    for (const LanguageRow& row : kSections)
        if (row.langId == langId)
            return std::string(row.section);
    return std::nullopt;
}

std::string DialogLanguageSection(int langId) {
    return LanguageSection(langId).value_or("English");
}

void ApplyLanguageSection(const std::vector<CaptionTarget*>& components, const std::string& section,
                          int langId, const LanguageReader& read) {
    for (CaptionTarget* component : components) {
        if (!TakesCaption(component->TargetClassName()))
            continue;
        // Other languages leave the charset untouched, so a Russian one set earlier stays.
        if (langId == kLangIdRussian)
            component->SetTargetCharset(kRussianCharset);
        // The key is built like "Label113.Caption"; the current caption is the default, so a
        // missing entry keeps the text.
        component->SetTargetCaption(
            read(section, component->TargetName() + ".Caption", component->TargetCaption()));
    }
}
