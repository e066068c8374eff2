// Owner of one kernel handle (event, thread, process), closed exactly once.
#pragma once

#include <windows.h>

namespace sv::win {

// Move-only owner of a handle, which it closes on destruction or replacement. Null is its single
// empty state.
class UniqueHandle {
public:
    UniqueHandle() = default;
    // Some Win32 calls report failure as INVALID_HANDLE_VALUE, others as null; mapping both to
    // null lets one test cover them.
    explicit UniqueHandle(HANDLE handle) : m_handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    ~UniqueHandle() { Reset(); }
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    HANDLE Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    // Gives up ownership: the caller must close the result.
    HANDLE Release() {
        HANDLE handle = m_handle;
        m_handle = nullptr;
        return handle;
    }
    // Closes the old handle first, so do not pass the one already held.
    void Reset(HANDLE handle = nullptr) {
        if (m_handle)
            CloseHandle(m_handle);
        m_handle = handle == INVALID_HANDLE_VALUE ? nullptr : handle;
    }

private:
    HANDLE m_handle = nullptr;
};

} // namespace sv::win
