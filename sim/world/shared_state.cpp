/*
 * Keeps a map in memory in step with a log file that other processes may append to. ReadNew
 * compares the log's header token and size with token_ and readOffset_, then either goes on from
 * that offset or starts over. Set reads first, changes the map, appends its line, reads that line
 * back and may compact, all under one Guard. The getters look only at the map, so changes by
 * others show up after a Refresh or a Set.
 */
#include "sim/world/shared_state.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr size_t kMaxLineLength = 16 * 1024;
constexpr char kHeader[] = "#state ";
constexpr size_t kHeaderRead = 64;

// Keys and values are stored one per line, so line breaks in them are replaced.
std::string OneLine(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '\n' || c == '\r')
            c = ' ';
    return out;
}

// Holds the file lock, when there is one, for a scope.
class Guard {
public:
    explicit Guard(StateFileLock* lock) : lock_(lock) {
        if (lock_)
            lock_->Lock();
    }
    ~Guard() {
        if (lock_)
            lock_->Unlock();
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    StateFileLock* lock_;
};

// A token that no other snapshot of the log, in any process, is likely to carry.
std::string NewToken() {
    static std::atomic<unsigned> serial{0};
    uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The counter lands in the top 16 bits, so two tokens made in the same clock tick still differ
    // when the random device throws.
    seed ^= static_cast<uint64_t>(++serial) << 48;
    try {
        std::random_device device;
        seed ^= (static_cast<uint64_t>(device()) << 32) ^ device();
    } catch (...) {
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(seed));
    return text;
}

std::string HeaderLine(const std::string& token) {
    return kHeader + token + "\n";
}

// The token of the log's header line; empty when the log has none.
std::string HeaderToken(FILE* file) {
    char start[kHeaderRead];
    std::fseek(file, 0, SEEK_SET);
    size_t got = std::fread(start, 1, sizeof start, file);
    std::string text(start, got);
    size_t lineEnd = text.find('\n');
    // A first line whose line break is not within the bytes read counts as no header. With a
    // 16-digit token the break is at 23, and 23 - 7 gives the length to cut out.
    if (text.compare(0, sizeof kHeader - 1, kHeader) != 0 || lineEnd == std::string::npos)
        return {};
    return text.substr(sizeof kHeader - 1, lineEnd - (sizeof kHeader - 1));
}

} // namespace

SharedState::SharedState(std::string path, std::unique_ptr<StateFileLock> lock, size_t compactBytes)
    : path_(std::move(path)), lock_(std::move(lock)), compactBytes_(compactBytes) {
    Refresh();
}

SharedState::~SharedState() = default;

void SharedState::Refresh() {
    if (path_.empty())
        return;
    Guard hold(lock_.get());
    ReadNew();
}

void SharedState::ReadNew() {
    FILE* file = std::fopen(path_.c_str(), "rb");
    if (!file) {
        if (readOffset_ > 0 || !token_.empty()) { // the log was deleted: nothing is shared
            values_.clear();
            readOffset_ = 0;
            token_.clear();
        }
        return;
    }
    std::fseek(file, 0, SEEK_END);
    long end = std::ftell(file);
    if (end < 0) {
        std::fclose(file);
        return;
    }
    uint64_t size = static_cast<uint64_t>(end);
    // The token is looked at even when the size is unchanged, because a snapshot can happen to be
    // just as long as what was read.
    std::string token = HeaderToken(file);
    if (token != token_ || size < readOffset_) { // a new snapshot, or the log was cleared
        values_.clear();
        readOffset_ = 0;
        token_ = token;
    }
    if (size == readOffset_) {
        std::fclose(file);
        return;
    }
    std::fseek(file, static_cast<long>(readOffset_), SEEK_SET);
    std::vector<char> buffer(static_cast<size_t>(size - readOffset_));
    size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
    std::fclose(file);
    // Only whole lines are applied; a line still being written is read next time.
    size_t consumed = 0;
    size_t start = 0;
    // For "a=1", a line break and then "b=", consumed ends at 4 and the next read starts at "b",
    // so readOffset_ stays at the start of a line.
    for (size_t i = 0; i < got; ++i) {
        if (buffer[i] != '\n')
            continue;
        // A longer line is skipped, but its bytes still count as read.
        if (i - start <= kMaxLineLength)
            ApplyLine(std::string(buffer.data() + start, i - start));
        start = i + 1;
        consumed = start;
    }
    readOffset_ += consumed;
}

