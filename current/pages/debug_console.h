// The debug page's console session: runs command lines through the driver's debug channel,
// reads the reply parts, and keeps the console text and the watch list of name=value pairs.
// Portable: the channel and the page's controls are reached through the interfaces below.
#pragma once

#include "current/pages/debug_commands.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

// The driver library's debug channel, and the pauses between its polls.
class DebugChannel {
public:
    virtual ~DebugChannel() = default;
    virtual int Send(int length, DebugCommandBlock& block) = 0; // 1: accepted
    virtual bool Check(int& ready) = 0;
    virtual bool Return(DebugReplyBlock& reply) = 0;
    virtual void Wait(unsigned ms) = 0;
};

// The page's controls as the session writes them.
class DebugConsoleView {
public:
    virtual ~DebugConsoleView() = default;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void ClearConsole() = 0;
    // The caret to the end (scrolled into view) and the text put there.
    virtual void AppendAtConsoleEnd(const std::string& text) = 0;
    virtual int ConsoleLineCount() = 0;
    virtual void AddWatchColumns() = 0;
    virtual int WatchRowCount() = 0;
    virtual std::string WatchRowName(int row) = 0;
    virtual int AddWatchRow(const std::string& name) = 0;
    virtual void SetWatchValue(int row, const std::string& value) = 0;
};

constexpr char kDebugPrompt[] = "SVL6410 > ";
constexpr char kNoCommandFound[] = "--> No command find!";
constexpr char kNoMatchedCommands[] = "--> No matched commands!";
constexpr char kTooManyArguments[] = "--> Too many arguments!";
constexpr char kNoEnoughBuffer[] = "No enough buffer!";
constexpr char kFirmwareModeTitle[] = "Solvane Debug Field Mode (Firmware Mode)";
constexpr char kDriverModeTitle[] = "Solvane Debug Field Mode (Driver Mode)";
constexpr char kSwitchedToFirmware[] = "Switch to firmware mode.";
constexpr char kSwitchedToDriver[] = "Switch to driver mode.";

// Console and reply texts are held to this size; at it a text becomes kNoEnoughBuffer.
constexpr size_t kDebugTextSize = 10000;
// The console is emptied when it reaches this many lines.
constexpr int kMaxConsoleLines = 560;
constexpr size_t kMaxWatchPairs = 100;
constexpr size_t kMaxWatchTextLength = 99;
constexpr int kDebugHistorySlots = 11;

// A text of kDebugTextSize characters or more is kNoEnoughBuffer; others stand.
std::string BoundedDebugText(const std::string& text);

// Every "\n\r" that does not follow a "\r" turned into "\r\n", as the edit control breaks lines.
std::string ConsoleLineEnds(const std::string& text);

// The name=value pairs of a reply: lines split at "\n\r" when the text holds that pair, else
// at "\r\n"; lines without "=" skipped; split at the first "="; at most 100, each side cut at 99.
std::vector<std::pair<std::string, std::string>> WatchPairs(const std::string& reply);

// The reply to a command the channel accepted: up to 6 readiness checks, then the parts while
// the shared attempt count stays below 10; a part's length is held to its 240 bytes.
std::string ReadDebugReply(DebugChannel& channel);

// Every fifth refresh runs the command batch.
class DebugBatchCounter {
public:
    bool Tick();

private:
    int m_count = 0;
};

class DebugConsoleSession {
public:
    DebugConsoleSession(DebugChannel& channel, DebugConsoleView& view) : m_channel(channel), m_view(view) {}

    // A new dialog: the watch list has no columns yet.
    void StartDialog() { m_columnsAdded = false; }
    // The driver table, the raw kind 0, the prompt.
    void ResetConsole();
    // Runs the lines in order, each on an emptied console; never inside another batch.
    void RunBatch(const std::vector<std::string>& lines);
    void ExecuteCommand(const std::string& line);
    void AppendConsole(const std::string& text);
    void UpdateWatchList(const std::string& reply);
    void SetDebugMode(bool firmware);

    bool InFirmwareMode() const { return m_table == kFirmwareDebugCommands; }
    const std::array<std::string, kDebugHistorySlots>& History() const { return m_history; }

private:
    DebugChannel& m_channel;
    DebugConsoleView& m_view;
    const DebugCommandEntry* m_table = kDriverDebugCommands;
    uint32_t m_rawKind = kDebugKindDriver;
    std::array<std::string, kDebugHistorySlots> m_history;
    int m_historyIndex = 0;
    std::string m_prompt = kDebugPrompt;
    bool m_columnsAdded = false;
    bool m_batchRunning = false;
};
