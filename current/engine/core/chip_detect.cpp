/*
 * Works out the chip and the settings file from one driver name. The two results are independent:
 * the file comes from rewriting the name and asking fileExists, the chip from the first model text
 * found in the upper-cased name. Either falls back to a default when nothing fits.
 */
#include "current/engine/core/chip_detect.h"

#include <cctype>

const ChipModel kChipModels[] = {
    {"6407SP", 7, false}, {"6407SE", 7, false}, {"6407SU", 9, true},  {"6407B", 4, true}, {"6405B", 3, false},
    {"6405", 1, false},   {"6407", 2, true},    {"6410", 5, false},   {"6412U", 6, true}, {"6460", 6, true},
    {"6412E", 8, false},  {"6412SU", 6, true},  {"6412SE", 8, false},
};
// Exported because the header declares the array without a size, so other files cannot compute it.
const int kChipModelCount = static_cast<int>(sizeof kChipModels / sizeof kChipModels[0]);

namespace {

constexpr char kDefaultSettingsFile[] = "6405.ini";

std::string UpperCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void ReplaceFirst(std::string& text, const std::string& what, const std::string& with) {
    size_t at = text.find(what);
    if (at != std::string::npos)
        text.replace(at, what.size(), with);
}

void RemoveAll(std::string& text, const std::string& what) {
    // The search resumes at the cut, so text joined by a removal is not looked at again from its
    // start: "SVSVLL" becomes "SVL" and stays so.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

// A name taken from the driver must not lead out of the program folder.
bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos)
        return false;
    for (char c : name) {
        if (c == '\\' || c == '/' || c == ':' || static_cast<unsigned char>(c) < 0x20)
            return false;
    }
    return true;
}

} // namespace

ChipDetection DetectChipFromDriverName(const std::string& driverName, const std::string& programFolder,
                                       const std::function<bool(const std::string&)>& fileExists) {
    ChipDetection result;
    std::string upper = UpperCase(driverName);

    // The folder is joined without a separator, so programFolder must already end with one.
    result.settingsFile = programFolder + kDefaultSettingsFile;
    if (upper.find(".NDI") != std::string::npos && upper.find("SOLVANE") == std::string::npos) {
        std::string name = upper;
        // "svl6407.ndi" arrives here as "SVL6407.NDI", turns into "SVL6407.ini" and then, without
        // the prefix, "6407.ini".
        ReplaceFirst(name, ".NDI", ".ini");
        RemoveAll(name, "SVL");
        if (name.find(".ini") == std::string::npos)
            name += ".ini";
        // The name is checked first, so a rejected one never reaches fileExists.
        if (IsPlainFileName(name) && fileExists(programFolder + name))
            result.settingsFile = programFolder + name;
    }

    ReplaceFirst(upper, ".NDI", ".ini");
    // "SVL6407SU.NDI" stops at the third entry with chip code 9, before the shorter "6407" is
    // tried. Without a match the defaults of ChipDetection remain: code 1, no second chip.
    for (int index = 0; index < kChipModelCount; ++index) {
        if (upper.find(kChipModels[index].text) != std::string::npos) {
            result.chipCode = kChipModels[index].chipCode;
            result.secondChip = kChipModels[index].secondChip;
            break;
        }
    }
    return result;
}
