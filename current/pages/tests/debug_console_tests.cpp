// The debug page's command lines, blocks, replies, console and watch list, against a scripted
// channel and a recording view.
#include "current/pages/debug_console.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

// Status and length are scripted apart from the data, so a test can claim a length the data does
// not have, such as 300 for a string of 248 bytes.
struct ScriptedPart {
    uint32_t status;
    uint32_t length;
    std::string data;
};

class FakeChannel : public DebugChannel {
public:
    // The block is recorded before acceptance is decided, so a refused send still appears in sent.
    // A test of refusal has to look at what happens after the send instead.
    int Send(int length, DebugCommandBlock& block) override {
        sentLengths.push_back(length);
        sent.push_back(block);
        return acceptSend ? 1 : 0;
    }
    bool Check(int& ready) override {
        ++checks;
        // notReadyChecks counts down with each check: set to 2, the first two checks report not
        // ready and the third reports ready. The return value stays true throughout, because
        // readiness and success of the check are separate results.
        ready = notReadyChecks-- > 0 ? 0 : 1;
        return true;
    }
    bool Return(DebugReplyBlock& reply) override {
        // Counted before the script is looked at, so a call that finds no part left still shows up
        // in returns. That is how a read too many becomes visible.
        ++returns;
        if (parts.empty())
            return false;
        const ScriptedPart part = parts.front();
        parts.pop_front();
        reply.Status = part.status;
        reply.PartLength = part.length;
        // The copy stops at the size of Data while PartLength keeps the scripted number, so the
        // reader meets an oversized length without the fake writing past the block.
        std::memcpy(reply.Data, part.data.data(), std::min(part.data.size(), sizeof reply.Data));
        return true;
    }
    void Wait(unsigned ms) override {
        // No time passes here; the requested milliseconds are only kept for comparison. onWait
        // runs while the caller is still in the middle of its command, which lets a test call back
        // into the session at that point.
        waits.push_back(ms);
        if (onWait)
            onWait();
    }

    // Status 0 does not say that more follows, so text queued here is read as a reply of one part.
    void Reply(const std::string& text) { parts.push_back({0, static_cast<uint32_t>(text.size()), text}); }

    bool acceptSend = true;
    int notReadyChecks = 0;
    int checks = 0;
    int returns = 0;
    std::deque<ScriptedPart> parts;
    std::vector<DebugCommandBlock> sent;
    std::vector<int> sentLengths;
    std::vector<unsigned> waits;
    std::function<void()> onWait;
};

// Counts console lines as a multi-line edit without wrapping would.
class FakeView : public DebugConsoleView {
public:
    void SetTitle(const std::string& text) override { title = text; }
    void ClearConsole() override { console.clear(); }
    void AppendAtConsoleEnd(const std::string& text) override { console += text; }
    int ConsoleLineCount() override {
        // Starts at 1 because text without any break is still one line, and so is an empty
        // console.
        int lines = 1;
        for (size_t at = console.find("\r\n"); at != std::string::npos; at = console.find("\r\n", at + 2))
            ++lines;
        return lines;
    }
    void AddWatchColumns() override { ++columnsAdded; }
    int WatchRowCount() override { return static_cast<int>(rows.size()); }
    std::string WatchRowName(int row) override { return rows[row].first; }
    int AddWatchRow(const std::string& name) override {
        rows.emplace_back(name, "");
        // Rows are only appended, so this index stays valid for later SetWatchValue calls.
        return static_cast<int>(rows.size()) - 1;
    }
    void SetWatchValue(int row, const std::string& value) override { rows[row].second = value; }

    std::string title;
    std::string console;
    int columnsAdded = 0;
    std::vector<std::pair<std::string, std::string>> rows;
};

class DebugConsoleTest : public ::testing::Test {
protected:
    // The session is built from the channel and the view, so both must be declared before it:
    // members are constructed in this order and destroyed in reverse. GoogleTest makes a new
    // fixture for each test, so no state carries over.
    FakeChannel channel;
    FakeView view;
    DebugConsoleSession session{channel, view};
};

