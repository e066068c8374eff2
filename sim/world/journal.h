// The call journal of a simulated library: one line per call with the function, its
// arguments and its result, for tests to read. Callers write secrets as kRedacted.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

constexpr char kRedacted[] = "<secret>";

class CallJournal {
public:
    explicit CallJournal(size_t capacity = 4096) : capacity_(capacity) {}

    // "SV_SetChannel(6) = 1"
    void Add(const std::string& function, const std::string& arguments, const std::string& result);
    // Every line in order, each ended by '\n'.
    std::string Text() const;
    size_t Count() const { return lines_.size(); }
    void Clear() { lines_.clear(); }

private:
    size_t capacity_;
    std::deque<std::string> lines_;
};
