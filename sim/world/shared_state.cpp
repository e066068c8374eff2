#include "sim/world/shared_state.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr size_t kMaxLineLength = 16 * 1024;

// Keys and values are stored one per line, so line breaks in them are replaced.
std::string OneLine(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '\n' || c == '\r')
            c = ' ';
    return out;
}

} // namespace

SharedState::SharedState(std::string path) : path_(std::move(path)) {
    Refresh();
}

void SharedState::Refresh() {
    if (path_.empty())
        return;
    FILE* file = std::fopen(path_.c_str(), "rb");
    if (!file)
        return;
    std::fseek(file, 0, SEEK_END);
    long size = std::ftell(file);
    if (size < 0 || static_cast<uint64_t>(size) == readOffset_) {
        std::fclose(file);
        return;
    }
    if (static_cast<uint64_t>(size) < readOffset_) { // the log was cleared: reread all
        values_.clear();
        readOffset_ = 0;
    }
    std::fseek(file, static_cast<long>(readOffset_), SEEK_SET);
    std::vector<char> buffer(static_cast<size_t>(size) - readOffset_);
    size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
    std::fclose(file);
    // Only whole lines are applied; a line still being written is read next time.
    size_t consumed = 0;
    size_t start = 0;
    for (size_t i = 0; i < got; ++i) {
        if (buffer[i] != '\n')
            continue;
        if (i - start <= kMaxLineLength)
            ApplyLine(std::string(buffer.data() + start, i - start));
        start = i + 1;
        consumed = start;
    }
    readOffset_ += consumed;
}

void SharedState::ApplyLine(const std::string& raw) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0)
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
    long number = std::strtol(value->c_str(), &end, 0);
    return (end && *end == '\0') ? number : fallback;
}

void SharedState::Set(const std::string& rawKey, const std::string& rawValue) {
    std::string key = OneLine(rawKey);
    std::string value = OneLine(rawValue);
    if (key.empty() || key.find('=') != std::string::npos)
        return;
    Refresh();
    if (value.empty())
        values_.erase(key);
    else
        values_[key] = value;
    if (path_.empty())
        return;
    FILE* file = std::fopen(path_.c_str(), "ab");
    if (!file)
        return;
    std::string line = key + "=" + value + "\n";
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
    Refresh(); // take our own line (and anything appended before it) as read
}

std::map<std::string, std::string> SharedState::WithPrefix(const std::string& prefix) const {
    std::map<std::string, std::string> out;
    for (auto it = values_.lower_bound(prefix);
         it != values_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        out.insert(*it);
    return out;
}
