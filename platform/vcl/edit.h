// TEdit: a single-line edit (class "TEdit"). Assigning Text in code fires OnChange once
// when the text differs; MaxLength limits what the user types, not what code assigns.
#pragma once

#include "platform/vcl/win_control.h"

namespace sv::vcl {

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner) : TWinControl(AOwner) {}
    const char* ClassName() const override { return "TEdit"; }

    void SetText(const std::string& text) override;
    int GetMaxLength() const { return m_maxLength; }
    void SetMaxLength(const int& length);
    Property<TEdit, int, &TEdit::GetMaxLength, &TEdit::SetMaxLength> MaxLength{this};

    TNotifyEvent OnChange;
    bool SetEvent(EventKind kind, TNotifyEvent handler) override;
    void CommandNotification(WORD code) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    virtual void Change();

private:
    void ApplyLimit(int length);

    int m_maxLength = 0; // 0: no limit
    bool m_settingText = false;
};

} // namespace sv::vcl