std::string Slot(const DebugCommandBlock& block, int slot) {
    // strnlen keeps the read inside the slot even if the text fills it without a terminating zero.
    return std::string(block.Arguments[slot], strnlen(block.Arguments[slot], sizeof block.Arguments[slot]));
}

// The count leaves out the name: Arguments(2, "r4") gives "r4 a0 a1", which is three tokens.
std::string Arguments(int count, const char* name) {
    std::string line = name;
    for (int i = 0; i < count; ++i)
        line += " a" + std::to_string(i);
    return line;
}

TEST_F(DebugConsoleTest, LinesBecomeTheBlocksSent) {
    struct Case {
        const char* line;
        uint32_t kind, code, count, length;
        int sendLength;
        const char* slot0;
        const char* slot1;
    };
    // Length is 8 + 16 * count, and the send length is 8 more: count 3 gives 56 and 64. For table
    // commands the count includes the name; for "cmd" it is the number plus the arguments, and the
    // number goes to Code instead of a slot. The number follows C prefixes, so 0x10 is 16 and 010
    // is 8. The last argument is cut to 15 characters.
    const Case kCases[] = {
        {"r4 0x100 4", 0, 1, 3, 56, 64, "0x100", "4"},
        {"cmd 5 a b", 0, 5, 3, 56, 64, "a", "b"},
        {"cmd 0x10", 0, 16, 1, 24, 32, "", ""},
        {"cmd 010", 0, 8, 1, 24, 32, "", ""},
        {"r 1", 0, 1, 2, 40, 48, "1", ""},
        {"help", 0, 0, 1, 24, 32, "", ""},
        {"c", 0, 0, 0, 8, 16, "", ""},
        {"r4  0x100   thisargumentislong", 0, 1, 3, 56, 64, "0x100", "thisargumentisl"},
    };
    for (const Case& c : kCases) {
        // One session runs all cases, so the records are emptied to make index 0 the block of this
        // line.
        channel.sent.clear();
        channel.sentLengths.clear();
        session.ExecuteCommand(c.line);
        ASSERT_EQ(1u, channel.sent.size()) << c.line;
        const DebugCommandBlock& block = channel.sent[0];
        EXPECT_EQ(c.kind, block.Kind) << c.line;
        EXPECT_EQ(c.code, block.Code) << c.line;
        EXPECT_EQ(c.count, block.ArgumentCount) << c.line;
        EXPECT_EQ(c.length, block.Length) << c.line;
        EXPECT_EQ(c.sendLength, channel.sentLengths[0]) << c.line;
        EXPECT_EQ(c.slot0, Slot(block, 0)) << c.line;
        EXPECT_EQ(c.slot1, Slot(block, 1)) << c.line;
        // No case has a third argument, so this slot shows that unused slots go out empty.
        EXPECT_EQ("", Slot(block, 2)) << c.line;
    }
}

TEST(DebugCommands, LookupByLeadingPartConsoleTableFirst) {
    struct Case {
        const char* token;
        const char* name; // null: no match
    };
    // A token matches when it is a leading part of a name, in the same letter case. "r44" is
    // longer than "r4" and so matches nothing. "c" and "m" find console commands although the
    // driver table is the one passed in.
    const Case kCases[] = {{"mo", "mode"}, {"r", "r4"},   {"r4", "r4"},    {"r44", nullptr}, {"h", "help"},
                           {"c", "cmd"},   {"m", "mode"}, {"R4", nullptr}, {"x", nullptr}};
    for (const Case& c : kCases) {
        const DebugCommandEntry* entry = FindDebugCommand(c.token, kDriverDebugCommands);
        if (!c.name)
            EXPECT_EQ(nullptr, entry) << c.token;
        else
            EXPECT_STREQ(c.name, entry ? entry->name : "(none)") << c.token;
    }
    // The passed table decides only about its own commands: "r4" is gone with the firmware table,
    // while "cm" still reaches "cmd".
    EXPECT_EQ(nullptr, FindDebugCommand("r4", kFirmwareDebugCommands));
    EXPECT_STREQ("cmd", FindDebugCommand("cm", kFirmwareDebugCommands)->name);
}

