// TTimer: a component that calls OnTimer every Interval milliseconds through a hidden
// message-only window of class "TPUtilWindow". Any change of Enabled, Interval or OnTimer
// starts the period again; it runs only while enabled, with an interval and a handler.
#pragma once

#include "platform/vcl/component.h"
#include "platform/win/window_object.h"

#include <windows.h>

namespace sv::vcl {

class TTimer : public TComponent, public sv::win::WindowObject {
public:
    static constexpr UINT_PTR kTimerId = 1;
    static constexpr unsigned kDefaultIntervalMs = 1000;

    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    const char* ClassName() const override { return "TTimer"; }

    bool GetEnabled() const { return m_enabled; }
    void SetEnabled(const bool& enabled);
    unsigned GetInterval() const { return m_interval; }
    void SetInterval(const unsigned& interval);
    TNotifyEvent GetOnTimer() const { return m_onTimer; }
    void SetOnTimer(const TNotifyEvent& handler);

    Property<TTimer, bool, &TTimer::GetEnabled, &TTimer::SetEnabled> Enabled{this};
    Property<TTimer, unsigned, &TTimer::GetInterval, &TTimer::SetInterval> Interval{this};
    Property<TTimer, TNotifyEvent, &TTimer::GetOnTimer, &TTimer::SetOnTimer> OnTimer{this};

    bool SetEvent(EventKind kind, TNotifyEvent handler) override;
    // Whether the system timer is running now.
    bool Running() const { return m_running; }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void UpdateTimer();

    bool m_enabled = true;
    unsigned m_interval = kDefaultIntervalMs;
    TNotifyEvent m_onTimer;
    bool m_running = false;
};

} // namespace sv::vcl
