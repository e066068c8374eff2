// Captions from the language files: the section a language id selects and the loader that
// replaces the captions of a window's labels and check boxes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

constexpr int kLangIdRussian = 1049;
// What an unknown language id becomes, so later windows and the layout pack use English.
constexpr int kLangIdEnglishFallback = 2057;
constexpr int kRussianCharset = 204;
constexpr const char* kMainLanguageFile = "Zod.lng";
constexpr const char* kAboutLanguageFile = "Vozide.lng";
constexpr const char* kDataRateLanguageFile = "Duvurid.lng";

// The section of a language id; nothing for an id outside the table.
std::optional<std::string> LanguageSection(int langId);
// The About and data-rate windows read "English" for every other id.
std::string DialogLanguageSection(int langId);

// One component as the loader sees it.
class CaptionTarget {
public:
    virtual ~CaptionTarget() = default;
    virtual std::string TargetClassName() const = 0;
    virtual std::string TargetName() const = 0;
    virtual std::string TargetCaption() const = 0;
    virtual void SetTargetCaption(const std::string& caption) = 0;
    virtual void SetTargetCharset(int charset) = 0;
};

// (section, key, default) -> text, with profile-string semantics.
using LanguageReader = std::function<std::string(const std::string&, const std::string&, const std::string&)>;

// Only components of exactly the classes "TLabel" and "TCheckBox" take captions.
void ApplyLanguageSection(const std::vector<CaptionTarget*>& components, const std::string& section,
                          int langId, const LanguageReader& read);
