/*
 * Starts and stops OLE and handles COM calls that are refused or slow. AfxOleInit starts OLE and
 * then registers one shared filter; COM calls back into it while an outgoing call waits, and it
 * decides whether to retry, cancel or tell the user. AfxOleTerm undoes both steps in reverse
 * order.
 */
#include "platform/mfc/ole_message_filter.h"

#include "platform/mfc/win_app.h"

#include <ole2.h>

namespace {

// COM reads -1 from RetryRejectedCall as an order to cancel the call.
constexpr DWORD kCancelCall = static_cast<DWORD>(-1);
constexpr char kBusyText[] = "This action cannot be completed because the other program is busy.";
constexpr char kNotRespondingText[] =
    "This action cannot be completed because the other program is not responding.";

COleMessageFilter s_mainFilter;
bool s_oleStarted = false;

} // namespace

COleMessageFilter::~COleMessageFilter() {
    Revoke();
}

BOOL COleMessageFilter::Register() {
    if (m_registered)
        return TRUE;
    if (FAILED(CoRegisterMessageFilter(this, &m_previous)))
        return FALSE;
    m_registered = true;
    return TRUE;
}

void COleMessageFilter::Revoke() {
    if (!m_registered)
        return;
    IMessageFilter* ours = nullptr;
    // Puts back the filter that was in place before Register, which may be null.
    CoRegisterMessageFilter(m_previous, &ours);
    m_previous = nullptr;
    m_registered = false;
}

HRESULT COleMessageFilter::QueryInterface(REFIID riid, void** object) {
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IMessageFilter)) {
        *object = static_cast<IMessageFilter*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

DWORD COleMessageFilter::HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) {
    return SERVERCALL_ISHANDLED;
}

DWORD COleMessageFilter::RetryRejectedCall(HTASK, DWORD tickCount, DWORD rejectType) {
    if (rejectType != SERVERCALL_RETRYLATER)
        return kCancelCall; // refused for good
    // tickCount is the time in milliseconds since the call began. Until the timeout, or at any
    // time with the busy box disabled, the call is retried without asking. COM retries at once for
    // a reply below 100 and otherwise waits that many milliseconds.
    if (!m_bEnableBusy || tickCount < m_nTimeout)
        return m_nRetryReply;
    return AfxMessageBox(kBusyText, MB_RETRYCANCEL | MB_ICONEXCLAMATION) == IDRETRY ? m_nRetryReply
                                                                                    : kCancelCall;
}

DWORD COleMessageFilter::MessagePending(HTASK, DWORD tickCount, DWORD) {
    if (m_bEnableNotResponding && tickCount >= m_nTimeout && !m_notRespondingShown) {
        // Set before the box opens, because the box pumps messages and this method could be
        // entered again and show a second one.
        m_notRespondingShown = true;
        AfxMessageBox(kNotRespondingText, MB_OK | MB_ICONEXCLAMATION);
    } else if (tickCount < m_nTimeout) {
        // A small tick count means a newer call is waiting, so the warning may appear again.
        m_notRespondingShown = false;
    }
    return PENDINGMSG_WAITDEFPROCESS;
}

COleMessageFilter* AfxOleGetMessageFilter() {
    return &s_mainFilter;
}

// Calls are not counted: after several successful ones, a single AfxOleTerm shuts OLE down.
BOOL AfxOleInit() {
    if (s_oleStarted)
        return TRUE;
    if (FAILED(OleInitialize(nullptr)))
        return FALSE;
    s_oleStarted = true;
    s_mainFilter.Register();
    return TRUE;
}

void AfxOleTerm() {
    if (!s_oleStarted)
        return;
    // The filter must go while COM is still initialised on this thread.
    s_mainFilter.Revoke();
    OleUninitialize();
    s_oleStarted = false;
}
