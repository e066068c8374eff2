/*
 * Keeps the range, position, tick spacing and selection in fields and mirrors them to the system
 * track bar whenever its window exists. Setters work before there is a window; CreateWnd then
 * sends the stored values. The user's moves arrive through ScrollNotification and go through
 * SetPosition, so they share the clamping and the OnChange call with changes made in code.
 */
#include "platform/vcl/track_bar.h"

#include <commctrl.h>

#include <algorithm>

namespace sv::vcl {

void TTrackBar::CreateParams(TCreateParams& params) {
    // The system track bar's class comes with the common controls.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    // Must run before a window is made from the class, because RegisterVclClass copies the system
    // class and fails if it is not registered yet.
    InitCommonControlsEx(&controls);
    TWinControl::CreateParams(params);
    params.className = "TTrackBar";
    params.systemClass = TRACKBAR_CLASSA;
    params.style |= TBS_HORZ | TBS_AUTOTICKS | TBS_ENABLESELRANGE | WS_TABSTOP;
}

void TTrackBar::CreateWnd() {
    ShowRange();
    SendMessageA(Handle(), TBM_SETTICFREQ, static_cast<WPARAM>(m_frequency), 0);
    ShowSelection();
}

void TTrackBar::ShowRange() {
    if (!HandleAllocated())
        return;
    SendMessageA(Handle(), TBM_SETRANGEMIN, FALSE, m_min);
    SendMessageA(Handle(), TBM_SETRANGEMAX, FALSE, m_max);
    // The position goes last because the control holds its slider within the range it has at that
    // moment; only this message asks for a redraw.
    SendMessageA(Handle(), TBM_SETPOS, TRUE, m_position);
}

void TTrackBar::ShowSelection() {
    if (!HandleAllocated())
        return;
    SendMessageA(Handle(), TBM_SETSELSTART, FALSE, m_selStart);
    SendMessageA(Handle(), TBM_SETSELEND, TRUE, m_selEnd);
}

void TTrackBar::SetMin(const int& value) {
    m_min = value;
    // Pulls Max up so that Min never exceeds it, which std::clamp in SetPosition requires. From
    // 0..10 at position 0, SetMin(20) gives 20..20, and the position moves to 20 and fires
    // OnChange.
    m_max = std::max(m_max, value);
    ShowRange();
    SetPosition(m_position);
}

void TTrackBar::SetMax(const int& value) {
    m_max = value;
    m_min = std::min(m_min, value);
    ShowRange();
    SetPosition(m_position);
}

void TTrackBar::SetPosition(const int& value) {
    const int position = std::clamp(value, m_min, m_max);
    // An unchanged position fires nothing, so repeated scroll messages at one place give a single
    // OnChange.
    if (position == m_position)
        return;
    m_position = position;
    if (HandleAllocated())
        SendMessageA(Handle(), TBM_SETPOS, TRUE, m_position);
    if (OnChange)
        OnChange(this);
}

void TTrackBar::SetFrequency(const int& value) {
    m_frequency = value;
    if (HandleAllocated())
        SendMessageA(Handle(), TBM_SETTICFREQ, static_cast<WPARAM>(value), 0);
}

void TTrackBar::SetSelStart(const int& value) {
    m_selStart = value;
    ShowSelection();
}

void TTrackBar::SetSelEnd(const int& value) {
    m_selEnd = value;
    ShowSelection();
}

bool TTrackBar::SetEvent(EventKind kind, TNotifyEvent handler) {
    if (kind != EventKind::OnChange)
        return TWinControl::SetEvent(kind, std::move(handler));
    OnChange = std::move(handler);
    return true;
}

void TTrackBar::ScrollNotification(WORD) {
    // The scroll code is ignored: the position is read back from the control, whatever kind of
    // move it was.
    SetPosition(static_cast<int>(SendMessageA(Handle(), TBM_GETPOS, 0, 0)));
}

} // namespace sv::vcl