TEST_F(DebugConsoleTest, ModeLinesSwitchTablesAndTitles) {
    struct Case {
        const char* line;
        bool firmware;
        const char* title;
    };
    // A leading part of "firm", or no argument at all, selects firmware mode. "firmware" is longer
    // than that word and "FIRM" differs in case, so both end in driver mode.
    const Case kCases[] = {
        {"mode f", true, kFirmwareModeTitle},       {"mode", true, kFirmwareModeTitle},
        {"mode firm", true, kFirmwareModeTitle},    {"mo fi", true, kFirmwareModeTitle},
        {"mode firmware", false, kDriverModeTitle}, {"mode driver", false, kDriverModeTitle},
        {"mode FIRM", false, kDriverModeTitle},
    };
    for (const Case& c : kCases) {
        session.ResetConsole();
        // Removes whatever the reset left behind, so that the comparison sees the echo and message
        // of this line alone.
        view.console.clear();
        session.ExecuteCommand(c.line);
        EXPECT_EQ(c.firmware, session.InFirmwareMode()) << c.line;
        EXPECT_EQ(c.title, view.title) << c.line;
        EXPECT_EQ(std::string(kDebugPrompt) + c.line + "\r\n" +
                      (c.firmware ? kSwitchedToFirmware : kSwitchedToDriver),
                  view.console)
            << c.line;
    }
    // Mode lines are handled in the session; none of them reaches the channel.
    EXPECT_TRUE(channel.sent.empty());
}

TEST_F(DebugConsoleTest, FirmwareModeKnowsOnlyTheConsoleCommands) {
    session.ExecuteCommand("mode f");
    const char* const kLines[] = {"r4", "help", "r"};
    for (const char* line : kLines) {
        view.console.clear();
        session.ExecuteCommand(line);
        EXPECT_EQ(std::string(kDebugPrompt) + line + "\r\n" + kNoMatchedCommands, view.console) << line;
    }
    EXPECT_TRUE(channel.sent.empty());
    // "cmd" belongs to the console commands, so it still sends from firmware mode, with 7 as its
    // code.
    session.ExecuteCommand("cmd 7");
    ASSERT_EQ(1u, channel.sent.size());
    EXPECT_EQ(7u, channel.sent[0].Code);
}

TEST_F(DebugConsoleTest, BlankLineFindsNoCommandAndEmptyLineOnlyFillsHistory) {
    session.ExecuteCommand("   ");
    EXPECT_EQ(std::string(kDebugPrompt) + "   \r\n" + kNoCommandFound, view.console);
    // Index 0 is the newest entry. The blank line is kept with its three blanks, and the empty
    // line below then takes its place at the front although it prints nothing.
    EXPECT_EQ("   ", session.History()[0]);
    view.console.clear();
    session.ExecuteCommand("");
    EXPECT_EQ("", view.console);
    EXPECT_EQ("", session.History()[0]);
    EXPECT_TRUE(channel.sent.empty());
}

TEST_F(DebugConsoleTest, SendsPastTheBlockAreRefused) {
    struct Case {
        int arguments;
        const char* name;
        bool sent;
        int sendLength;
    };
    // The largest send is 256 bytes, 16 + 16 * 15. "r4" with 14 arguments counts 15 and just fits;
    // with 15 it counts 16, would need 272 and is refused. "cmd" does not count its own name, so
    // even the full 16 tokens give only 15.
    const Case kCases[] = {
        {14, "r4", true, 256},  {15, "r4", false, 0},   {20, "r4", false, 0},
        {15, "cmd", true, 256}, {16, "cmd", true, 256}, // the 17th token is ignored
    };
    for (const Case& c : kCases) {
        channel.sent.clear();
        channel.sentLengths.clear();
        view.console.clear();
        const std::string line = Arguments(c.arguments, c.name);
        session.ExecuteCommand(line);
        ASSERT_EQ(c.sent ? 1u : 0u, channel.sent.size()) << line;
        if (c.sent)
            EXPECT_EQ(c.sendLength, channel.sentLengths[0]) << line;
        else
            EXPECT_EQ(std::string(kDebugPrompt) + line + "\r\n" + kTooManyArguments, view.console);
    }
}

