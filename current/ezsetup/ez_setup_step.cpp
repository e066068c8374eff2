/*
 * Gives the wizard's dialogs their common look and behaviour. OnInitDialog sets the title and the
 * captions of whichever step buttons the template has, and OnPaint draws the two heading texts and
 * the rule, calling OnHeadingPart after each text. Back ends the dialog at once, while Next goes
 * through the virtual OnNext so that a step can check its fields first. The heading colour and the
 * paint pause are shared by all steps.
 */
#include "current/ezsetup/ez_setup_step.h"

#include "current/ezsetup/ez_setup_texts.h"
#include "current/pages/page_texts.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/win_app.h"
#include "platform/win/gdiplus_session.h"
#include "platform/win/message_box.h"

#include <gdiplus.h>

#include <atomic>

BEGIN_MESSAGE_MAP(CEzsetupStep, CDialog)
ON_WM_PAINT()
ON_BN_CLICKED(IDC_EZSETUP_BACK, OnBack)
ON_BN_CLICKED(IDC_EZSETUP_NEXT, OnNextClicked)
END_MESSAGE_MAP()

namespace {

std::atomic<uint32_t> g_headingColour{0xFF000000};
// Held in a function-local static, so it is ready at first use whatever the order in which other
// statics are built.
std::function<void(unsigned)>& Pause() {
    static std::function<void(unsigned)> pause = [](unsigned ms) { ::Sleep(ms); };
    return pause;
}

constexpr float kNamePoints = 12.0f;
constexpr float kDescriptionPoints = 9.0f;
constexpr float kDescriptionX = 15.0f, kDescriptionY = 20.0f;
constexpr int kRuleWidth = 500;
constexpr float kRulePen = 2.0f;
constexpr Gdiplus::ARGB kRuleColour = 0xFF0000FF;
// The heading's family: "system" is no TrueType family, so GDI+ refuses it and the generic
// sans-serif family takes its place.
constexpr wchar_t kHeadingFamily[] = L"system";

// The captions of the step buttons ("BUTTON" section).
const PageIniTextEntry kButtonCaptions[] = {
    {IDC_EZSETUP_NEXT, "BUTTON", "IDC_BUTTON_EZSETUP_NEXT", "&Next >"},
    {IDC_EZSETUP_BACK, "BUTTON", "IDC_BUTTON_EZSETUP_BACK", "< &Back"},
    {IDCANCEL, "BUTTON", "IDCANCEL", "&Cacnel"},
    {IDOK, "BUTTON", "IDC_BUTTON_EZSETUP_FINISH", "&Finish >"},
};

std::wstring Wide(const std::string& text) {
    std::wstring wide(text.size() + 1, L'\0');
    // With a length of -1 the terminator is converted and counted too: "abc" returns 4, and the
    // resize below leaves 3 characters. A failed conversion returns 0 and gives an empty string.
    const int n = ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], static_cast<int>(wide.size()));
    wide.resize(n > 0 ? static_cast<size_t>(n - 1) : 0);
    return wide;
}

void DrawHeadingText(Gdiplus::Graphics& graphics, const std::string& text, float points, float x, float y) {
    Gdiplus::FontFamily family(kHeadingFamily);
    const Gdiplus::FontFamily* used =
        family.IsAvailable() ? &family : Gdiplus::FontFamily::GenericSansSerif();
    Gdiplus::Font font(used, points, Gdiplus::FontStyleBold, Gdiplus::UnitPoint);
    // The colour is read at each drawing, so a change shows from the next paint on.
    Gdiplus::SolidBrush brush(Gdiplus::Color(g_headingColour.load()));
    const std::wstring wide = Wide(text);
    graphics.DrawString(wide.c_str(), static_cast<INT>(wide.size()), &font, Gdiplus::PointF(x, y), &brush);
}

} // namespace

std::string EzSetupTitle() {
    return LanguageText("PopupMEMU", "SV-Set", "SV-Set");
}

CEzsetupStep::CEzsetupStep(UINT templateId, int lineY) : CDialog(templateId), m_lineY(lineY) {}

void CEzsetupStep::SetHeadingColour(uint32_t argb) {
    g_headingColour = argb;
}

