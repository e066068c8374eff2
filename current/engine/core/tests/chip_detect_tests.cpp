// Chip code and settings file from the adapter's driver name.
#include "current/engine/core/chip_detect.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::string kFolder = "C:\\Program Files\\T914\\";

// The settings file comes from the driver name in upper case, without SVL and with .ini as its
// ending: "svl6407su.ndi" gives "6407SU.ini". If that file does not exist, 6405.ini is used. The
// chip code comes from the model text inside the name, and a name without a known model gets code
// 1.
TEST(ChipDetect, CodeAndSettingsFileFromTheDriverName) {
    struct Case {
        const char* driverName;
        int chipCode;
        bool secondChip;
        const char* settingsFile; // inside kFolder
    } cases[] = {
        {"SVL6405.NDI", 1, false, "6405.ini"},
        {"Abc6405.ndi", 1, false, "ABC6405.ini"},
        {"Missing6405.NDI", 1, false, "6405.ini"},   // no such file: the default
        {"SOLVANE6407SE.NDI", 7, false, "6405.ini"}, // SOLVANE names no settings file
        {"SVL6407SE.NDI", 7, false, "6407SE.ini"},   // contains "6407" too
        {"svl6407su.ndi", 9, true, "6407SU.ini"},    // contains "6407" too
        {"6407SP", 7, false, "6405.ini"},
        {"6407B", 4, true, "6405.ini"},
        {"6405B", 3, false, "6405.ini"},
        {"6407", 2, true, "6405.ini"},
        {"6410", 5, false, "6405.ini"},
        {"6412U", 6, true, "6405.ini"},
        {"6460", 6, true, "6405.ini"},
        {"6412E", 8, false, "6405.ini"},
        {"6412SU", 6, true, "6405.ini"},
        {"6412SE", 8, false, "6405.ini"},
        {"t914v3", 1, false, "6405.ini"},
        {"", 1, false, "6405.ini"},
        {"SVLSVL.NDI", 1, false, ".ini"},                    // every SVL removed
        {"..\\..\\Windows\\6405.NDI", 1, false, "6405.ini"}, // stays in the program folder
        {"C:6405.NDI", 1, false, "6405.ini"},
    };
    // The two paths with "..\\" and "C:" are listed as present on purpose. Their rows still expect
    // the default, which proves that such names are refused for their form and not because the
    // file is missing.
    const std::set<std::string> present = {kFolder + "6405.ini",   kFolder + "ABC6405.ini",
                                           kFolder + "6407SE.ini", kFolder + "6407SU.ini",
                                           kFolder + ".ini",       kFolder + "..\\..\\WINDOWS\\6405.ini",
                                           kFolder + "C:6405.ini"};
    // Stands in for the disk, so the result depends only on the set above.
    auto exists = [&](const std::string& path) { return present.count(path) != 0; };
    for (const Case& c : cases) {
        ChipDetection found = DetectChipFromDriverName(c.driverName, kFolder, exists);
        EXPECT_EQ(found.chipCode, c.chipCode) << c.driverName;
        EXPECT_EQ(found.secondChip, c.secondChip) << c.driverName;
        EXPECT_EQ(found.settingsFile, kFolder + c.settingsFile) << c.driverName;
    }
}

// The first matching model wins, so a text must not come after one that it contains. With "6407"
// ahead of "6407SE", SVL6407SE.NDI would get code 2 instead of 7.
TEST(ChipDetect, ALongerModelTextIsTestedBeforeOneItContains) {
    for (int later = 0; later < kChipModelCount; ++later) {
        for (int earlier = 0; earlier < later; ++earlier) {
            // Searches the later text for the earlier one; the opposite containment does no harm.
            EXPECT_EQ(std::string(kChipModels[later].text).find(kChipModels[earlier].text), std::string::npos)
                << kChipModels[later].text << " can never match after " << kChipModels[earlier].text;
        }
    }
}

} // namespace
