// The debug page's command lines: the command file's filter, the tokens of a line, the three
// command tables and the block a line becomes for the driver's debug channel. Portable.
#pragma once

#include "svllib/svl_records.h"

#include <cstdint>
#include <string>
#include <vector>

// Command kinds of the tables; a row of kind kDebugKindEnd ends a table.
constexpr uint32_t kDebugKindDriver = 0;
constexpr uint32_t kDebugKindConsole = 2;
constexpr uint32_t kDebugKindEnd = 4;

// Console command codes.
constexpr uint32_t kConsoleCodeMode = 0;
constexpr uint32_t kConsoleCodeCmd = 1;

struct DebugCommandEntry {
    uint32_t kind;
    uint32_t code;
    const char* name;
    const char* description;
    const char* syntax;
};

extern const DebugCommandEntry kDriverDebugCommands[];
extern const DebugCommandEntry kFirmwareDebugCommands[];
extern const DebugCommandEntry kConsoleDebugCommands[];

// Bounds of the command file: lines kept, and characters kept of a line.
constexpr size_t kMaxDebugCommandLines = 20;
constexpr size_t kMaxDebugCommandLineLength = 99;
// Bytes of the file read at most: enough for the lines kept, whatever their endings.
constexpr size_t kMaxDebugCommandFileBytes = 64 * 1024;
// The name and at most 15 arguments; an argument keeps what its 16-byte slot holds.
constexpr size_t kMaxDebugTokens = 1 + kDebugArgumentSlots;
constexpr size_t kMaxDebugArgumentLength = kDebugArgumentSlotSize - 1;

// The command file's text as the commands to run: lines without their line ends, empty ones
// and any holding "//" dropped, each cut at 99 characters, at most 20 of them.
std::vector<std::string> DebugCommandLines(const std::string& fileText);

// The line split at blanks; at most 16 tokens, the later ones ignored.
std::vector<std::string> DebugCommandTokens(const std::string& line);

// The first entry whose name begins with the token, the console table searched before the
// current one; null when none does.
const DebugCommandEntry* FindDebugCommand(const std::string& token, const DebugCommandEntry* currentTable);

// A "mode" argument selects the firmware table when it is a leading part of "firm" (empty too).
bool SelectsFirmwareMode(const std::string& argument);

enum class DebugBlockResult { Ready, TooManyArguments };

// Fills the block for the tokens of a line and the entry its name found: for "cmd" the code is
// the first argument (base from its prefix) and the further tokens are the arguments, with the
// raw kind; for any other entry its kind and code, the count including the name. A block
// whose send would pass its 256 bytes is refused.
DebugBlockResult BuildDebugBlock(const DebugCommandEntry& entry, const std::vector<std::string>& tokens,
                                 uint32_t rawKind, DebugCommandBlock& block);

// The length SV_DebugCmdSend is given for a filled block.
int DebugSendLength(const DebugCommandBlock& block);
