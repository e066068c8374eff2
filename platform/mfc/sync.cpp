/*
 * Implements waiting on kernel handles and the scoped holder, whose m_locked records whether there
 * is anything to release.
 */
#include "platform/mfc/sync.h"

CSyncObject::~CSyncObject() {
    if (m_hObject)
        ::CloseHandle(m_hObject);
}

BOOL CSyncObject::Lock(DWORD dwTimeout) {
    return ::WaitForSingleObject(m_hObject, dwTimeout) == WAIT_OBJECT_0;
}

CEvent::CEvent(BOOL bInitiallyOwn, BOOL bManualReset, LPCSTR lpszName, LPSECURITY_ATTRIBUTES lpsaAttribute) {
    // bInitiallyOwn becomes the event's initial state: TRUE creates it signalled.
    m_hObject = ::CreateEventA(lpsaAttribute, bManualReset, bInitiallyOwn, lpszName);
}

CSingleLock::CSingleLock(CSyncObject* pObject, BOOL bInitialLock) : m_object(pObject) {
    if (bInitialLock)
        Lock();
}

BOOL CSingleLock::Lock(DWORD dwTimeout) {
    // A second Lock while held does not lock again, so one Unlock is enough.
    if (!m_locked)
        m_locked = m_object->Lock(dwTimeout);
    return m_locked;
}

BOOL CSingleLock::Unlock() {
    if (m_locked)
        m_locked = !m_object->Unlock();
    return !m_locked;
}
