/*
 * Thin wrapper over a Win32 event; failures show as false results or through IsValid.
 */
#include "platform/win/event.h"

namespace sv::win {

Event::Event(EventReset mode, bool initiallySet, const char* name)
    : m_handle(CreateEventA(nullptr, mode == EventReset::Manual, initiallySet, name)) {}

bool Event::Set() {
    return SetEvent(m_handle.Get()) != FALSE;
}

bool Event::Reset() {
    return ResetEvent(m_handle.Get()) != FALSE;
}

bool Event::Wait(DWORD timeoutMs) const {
    // Timeout and failure both give false. A successful wait resets an automatic event, even
    // through IsSet.
    return WaitForSingleObject(m_handle.Get(), timeoutMs) == WAIT_OBJECT_0;
}

} // namespace sv::win
