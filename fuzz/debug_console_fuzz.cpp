// libFuzzer target: the debug tab's command file and the driver's reply parts. The input is
// the command file's text; it is also cut into 256-byte reply blocks that a channel answers
// every command with. Lines, tokens and blocks stay within their bounds, and every reply
// part read stays within the block.
#include "current/pages/debug_console.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Unlike assert, this check stays active in builds with NDEBUG, and libFuzzer reports the abort as
// a crash.
void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Plays the driver's side from the fuzz input, which it points into without copying, so the input
// must outlive the channel.
class InputChannel : public DebugChannel {
public:
    InputChannel(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    int Send(int length, DebugCommandBlock& block) override {
        Require(length == DebugSendLength(block) && length <= static_cast<int>(sizeof block));
        // Each command rewinds to the first block, so all commands get the same replies.
        m_next = 0;
        return 1;
    }
    // Reports a reply ready at once; with the empty Wait, no run spends time waiting.
    bool Check(int& ready) override {
        ready = 1;
        return true;
    }
    bool Return(DebugReplyBlock& reply) override {
        if (m_next >= m_size)
            return false;
        // The last block may be short: 600 bytes give 256, 256 and 88, and the rest of that reply
        // keeps what the caller had in it.
        const size_t take = std::min(sizeof reply, m_size - m_next);
        std::memcpy(&reply, m_data + m_next, take);
        m_next += take;
        return true;
    }
    void Wait(unsigned) override {}

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_next = 0;
};

// Stands in for the tab's controls, keeping console text and row names so that the session reads
// back what it wrote.
class CountingView : public DebugConsoleView {
public:
    void SetTitle(const std::string&) override {}
    void ClearConsole() override { m_console.clear(); }
    void AppendAtConsoleEnd(const std::string& text) override { m_console += text; }
    int ConsoleLineCount() override {
        // Counting starts at one, so an empty console has one line and "a\n" has two.
        int lines = 1;
        for (char c : m_console)
            lines += c == '\n';
        return lines;
    }
    void AddWatchColumns() override {}
    int WatchRowCount() override { return static_cast<int>(m_rows.size()); }
    std::string WatchRowName(int row) override { return m_rows[static_cast<size_t>(row)]; }
    int AddWatchRow(const std::string& name) override {
        Require(name.size() <= kMaxWatchTextLength);
        m_rows.push_back(name);
        // The index returned is the one WatchRowName takes, which does no range check.
        return static_cast<int>(m_rows.size()) - 1;
    }
    void SetWatchValue(int, const std::string& value) override {
        Require(value.size() <= kMaxWatchTextLength);
    }

private:
    std::string m_console;
    std::vector<std::string> m_rows;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built with an explicit size, so zero bytes inside the input stay in the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = DebugCommandLines(text);
    Require(lines.size() <= kMaxDebugCommandLines);
    for (const std::string& line : lines) {
        Require(!line.empty() && line.size() <= kMaxDebugCommandLineLength);
        Require(DebugCommandTokens(line).size() <= kMaxDebugTokens);
    }
    Require(WatchPairs(text).size() <= kMaxWatchPairs);

    // Declared before the session, so both are destroyed after it.
    InputChannel channel(data, size);
    CountingView view;
    DebugConsoleSession session(channel, view);
    session.RunBatch(lines);
    Require(view.ConsoleLineCount() < kMaxConsoleLines);
    return 0;
}