size_t SharedState::SnapshotBytes() const {
    size_t bytes = HeaderLine(token_).size();
    for (const auto& [key, value] : values_)
        bytes += key.size() + value.size() + 2;
    return bytes;
}

// Replaces the log with the map, so the map must already be up to date with the file; Set sees to
// that by calling ReadNew under the same lock. If the file can't be opened, the log is left as it
// is.
void SharedState::Compact() {
    std::string text = HeaderLine(NewToken());
    for (const auto& [key, value] : values_)
        text += key + "=" + value + "\n";
    FILE* file = std::fopen(path_.c_str(), "wb");
    if (!file)
        return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    token_.clear(); // read the snapshot back as any other holder will
    ReadNew();
}

void SharedState::ApplyLine(const std::string& raw) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // The first '=' splits the line, so "a=b=c" stores "b=c" under "a".
    size_t eq = line.find('=');
    if (line.empty() || line[0] == '#' || eq == std::string::npos || eq == 0)
        return;
    std::string key = line.substr(0, eq);
    std::string value = line.substr(eq + 1);
    if (value.empty())
        values_.erase(key);
    else
        values_[key] = value;
}

std::optional<std::string> SharedState::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

std::string SharedState::GetText(const std::string& key, const std::string& fallback) const {
    auto value = Get(key);
    return value ? *value : fallback;
}

long SharedState::GetInt(const std::string& key, long fallback) const {
    auto value = Get(key);
    if (!value)
        return fallback;
    char* end = nullptr;
    // Base 0 takes "0x10" as 16 and "010" as 8. Text left over after the number, as in "12ab",
    // gives the fallback.
    long number = std::strtol(value->c_str(), &end, 0);
    return (end && *end == '\0') ? number : fallback;
}

void SharedState::Set(const std::string& rawKey, const std::string& rawValue) {
    std::string key = OneLine(rawKey);
    std::string value = OneLine(rawValue);
    // ApplyLine would skip such a key or split it elsewhere, so it is kept out of both the map and
    // the log.
    if (key.empty() || key[0] == '#' || key.find('=') != std::string::npos)
        return;
    Guard hold(path_.empty() ? nullptr : lock_.get());
    // If the log was deleted or cleared, this drops the old values. Without it they would stay,
    // because the new token set below makes the later ReadNew see a log it knows.
    if (!path_.empty())
        ReadNew();
    if (value.empty())
        values_.erase(key);
    else
        values_[key] = value;
    if (path_.empty())
        return;
    FILE* file = std::fopen(path_.c_str(), "ab");
    if (!file)
        return;
    std::fseek(file, 0, SEEK_END);
    std::string text;
    if (std::ftell(file) <= 0) { // a new log starts with its header
        token_ = NewToken();
        readOffset_ = 0;
        text = HeaderLine(token_);
    }
    text += key + "=" + value + "\n";
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    ReadNew(); // take our own line (and anything appended before it) as read
    // The factor 2 keeps a log that is mostly live from being rewritten on each Set: with 40000
    // live bytes and a limit of 65536, it waits until 80000 are passed.
    if (readOffset_ > std::max<uint64_t>(compactBytes_, 2 * SnapshotBytes()))
        Compact();
}

std::map<std::string, std::string> SharedState::WithPrefix(const std::string& prefix) const {
    std::map<std::string, std::string> out;
    // Keys with a common prefix are neighbours in the map, so the first mismatch ends the walk. An
    // empty prefix matches every key.
    for (auto it = values_.lower_bound(prefix);
         it != values_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        out.insert(*it);
    return out;
}
