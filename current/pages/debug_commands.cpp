#include "current/pages/debug_commands.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

const DebugCommandEntry kDriverDebugCommands[] = {
    {kDebugKindDriver, 0, "help", "Debug command help", "help <DIR>\n<1CMN> <2MANS> <3?>"},
    {kDebugKindDriver, 1, "r4", "Dump the value of register", "regDump <addr> <length>"},
    {kDebugKindEnd, 0, nullptr, nullptr, nullptr},
};

const DebugCommandEntry kFirmwareDebugCommands[] = {
    {kDebugKindEnd, 0, nullptr, nullptr, nullptr},
};

const DebugCommandEntry kConsoleDebugCommands[] = {
    {kDebugKindConsole, kConsoleCodeMode, "mode", "Debug mode switch (firmware mode/driver mode).",
     "syntax : mode <mode>\nmode   : firm/driver"},
    {kDebugKindConsole, kConsoleCodeCmd, "cmd", "Debug general command send.",
     "syntax : cmd <cmdindex> <arg1> <arg2>..<argn>"},
    {kDebugKindEnd, 0, nullptr, nullptr, nullptr},
};

namespace {

// The token names the entry when it is a leading part of the entry's name.
bool NamesEntry(const std::string& token, const DebugCommandEntry& entry) {
    const size_t nameLength = std::strlen(entry.name);
    return token.size() <= nameLength && std::strncmp(entry.name, token.c_str(), token.size()) == 0;
}

const DebugCommandEntry* FindInTable(const std::string& token, const DebugCommandEntry* table) {
    for (const DebugCommandEntry* entry = table; entry && entry->kind != kDebugKindEnd; ++entry)
        if (NamesEntry(token, *entry))
            return entry;
    return nullptr;
}

// Copies the tokens from `first` into the argument slots, each cut to what its slot holds.
void CopyArguments(const std::vector<std::string>& tokens, size_t first, DebugCommandBlock& block) {
    for (size_t i = first, slot = 0; i < tokens.size() && slot < kDebugArgumentSlots; ++i, ++slot)
        std::strncpy(block.Arguments[slot], tokens[i].c_str(), kMaxDebugArgumentLength);
}

uint32_t LengthForCount(size_t count) {
    return static_cast<uint32_t>(count * kDebugArgumentSlotSize + 8);
}

} // namespace

std::vector<std::string> DebugCommandLines(const std::string& fileText) {
    std::vector<std::string> lines;
    const std::string text = fileText.substr(0, kMaxDebugCommandFileBytes);
    size_t start = 0;
    while (start < text.size() && lines.size() < kMaxDebugCommandLines) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        line.resize(std::min(line.size(), kMaxDebugCommandLineLength));
        if (line.empty() || line.find("//") != std::string::npos)
            continue;
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> DebugCommandTokens(const std::string& line) {
    std::vector<std::string> tokens;
    size_t start = 0;
    while (tokens.size() < kMaxDebugTokens) {
        start = line.find_first_not_of(' ', start);
        if (start == std::string::npos)
            break;
        size_t end = line.find(' ', start);
        if (end == std::string::npos)
            end = line.size();
        tokens.push_back(line.substr(start, end - start));
        start = end;
    }
    return tokens;
}

const DebugCommandEntry* FindDebugCommand(const std::string& token, const DebugCommandEntry* currentTable) {
    if (const DebugCommandEntry* entry = FindInTable(token, kConsoleDebugCommands))
        return entry;
    return FindInTable(token, currentTable);
}

bool SelectsFirmwareMode(const std::string& argument) {
    static const char kFirmware[] = "firm";
    const std::string word = argument.substr(0, kDebugArgumentSlotSize);
    return word.size() < sizeof kFirmware && std::strncmp(kFirmware, word.c_str(), word.size()) == 0;
}

DebugBlockResult BuildDebugBlock(const DebugCommandEntry& entry, const std::vector<std::string>& tokens,
                                 uint32_t rawKind, DebugCommandBlock& block) {
    std::memset(&block, 0, sizeof block);
    const bool general = entry.kind == kDebugKindConsole && entry.code == kConsoleCodeCmd;
    const size_t count = general ? (tokens.empty() ? 0 : tokens.size() - 1) : tokens.size();
    if (LengthForCount(count) + 8 > sizeof block)
        return DebugBlockResult::TooManyArguments;
    block.ArgumentCount = static_cast<uint32_t>(count);
    block.Length = LengthForCount(count);
    if (general) {
        block.Kind = rawKind;
        const std::string code = tokens.size() > 1 ? tokens[1] : std::string();
        block.Code = static_cast<uint32_t>(std::strtoul(code.c_str(), nullptr, 0));
        CopyArguments(tokens, 2, block);
    } else {
        block.Kind = entry.kind;
        block.Code = entry.code;
        CopyArguments(tokens, 1, block);
    }
    return DebugBlockResult::Ready;
}

int DebugSendLength(const DebugCommandBlock& block) {
    return static_cast<int>(block.Length + 8);
}
