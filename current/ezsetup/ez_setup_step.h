// CEzsetupStep: what every step of the easy setup wizard shares: its heading (StepName and
// Description, painted with GDI+ over a blue rule), the "SV-Set" title and button captions, Back,
// Next and the message-box convention. A step ends with 21006 (Next), 21010 (Back), IDCANCEL or
// IDOK (Finish, or Enter where no button takes it).
#pragma once

#include "platform/mfc/dialog.h"

#include <cstdint>
#include <functional>
#include <string>

class CEzsetupStep : public CDialog {
public:
    // lineY: the client row of the blue rule under the step.
    explicit CEzsetupStep(UINT templateId, int lineY = kRuleY);

    std::string StepName;
    std::string Description;

    // The colour (ARGB) of both heading texts; the wizard sets opaque black at its start.
    static void SetHeadingColour(uint32_t argb);
    // The pause the operation-mode step makes after each heading text; tests replace it.
    static void SetPaintPause(std::function<void(unsigned ms)> pause);

    static constexpr int kRuleY = 290;

protected:
    BOOL OnInitDialog() override;
    // Next's checks; the default ends the step with 21006.
    virtual void OnNext();
    // The heading painted, before the rule: the operation-mode step pauses and logs here.
    virtual void OnHeadingPart(const char* what, const std::string& text) {}

    afx_msg void OnPaint();
    afx_msg void OnBack();
    afx_msg void OnNextClicked();

    // The message-box convention: a window already titled `title` is closed first; the box is
    // owned by the application's main window, or by the step when asked.
    int ShowStepBox(const std::string& text, const std::string& title, UINT flags, bool ownedByStep = false);
    // A box with title and text from the language file's "MessageBox" section.
    int ShowLanguageBox(const char* titleKey, const char* titleDefault, const char* textKey,
                        const char* textDefault, UINT flags);
    // The settings steps' network-name check: false, after its error box, for an empty name or
    // one that is not ASCII.
    bool AcceptNetworkName(const std::string& ssid);
    void ShowItem(int id, bool show);
    void EnableItem(int id, bool enable);
    static void PaintPause(unsigned ms);

    DECLARE_MESSAGE_MAP()

private:
    int m_lineY;
};

// The wizard's window title ("PopupMEMU" "SV-Set").
std::string EzSetupTitle();
