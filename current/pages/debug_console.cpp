#include "current/pages/debug_console.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kReadinessChecks = 6;
constexpr unsigned kReadinessWaitMs = 10;
constexpr int kReplyAttemptLimit = 10;
constexpr unsigned kReplyPartWaitMs = 1;

bool IsLastPart(uint32_t status) {
    return status == 0 || status == 1;
}

// The bytes of a part's data the reply takes: its length held to the field, up to a zero byte.
size_t PartLength(const DebugReplyBlock& part) {
    const int32_t length = static_cast<int32_t>(part.PartLength);
    const size_t bounded = static_cast<size_t>(std::clamp(length, 0, kDebugReplyDataSize));
    const void* zero = std::memchr(part.Data, '\0', bounded);
    return zero ? static_cast<size_t>(static_cast<const char*>(zero) - part.Data) : bounded;
}

std::vector<std::string> SplitAt(const std::string& text, const char* separator) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace

std::string BoundedDebugText(const std::string& text) {
    return text.size() >= kDebugTextSize ? kNoEnoughBuffer : text;
}

std::string ConsoleLineEnds(const std::string& text) {
    std::string out = text;
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        if (out[i] == '\n' && out[i + 1] == '\r' && (i == 0 || out[i - 1] != '\r')) {
            out[i] = '\r';
            out[i + 1] = '\n';
            ++i;
        }
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> WatchPairs(const std::string& reply) {
    const char* separator = reply.find("\n\r") != std::string::npos ? "\n\r" : "\r\n";
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& line : SplitAt(reply, separator)) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        if (pairs.size() == kMaxWatchPairs)
            break;
        pairs.emplace_back(line.substr(0, std::min(equals, kMaxWatchTextLength)),
                           line.substr(equals + 1, kMaxWatchTextLength));
    }
    return pairs;
}

std::string ReadDebugReply(DebugChannel& channel) {
    // One count of attempts runs through the readiness checks and the reply parts.
    int attempts = 0;
    bool ready = false;
    while (attempts < kReadinessChecks) {
        ++attempts;
        int flag = 0;
        if (channel.Check(flag) && flag) {
            ready = true;
            break;
        }
        channel.Wait(kReadinessWaitMs);
    }
    if (!ready)
        ++attempts;

    std::string reply;
    bool full = false;
    while (attempts < kReplyAttemptLimit) {
        DebugReplyBlock part{};
        if (!channel.Return(part))
            break;
        const size_t length = PartLength(part);
        full = full || reply.size() + length >= kDebugTextSize;
        if (!full)
            reply.append(part.Data, length);
        if (IsLastPart(part.Status))
            break;
        channel.Wait(kReplyPartWaitMs);
        ++attempts;
    }
    return full ? kNoEnoughBuffer : reply;
}

bool DebugBatchCounter::Tick() {
    constexpr int kRefreshesPerBatch = 5;
    if (m_count++ < kRefreshesPerBatch - 1)
        return false;
    m_count = 0;
    return true;
}

void DebugConsoleSession::ResetConsole() {
    m_table = kDriverDebugCommands;
    m_rawKind = kDebugKindDriver;
    m_historyIndex = 0;
    m_prompt = kDebugPrompt;
}

void DebugConsoleSession::RunBatch(const std::vector<std::string>& lines) {
    // The waits between polls may pump messages, and with them another refresh.
    if (m_batchRunning)
        return;
    m_batchRunning = true;
    ResetConsole();
    for (const std::string& line : lines) {
        m_view.ClearConsole();
        ExecuteCommand(line);
    }
    m_batchRunning = false;
}

void DebugConsoleSession::ExecuteCommand(const std::string& line) {
    m_history[m_historyIndex] = line;
    if (line.empty())
        return;
    AppendConsole(m_prompt + line + "\n\r");
    const std::vector<std::string> tokens = DebugCommandTokens(line);
    if (tokens.empty()) {
        AppendConsole(kNoCommandFound);
        return;
    }
    const DebugCommandEntry* entry = FindDebugCommand(tokens[0], m_table);
    if (!entry) {
        AppendConsole(kNoMatchedCommands);
        return;
    }
    if (entry->kind == kDebugKindConsole && entry->code != kConsoleCodeCmd) {
        SetDebugMode(SelectsFirmwareMode(tokens.size() > 1 ? tokens[1] : std::string()));
        return;
    }
    DebugCommandBlock block;
    if (BuildDebugBlock(*entry, tokens, m_rawKind, block) != DebugBlockResult::Ready) {
        AppendConsole(kTooManyArguments);
        return;
    }
    if (m_channel.Send(DebugSendLength(block), block) != 1)
        return;
    UpdateWatchList(ReadDebugReply(m_channel));
}

void DebugConsoleSession::AppendConsole(const std::string& text) {
    m_view.AppendAtConsoleEnd(ConsoleLineEnds(BoundedDebugText(text)));
    if (m_view.ConsoleLineCount() >= kMaxConsoleLines)
        m_view.ClearConsole();
}

void DebugConsoleSession::UpdateWatchList(const std::string& reply) {
    if (!m_columnsAdded) {
        m_view.AddWatchColumns();
        m_columnsAdded = true;
    }
    for (const auto& [name, value] : WatchPairs(BoundedDebugText(reply))) {
        int row = 0;
        const int rows = m_view.WatchRowCount();
        while (row < rows && m_view.WatchRowName(row) != name)
            ++row;
        if (row == rows)
            row = m_view.AddWatchRow(name);
        if (row >= 0)
            m_view.SetWatchValue(row, value);
    }
}

void DebugConsoleSession::SetDebugMode(bool firmware) {
    m_table = firmware ? kFirmwareDebugCommands : kDriverDebugCommands;
    m_rawKind = kDebugKindDriver;
    m_view.SetTitle(firmware ? kFirmwareModeTitle : kDriverModeTitle);
    AppendConsole(firmware ? kSwitchedToFirmware : kSwitchedToDriver);
}
