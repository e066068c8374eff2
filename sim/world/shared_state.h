// The part of the simulated world that outlives one process and is shared by every
// simulated library: adapter enable and plug state, hardware switches, network overrides,
// the Windows WLAN profiles and the connection-sharing pair.
//
// It is a map of text keys to text values. With a file it is a log of "key=value" lines:
// writers append, readers apply whatever was appended since they last looked (last line
// wins). Every read and write of the file happens under a StateFileLock, so writers from
// different processes never interleave. The log stays bounded: once it outgrows its limit
// (and twice its live content), the writer that notices rewrites it as a snapshot of the
// live values, headed by a new "#state <token>" line; a reader that finds another token
// reads the file again from its start. Lines starting with '#' are not values. Deleting
// the file resets the shared state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

// Keeps the holders of one state file, in any process, out of each other's way. Lock and
// Unlock come in pairs on one thread and are never nested.
class StateFileLock {
public:
    virtual ~StateFileLock() = default;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

class SharedState {
public:
    // The size past which a log is rewritten as a snapshot.
    static constexpr size_t kCompactBytes = 64 * 1024;

    // Empty path: kept in memory only. Without a lock the file is not guarded against
    // other writers.
    explicit SharedState(std::string path = {}, std::unique_ptr<StateFileLock> lock = nullptr,
                         size_t compactBytes = kCompactBytes);
    ~SharedState();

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
    void ReadNew(); // lock held
    void Compact(); // lock held
    size_t SnapshotBytes() const;
    void ApplyLine(const std::string& line);

    std::string path_;
    std::unique_ptr<StateFileLock> lock_;
    size_t compactBytes_;
    std::map<std::string, std::string> values_;
    uint64_t readOffset_ = 0;
    std::string token_; // of the log as last read; empty: none, or a log without a header
};