TEST(DebugCommands, FileKeepsTwentyCommandLinesWithoutComments) {
    // A "//" anywhere drops the whole line, so "r4 1 // note" is lost along with the pure comment.
    // Empty lines are dropped too.
    EXPECT_EQ((std::vector<std::string>{"r4 0x100 4", "cmd 5 a b"}),
              DebugCommandLines("r4 0x100 4\r\n// comment\r\n\r\ncmd 5 a b\r\nr4 1 // note\n\n"));
    std::string many;
    for (int i = 0; i < 25; ++i)
        many += "cmd " + std::to_string(i) + "\n";
    const std::vector<std::string> kept = DebugCommandLines(many);
    ASSERT_EQ(kMaxDebugCommandLines, kept.size());
    EXPECT_EQ("cmd 19", kept.back());
    // An overlong line is cut to 99 characters and its remainder is discarded, not taken as a line
    // of its own: "cmd 1" is still the second entry.
    const std::vector<std::string> cut = DebugCommandLines(std::string(150, 'x') + "\ncmd 1");
    ASSERT_EQ(2u, cut.size());
    EXPECT_EQ(std::string(99, 'x'), cut[0]);
    EXPECT_EQ("cmd 1", cut[1]);
    EXPECT_TRUE(DebugCommandLines("").empty());
}

TEST(DebugCommands, TokensAtBlanksAtMostSixteen) {
    EXPECT_EQ((std::vector<std::string>{"r4", "0x100", "4"}), DebugCommandTokens("  r4  0x100 4 "));
    EXPECT_TRUE(DebugCommandTokens("    ").empty());
    EXPECT_EQ(kMaxDebugTokens, DebugCommandTokens(Arguments(30, "cmd")).size());
    // Only the blank separates tokens; a tab stays inside its token.
    EXPECT_EQ((std::vector<std::string>{"a\tb"}), DebugCommandTokens("a\tb"));
}

TEST_F(DebugConsoleTest, RepliesSetWatchRowsByTheirWholeName) {
    channel.Reply("a=1\n\rb=2");
    session.ExecuteCommand("r4");
    EXPECT_EQ(1, view.columnsAdded);
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"b", "2"}}), view.rows);

    // A known name gets its value replaced in place, so "a" keeps the first row and "b" keeps its
    // old value.
    channel.Reply("a=3");
    session.ExecuteCommand("r4");
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"a", "3"}, {"b", "2"}}), view.rows);

    // A later "ab" gets a row of its own; "A" is not "a".
    channel.Reply("ab=4\r\nA=5\r\nno pair here\r\nc=x=y");
    session.ExecuteCommand("r4");
    // The columns were added with the first reply and must not be added again. The line without
    // "=" gives no row, and "c=x=y" splits at its first "=".
    EXPECT_EQ(1, view.columnsAdded);
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{
                  {"a", "3"}, {"b", "2"}, {"ab", "4"}, {"A", "5"}, {"c", "x=y"}}),
              view.rows);
}

TEST(DebugReplies, WatchPairsSplitAndBounds) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ((Pairs{{"a", "1"}, {"b", "2"}}), WatchPairs("a=1\r\nb=2"));
    // With "\n\r" anywhere, "\r\n" does not split.
    EXPECT_EQ((Pairs{{"a", "1\r\nb=2"}, {"c", "3"}}), WatchPairs("a=1\r\nb=2\n\rc=3"));
    EXPECT_EQ(Pairs{}, WatchPairs("no pairs\r\nhere"));
    EXPECT_EQ(Pairs{}, WatchPairs(""));

    std::string many;
    for (int i = 0; i < 101; ++i)
        many += "n" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    const Pairs pairs = WatchPairs(many);
    ASSERT_EQ(kMaxWatchPairs, pairs.size());
    EXPECT_EQ("n99", pairs.back().first);

    // Name and value are each cut to 99 characters, independently of one another.
    const Pairs cut = WatchPairs(std::string(120, 'n') + "=" + std::string(120, 'v'));
    ASSERT_EQ(1u, cut.size());
    EXPECT_EQ(std::string(99, 'n'), cut[0].first);
    EXPECT_EQ(std::string(99, 'v'), cut[0].second);
}

