/*
 * Tracks the innermost open WPS session: each scope saves the previous pointer and restores it at
 * its end, so an abort reaches one session.
 */
#include "current/pages/wps_open_session.h"

#include "current/engine/wps/wps_session.h"

namespace {

// Window thread only.
WpsSession* s_openSession = nullptr;

} // namespace

OpenWpsSessionScope::OpenWpsSessionScope(WpsSession& session) : m_previous(s_openSession) {
    s_openSession = &session;
}

OpenWpsSessionScope::~OpenWpsSessionScope() {
    s_openSession = m_previous;
}

void AbortOpenWpsSession() {
    if (WpsSession* session = s_openSession)
        session->Abort();
}
