// TWinControl: a control that holds other controls. It passes the WM_COMMAND notifications
// of its children back to the child that sent them, which turns them into its events.
#pragma once

#include "platform/vcl/control.h"

#include <vector>

namespace sv::vcl {

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    const char* ClassName() const override { return "TWinControl"; }

    int ControlCount() const { return static_cast<int>(m_controls.size()); }
    TControl* Controls(int index) const { return m_controls.at(static_cast<size_t>(index)); }

    void HandleNeeded() override;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    std::vector<TControl*> m_controls;
};

} // namespace sv::vcl
