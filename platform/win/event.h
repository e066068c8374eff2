// Kernel event object with RAII ownership.
#pragma once

#include "platform/win/handle.h"

namespace sv::win {

enum class EventReset { Manual, Automatic };

class Event {
public:
    explicit Event(EventReset mode = EventReset::Manual, bool initiallySet = false,
                   const char* name = nullptr);

    bool Set();
    bool Reset();
    // Waits without pumping messages; use WaitWithMessages on a thread that owns windows.
    bool Wait(DWORD timeoutMs) const;
    bool IsSet() const { return Wait(0); }
    HANDLE Handle() const { return m_handle.Get(); }
    bool IsValid() const { return static_cast<bool>(m_handle); }

private:
    UniqueHandle m_handle;
};

} // namespace sv::win
