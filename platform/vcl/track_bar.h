// TTrackBar: a horizontal track bar (class "TTrackBar") with automatic ticks and a selection
// range. Position is held within Min..Max; a change of it, in code or by the user, fires
// OnChange.
#pragma once

#include "platform/vcl/win_control.h"

namespace sv::vcl {

// Holds the track bar's values itself, so they can be read and set with or without a window. The
// setters in the .cpp file keep the values consistent and pass them on to the window if there is
// one.
class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* AOwner) : TWinControl(AOwner) {}
    const char* ClassName() const override { return "TTrackBar"; }

    int GetMin() const { return m_min; }
    void SetMin(const int& value);
    int GetMax() const { return m_max; }
    void SetMax(const int& value);
    int GetPosition() const { return m_position; }
    void SetPosition(const int& value);
    int GetFrequency() const { return m_frequency; }
    void SetFrequency(const int& value);
    int GetSelStart() const { return m_selStart; }
    void SetSelStart(const int& value);
    int GetSelEnd() const { return m_selEnd; }
    void SetSelEnd(const int& value);

    // Each property is tied to the getter and setter of this object, so the clamping and the
    // messages to the window sit in the setters alone.
    Property<TTrackBar, int, &TTrackBar::GetMin, &TTrackBar::SetMin> Min{this};
    Property<TTrackBar, int, &TTrackBar::GetMax, &TTrackBar::SetMax> Max{this};
    Property<TTrackBar, int, &TTrackBar::GetPosition, &TTrackBar::SetPosition> Position{this};
    Property<TTrackBar, int, &TTrackBar::GetFrequency, &TTrackBar::SetFrequency> Frequency{this};
    Property<TTrackBar, int, &TTrackBar::GetSelStart, &TTrackBar::SetSelStart> SelStart{this};
    Property<TTrackBar, int, &TTrackBar::GetSelEnd, &TTrackBar::SetSelEnd> SelEnd{this};

    // Called after the new position is stored, so a handler that reads Position sees the new
    // value.
    TNotifyEvent OnChange;
    bool SetEvent(EventKind kind, TNotifyEvent handler) override;
    void ScrollNotification(WORD code) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;

private:
    void ShowRange();
    void ShowSelection();

    // Invariant: m_min <= m_position <= m_max. The defaults satisfy it, and SetMin and SetMax move
    // the other bound if needed before they clamp the position again.
    int m_min = 0;
    int m_max = 10;
    int m_position = 0;
    // Distance between automatic ticks in units of the range: 2 on 0..10 puts them two units
    // apart.
    int m_frequency = 1;
    int m_selStart = 0;
    int m_selEnd = 0;
};

} // namespace sv::vcl
