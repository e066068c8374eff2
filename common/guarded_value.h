// A process-wide value that one thread writes while another reads it (texts, records): every
// access takes the value's lock, and a reader works on a copy, so it never sees half of one value
// and half of the next, and a value it read once stays as it was for as long as it needs it.
#pragma once

#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

template <typename T> class GuardedValue {
public:
    GuardedValue() = default;
    explicit GuardedValue(T value) : m_value(std::move(value)) {}
    GuardedValue(const GuardedValue&) = delete;
    GuardedValue& operator=(const GuardedValue&) = delete;

    // A copy of the whole value as one writer left it.
    T Get() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_value;
    }
    void Set(T value) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_value = std::move(value);
    }

private:
    mutable std::mutex m_lock;
    T m_value{};
};

// A guarded text of at most Size - 1 characters, as the char[Size] it stands for holds: a longer
// text is cut when it is set.
template <size_t Size> class GuardedText : public GuardedValue<std::string> {
public:
    void Set(const char* text) { GuardedValue::Set(std::string(text, strnlen(text, Size - 1))); }
    void Set(const std::string& text) { Set(text.c_str()); }
};