TEST_F(DebugConsoleTest, HundredAndOnePairsGiveHundredRows) {
    std::string many;
    for (int i = 0; i < 101; ++i)
        many += "n" + std::to_string(i) + "=1\n\r";
    session.UpdateWatchList(many);
    EXPECT_EQ(100u, view.rows.size());
}

TEST_F(DebugConsoleTest, TenThousandBytesAreNoEnoughBuffer) {
    // The five characters of "a=1\r\n" plus the filler make exactly kDebugTextSize, the smallest
    // size that is refused. One character less is accepted and yields the single pair.
    const std::string big = "a=1\r\n" + std::string(kDebugTextSize - 5, 'x');
    session.UpdateWatchList(big);
    EXPECT_TRUE(view.rows.empty());
    session.UpdateWatchList(big.substr(0, kDebugTextSize - 1));
    EXPECT_EQ(1u, view.rows.size());

    // The message replaces the text; no part of the oversized text is shown.
    session.AppendConsole(big);
    EXPECT_EQ(kNoEnoughBuffer, view.console);
    EXPECT_EQ(kNoEnoughBuffer, BoundedDebugText(big));
    EXPECT_EQ("short", BoundedDebugText("short"));
}

TEST(DebugReplies, PartsJoinedAndHostileLengthsHeld) {
    struct Case {
        std::vector<ScriptedPart> parts;
        std::string reply;
        int returns;
    };
    const std::string full(240, 'p');
    // Statuses 2, 3 and 7 continue the reply, while 0 and 1 end it, so "d" is never fetched. A
    // length of 300 is held to the 240 bytes of a part, 0xffffffff yields nothing, and a zero byte
    // ends the text of its part.
    const Case kCases[] = {
        {{{2, 3, "a=1"}, {0, 4, "\n\rb="}}, "a=1\n\rb=", 2},
        {{{0, 300, full + "overflow"}}, full, 1},
        {{{0, 0xffffffffu, "x"}}, "", 1},
        {{{1, 5, std::string("ab\0cd", 5)}}, "ab", 1},
        {{{7, 1, "a"}, {3, 1, "b"}, {1, 1, "c"}, {0, 1, "d"}}, "abc", 3},
    };
    for (const Case& c : kCases) {
        FakeChannel channel;
        channel.parts.assign(c.parts.begin(), c.parts.end());
        EXPECT_EQ(c.reply, ReadDebugReply(channel)) << c.reply;
        EXPECT_EQ(c.returns, channel.returns) << c.reply;
    }
}

