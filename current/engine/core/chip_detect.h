// The chip of the adapter and its settings file, worked out from the driver name that the
// driver library's adapter list gives.
#pragma once

#include <functional>
#include <string>

struct ChipDetection {
    int chipCode = 1;
    bool secondChip = false;  // the chip family that shares the second driver branch
    std::string settingsFile; // full path: program folder + file name
};

struct ChipModel {
    const char* text; // found anywhere in the upper-cased driver name
    int chipCode;
    bool secondChip;
};

// The model texts in the order they are tested: a text that contains another comes first, so
// the longer model wins ("6407SU" before "6407").
extern const ChipModel kChipModels[];
extern const int kChipModelCount;

// fileExists tells whether a settings file is present. A driver name of the form
// prefix + ".NDI" (without "SOLVANE") names the settings file prefix + ".ini" with every "SVL"
// removed, when that file exists and its name stays inside the program folder; otherwise it
// is "6405.ini".
ChipDetection DetectChipFromDriverName(const std::string& driverName, const std::string& programFolder,
                                       const std::function<bool(const std::string&)>& fileExists);