void CEzsetupStep::SetPaintPause(std::function<void(unsigned ms)> pause) {
    // An empty function brings back the real Sleep, so the stored pause can always be called.
    Pause() = pause ? std::move(pause) : [](unsigned ms) { ::Sleep(ms); };
}

void CEzsetupStep::PaintPause(unsigned ms) {
    Pause()(ms);
}

BOOL CEzsetupStep::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(EzSetupTitle().c_str());
    for (const PageIniTextEntry& caption : kButtonCaptions) {
        // Templates differ in their buttons, and a caption whose button is absent is skipped.
        if (::GetDlgItem(m_hWnd, static_cast<int>(caption.id)))
            SetPageIniTexts(m_hWnd, &caption, 1);
    }
    return TRUE;
}

void CEzsetupStep::OnPaint() {
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint run even when GDI+ can't start; without them the window would stay
    // invalid and WM_PAINT would keep coming.
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (sv::win::StartGdiplusOnce()) {
        // Lives in this inner block so that it is destroyed before EndPaint gives the device
        // context back.
        Gdiplus::Graphics graphics(dc);
        if (!StepName.empty()) {
            DrawHeadingText(graphics, StepName, kNamePoints, 0.0f, 0.0f);
            // Called once the name is drawn and before the description is, so a pause made here
            // lets the two texts appear one after the other.
            OnHeadingPart("StepName", StepName);
        }
        if (!Description.empty()) {
            DrawHeadingText(graphics, Description, kDescriptionPoints, kDescriptionX, kDescriptionY);
            OnHeadingPart("Description", Description);
        }
        Gdiplus::Pen pen(Gdiplus::Color(kRuleColour), kRulePen);
        pen.SetStartCap(Gdiplus::LineCapFlat);
        pen.SetEndCap(Gdiplus::LineCapSquare);
        graphics.DrawLine(&pen, 0, m_lineY, kRuleWidth, m_lineY);
    }
    ::EndPaint(m_hWnd, &ps);
}

void CEzsetupStep::OnBack() {
    EndDialog(IDC_EZSETUP_BACK);
}

// The message map needs a fixed handler; forwarding to the virtual OnNext lets a derived step
// change what Next does without a map entry of its own.
void CEzsetupStep::OnNextClicked() {
    OnNext();
}

void CEzsetupStep::OnNext() {
    EndDialog(IDC_EZSETUP_NEXT);
}

int CEzsetupStep::ShowStepBox(const std::string& text, const std::string& title, UINT flags,
                              bool ownedByStep) {
    CWnd* main = AfxGetMainWnd();
    // Without a main window the box gets no owner.
    HWND owner = ownedByStep ? m_hWnd : (main ? main->m_hWnd : nullptr);
    return sv::win::ShowOnlyMessageBox(owner, text.c_str(), title.c_str(), flags);
}

int CEzsetupStep::ShowLanguageBox(const char* titleKey, const char* titleDefault, const char* textKey,
                                  const char* textDefault, UINT flags) {
    return ShowStepBox(LanguageText("MessageBox", textKey, textDefault),
                       LanguageText("MessageBox", titleKey, titleDefault), flags);
}

// The two refusals differ: the empty name takes its texts from the language file and is owned by
// the main window, while the non-ASCII name uses fixed texts and is owned by the step.
bool CEzsetupStep::AcceptNetworkName(const std::string& ssid) {
    switch (CheckApNetworkName(ssid)) {
    case EzSsidCheck::kEmpty:
        ShowLanguageBox("Msg3_Title", "Wireless configuration", "Msg26_Value", kEzSsidEmptyText,
                        MB_ICONERROR);
        return false;
    case EzSsidCheck::kNotAscii:
        ShowStepBox(kEzSsidNotAsciiText, kEzSsidNotAsciiTitle, MB_ICONERROR, true);
        return false;
    case EzSsidCheck::kOk:
        break;
    }
    return true;
}

void CEzsetupStep::ShowItem(int id, bool show) {
    // An id that the dialog doesn't have is ignored, here and in EnableItem.
    if (HWND item = ::GetDlgItem(m_hWnd, id))
        ::ShowWindow(item, show ? SW_SHOW : SW_HIDE);
}

void CEzsetupStep::EnableItem(int id, bool enable) {
    if (HWND item = ::GetDlgItem(m_hWnd, id))
        ::EnableWindow(item, enable);
}