TEST(DebugReplies, OneAttemptCountForReadinessAndParts) {
    struct Case {
        int notReady;
        int checks;
        int returns; // all parts carry "more follow"
        std::vector<unsigned> waits;
    };
    // Failed checks and fetched parts share nine attempts: 2 failures leave 7 parts, 6 leave 3.
    // After six failed checks the reading starts anyway, so 50 behaves like 6. A failed check
    // waits 10 ms, a part with more to follow 1 ms.
    const Case kCases[] = {
        {0, 1, 9, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {2, 3, 7, {10, 10, 1, 1, 1, 1, 1, 1, 1}},
        {6, 6, 3, {10, 10, 10, 10, 10, 10, 1, 1, 1}},
        {50, 6, 3, {10, 10, 10, 10, 10, 10, 1, 1, 1}},
    };
    for (const Case& c : kCases) {
        FakeChannel channel;
        channel.notReadyChecks = c.notReady;
        // Twenty parts are more than the nine attempts can take, so the limit ends the reading and
        // not an empty script.
        for (int i = 0; i < 20; ++i)
            channel.parts.push_back({kDebugReplyMore, 1, "x"});
        EXPECT_EQ(std::string(static_cast<size_t>(c.returns), 'x'), ReadDebugReply(channel)) << c.notReady;
        EXPECT_EQ(c.checks, channel.checks) << c.notReady;
        EXPECT_EQ(c.returns, channel.returns) << c.notReady;
        EXPECT_EQ(c.waits, channel.waits) << c.notReady;
    }
}

TEST_F(DebugConsoleTest, RefusedSendTouchesNothing) {
    channel.acceptSend = false;
    channel.Reply("a=1");
    session.ExecuteCommand("r4 1");
    EXPECT_EQ(1u, channel.sent.size());
    // A reply is waiting in the script, so a session that read on after the refusal would show
    // checks, columns and a row here.
    EXPECT_EQ(0, channel.checks);
    EXPECT_EQ(0, view.columnsAdded);
    EXPECT_TRUE(view.rows.empty());
}

TEST(DebugConsoleText, LineEndsTurnedAsTheEditBreaksLines) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Only a "\n\r" is turned round, and not when a "\r" already stands before it: "a\r\n\rb"
    // stays as it is. Single "\n" or "\r" characters are left alone.
    const Case kCases[] = {
        {"a\n\rb", "a\r\nb"},     {"a\r\n\rb", "a\r\n\rb"}, {"\n\r", "\r\n"},
        {"\n\r\n\r", "\r\n\r\n"}, {"a\nb\r", "a\nb\r"},     {"", ""},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.out, ConsoleLineEnds(c.in)) << c.in;
}

TEST_F(DebugConsoleTest, ConsoleNeverHolds560Lines) {
    int maxLines = 0;
    for (int i = 0; i < 1200; ++i) {
        session.AppendConsole("line\n\r");
        maxLines = std::max(maxLines, view.ConsoleLineCount());
    }
    // Equality checks both sides: the console does fill up to one line below the limit, and it
    // never reaches the limit in 1200 appends.
    EXPECT_EQ(kMaxConsoleLines - 1, maxLines);
}

TEST_F(DebugConsoleTest, BatchStartsInDriverModeEachLineOnAnEmptyConsole) {
    session.ExecuteCommand("mode f");
    channel.Reply("k=v");
    // The first "r4" is sent only because the batch leaves firmware mode before it starts. The
    // "mode f" inside the batch then holds for the next line, so "r4 2" is unknown. The console
    // keeps just that last line, while the watch row from the first one stays.
    session.RunBatch({"r4 1", "mode f", "r4 2"});
    ASSERT_EQ(1u, channel.sent.size());
    EXPECT_EQ(std::string(kDebugPrompt) + "r4 2\r\n" + kNoMatchedCommands, view.console);
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"k", "v"}}), view.rows);
}

TEST_F(DebugConsoleTest, NoBatchStartsInsideAnother) {
    int nested = 0;
    channel.onWait = [&] {
        ++nested;
        session.RunBatch({"r4 9"});
    };
    // One failed check causes one wait, and the single final part causes none, so the callback
    // runs exactly once.
    channel.notReadyChecks = 1;
    channel.Reply("k=v");
    session.RunBatch({"r4 1"});
    EXPECT_EQ(1, nested);
    ASSERT_EQ(1u, channel.sent.size());
    // The only block sent is the outer batch's; the nested "r4 9" left no trace.
    EXPECT_STREQ("1", channel.sent[0].Arguments[0]);
}

TEST(DebugBatchCounter, EveryFifthRefresh) {
    DebugBatchCounter counter;
    std::string runs;
    for (int i = 0; i < 12; ++i)
        runs += counter.Tick() ? '1' : '0';
    // True comes on the fifth and tenth calls; the two calls after that start a new count.
    EXPECT_EQ("000010000100", runs);
}

} // namespace
