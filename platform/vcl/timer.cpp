/*
 * Turns WM_TIMER messages to a message-only window into OnTimer calls. The setters store their
 * value and leave it to UpdateTimer to stop or restart the system timer. Ticks come through the
 * message loop of the thread that made the window, so none arrive while it does not dispatch.
 */
#include "platform/vcl/timer.h"

#include "platform/vcl/window_classes.h"
#include "platform/win/window_class.h"

namespace sv::vcl {

namespace {

constexpr const char* kUtilityWindowClass = "TPUtilWindow";

} // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    if (!RegisterVclClass(kUtilityWindowClass, nullptr) ||
        !CreateAttached(0, kUtilityWindowClass, "", WS_POPUP, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                        sv::win::CurrentModule()))
        throw Exception("Cannot create the window of a timer");
}

TTimer::~TTimer() {
    // Disabling first makes UpdateTimer stop the timer without restarting it, while the window is
    // still attached.
    m_enabled = false;
    UpdateTimer();
    if (HWND hwnd = Detach())
        DestroyWindow(hwnd);
}

void TTimer::SetEnabled(const bool& enabled) {
    // Setting the same value again does not restart a running period; switching off and on does.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    UpdateTimer();
}

void TTimer::SetInterval(const unsigned& interval) {
    if (interval == m_interval)
        return;
    m_interval = interval;
    UpdateTimer();
}

// Restarts the period even for an equal handler; an empty one stops the timer.
void TTimer::SetOnTimer(const TNotifyEvent& handler) {
    m_onTimer = handler;
    UpdateTimer();
}

bool TTimer::SetEvent(EventKind kind, TNotifyEvent handler) {
    if (kind != EventKind::OnTimer)
        return TComponent::SetEvent(kind, std::move(handler));
    SetOnTimer(handler);
    return true;
}

void TTimer::UpdateTimer() {
    if (m_running) {
        KillTimer(Handle(), kTimerId);
        m_running = false;
    }
    if (!m_enabled || m_interval == 0 || !m_onTimer || !Handle())
        return;
    if (!SetTimer(Handle(), kTimerId, m_interval, nullptr))
        throw Exception("Not enough timers available");
    m_running = true;
}

LRESULT TTimer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kTimerId) {
        // The handler may change or destroy the timer: it runs from a copy.
        TNotifyEvent handler = m_onTimer;
        GuardedCall(handler, this);
        // The handler may have destroyed this object, so no member is used after the call.
        return 0;
    }
    return DefaultHandling(message, wParam, lParam);
}

} // namespace sv::vcl
