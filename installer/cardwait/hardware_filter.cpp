/*
 * Turns a command line into one hardware-id filter and tests a device's id against it. The text is
 * lower-cased and cut at spaces, then its tokens are read left to right, so the last one that sets
 * a filter wins. Matching lower-cases both sides, so the upper-case table values and the
 * lower-cased quoted ones behave alike.
 */
#include "installer/cardwait/hardware_filter.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace cardwait {

namespace {

struct TokenFilter {
    const char* token;
    const char* filter;
};

// Tokens are compared after lower-casing, so they are written here in lower case.
constexpr TokenFilter kTokenFilters[] = {
    {"/6407", "VID_0C8E&PID_6407"},
    {"/6405", "VEN_1F5B&DEV_6405"},
    {"/6407b", "VID_0C8E&PID_6409"},
    {"/6405b", "VEN_1F5B&DEV_6408"},
};

constexpr const char* kHardwareIdToken = "/hwid";

std::string Lower(std::string text) {
    // The cast keeps bytes above 0x7F from reaching tolower as negative values, for which it is
    // undefined.
    for (char& ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

std::vector<std::string> SplitAtSpaces(const std::string& text) {
    std::vector<std::string> tokens;
    std::istringstream stream(text);
    for (std::string token; std::getline(stream, token, ' ');) {
        if (!token.empty())
            tokens.push_back(token);
    }
    return tokens;
}

// The value of "/hwid" without its first and last character (the quotes around it).
std::string UnquotedValue(const std::string& value) {
    // Nothing lies between the ends of so short a value; the empty result is a filter that matches
    // every device.
    if (value.size() < 3)
        return std::string();
    return value.substr(1, value.size() - 2).substr(0, kMaxFilterChars);
}

} // namespace

std::string FilterFromCommandLine(const std::string& commandLine) {
    std::string filter;
    std::vector<std::string> tokens = SplitAtSpaces(Lower(commandLine));
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i] == kHardwareIdToken) {
            if (i + 1 == tokens.size())
                break;
            // Moves past the value, so that a /6407 after /hwid is not looked up in the table as
            // well.
            const std::string& value = tokens[++i];
            if (value.find('_') != std::string::npos)
                filter = UnquotedValue(value);
            continue;
        }
        for (const TokenFilter& entry : kTokenFilters) {
            if (tokens[i] == entry.token)
                filter = entry.filter;
        }
    }
    return filter;
}

bool HardwareIdMatches(const std::string& hardwareId, const std::string& filter) {
    return filter.empty() || Lower(hardwareId).find(Lower(filter)) != std::string::npos;
}

} // namespace cardwait
