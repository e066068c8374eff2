// The part of the simulated world that outlives one process and is shared by every
// simulated library: adapter enable and plug state, hardware switches, network overrides,
// the Windows WLAN profiles and the connection-sharing pair.
//
// It is a map of text keys to text values. With a file it is an append-only log of
// "key=value" lines: writers append, readers apply whatever was appended since they last
// looked (last line wins). Appending keeps concurrent writers from different processes
// from overwriting each other's changes. Deleting the file resets the shared state.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class SharedState {
public:
    // Empty path: kept in memory only.
    explicit SharedState(std::string path = {});

    // Reads the lines appended since the last call. Cheap when nothing changed.
    void Refresh();

    std::optional<std::string> Get(const std::string& key) const;
    std::string GetText(const std::string& key, const std::string& fallback) const;
    long GetInt(const std::string& key, long fallback) const;
    bool GetBool(const std::string& key, bool fallback) const { return GetInt(key, fallback ? 1 : 0) != 0; }

    // Records the value (an empty value removes the key) and appends it to the log.
    void Set(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, long value) { Set(key, std::to_string(value)); }

    // All keys that start with prefix, in key order.
    std::map<std::string, std::string> WithPrefix(const std::string& prefix) const;

    const std::string& Path() const { return path_; }

private:
    void ApplyLine(const std::string& line);

    std::string path_;
    std::map<std::string, std::string> values_;
    uint64_t readOffset_ = 0;
};
