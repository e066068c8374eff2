// The filter from the command line and the hardware-id match.
#include "installer/cardwait/hardware_filter.h"

#include <gtest/gtest.h>

using cardwait::FilterFromCommandLine;
using cardwait::HardwareIdMatches;

TEST(FilterFromCommandLine, Tokens) {
    struct Case {
        const char* commandLine;
        const char* filter;
    };
    // "/hwid" uses up the next token whatever it is. "_a" has an underscore but nothing between
    // its ends, so it clears the filter set by /6405, while "x_y" leaves just the middle
    // character. A /6407 after "/hwid" has no underscore and changes nothing. Table filters stay
    // in upper case; quoted values come out lower-cased.
    const Case cases[] = {
        {"", ""},
        {"/6407", "VID_0C8E&PID_6407"},
        {"/6405", "VEN_1F5B&DEV_6405"},
        {"/6407B", "VID_0C8E&PID_6409"},
        {"/6405b", "VEN_1F5B&DEV_6408"},
        {"/6405 /6407", "VID_0C8E&PID_6407"},
        {"  /6405   unknown /x ", "VEN_1F5B&DEV_6405"},
        {"/hwid \"pci\\ven_1f5b&dev_6405\"", "pci\\ven_1f5b&dev_6405"},
        {"/HWID \"PCI\\VEN_1F5B&DEV_6405\"", "pci\\ven_1f5b&dev_6405"},
        {"/6405 /hwid", "VEN_1F5B&DEV_6405"},
        {"/6405 /hwid \"nounderscore\"", "VEN_1F5B&DEV_6405"},
        {"/6405 /hwid _a", ""},
        {"/6405 /hwid x_y", "_"},
        {"/hwid \"usb\\vid_0c8e\" /6407b", "VID_0C8E&PID_6409"},
        {"/6405 /hwid /6407", "VEN_1F5B&DEV_6405"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilterFromCommandLine(c.commandLine), c.filter) << "command line [" << c.commandLine << "]";
}

TEST(FilterFromCommandLine, LongValueIsCutTo199Characters) {
    // The underscore gets the value accepted but lies beyond the cut: of the 301 characters
    // between the quotes, only the first 199, all "a", remain.
    std::string value = "\"" + std::string(300, 'a') + "_\"";
    std::string filter = FilterFromCommandLine("/hwid " + value);
    EXPECT_EQ(filter.size(), cardwait::kMaxFilterChars);
    EXPECT_EQ(filter, std::string(199, 'a'));
}

TEST(HardwareIdMatches, EmptyFilterAndSubstringIgnoringCase) {
    struct Case {
        const char* hardwareId;
        const char* filter;
        bool matches;
    };
    // An empty filter matches any id, but an empty id matches no filter that has text. DEV_6408
    // differs from its filter in the last digit alone.
    const Case cases[] = {
        {"PCI\\VEN_1F5B&DEV_6405&SUBSYS_00011F5B", "", true},
        {"PCI\\VEN_1F5B&DEV_6405&SUBSYS_00011F5B", "VEN_1F5B&DEV_6405", true},
        {"PCI\\VEN_1F5B&DEV_6405&SUBSYS_00011F5B", "pci\\ven_1f5b&dev_6405", true},
        {"PCI\\VEN_1F5B&DEV_6408", "VEN_1F5B&DEV_6405", false},
        {"USB\\VID_0C8E&PID_6407", "vid_0c8e&pid_6407", true},
        {"", "VID_0C8E", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HardwareIdMatches(c.hardwareId, c.filter), c.matches) << c.hardwareId << " / " << c.filter;
}
