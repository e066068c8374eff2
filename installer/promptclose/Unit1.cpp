/*
 * Builds the form from static tables and leaves the work to its timer. FormCreate notes the start
 * tick that Timer1Timer measures against, so it has to run before the first timer event. A found
 * prompt and a timeout both stop the timer and end the application.
 */
#include "installer/promptclose/Unit1.h"

using namespace sv::vcl;

TForm1* Form1 = nullptr;

namespace {

constexpr unsigned kSearchIntervalMs = 25;

const FormSpec kForm1 = {"Form1", "Form1", TFormBorderStyle::bsDialog, 0, 0, 108, 23, {}};

const ControlSpec kControls[] = {
    {VCL_FIELD(TForm1, TTimer, Timer1), "", {0, 0, 0, 0}, "", 0, true, kParentFont},
};

const EventSpec<TForm1> kEvents[] = {
    {"", EventKind::OnCreate, &TForm1::FormCreate},
    {"Timer1", EventKind::OnTimer, &TForm1::Timer1Timer},
};

} // namespace

TForm1::TForm1(TComponent* Owner)
    : TForm(Owner), TickCount([] { return static_cast<uint32_t>(GetTickCount()); }) {
    LoadLayout(kForm1, kControls, kEvents);
    // Timer1 is null until LoadLayout has filled it in from kControls.
    Timer1->Interval = kSearchIntervalMs;
}

void TForm1::FormCreate(TObject* Sender) {
    m_startTicks = TickCount();
}

void TForm1::Timer1Timer(TObject* Sender) {
    TApplication* application = OwningApplication();
    HWND prompt = FindWindowA(nullptr, kPromptTitle);
    if (prompt) {
        // WM_QUIT ends the prompt's modal loop on the thread that owns it. One prompt only:
        // the timer stops before the application ends.
        PostMessageA(prompt, WM_QUIT, 0, 0);
        Timer1->Enabled = false;
        if (application)
            application->Terminate();
        return;
    }
    // Tested only after the search has failed, so a prompt found on a late tick is still ended.
    if (sv::promptclose::PromptSearchTimedOut(m_startTicks, TickCount(), SearchLimitSeconds)) {
        Timer1->Enabled = false;
        if (application)
            application->Terminate();
    }
}
