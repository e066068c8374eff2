/*
 * Asks for the operating mode and keeps it in Choice: 0 infrastructure, 1 ad hoc, 2 access point.
 * Each click handler stores its number at once, and each showing starts again at infrastructure.
 */
#include "current/ezsetup/ezsetup_op_mode.h"

#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/ezsetup/res/ezsetup_resource.h"
#include "current/pages/page_texts.h"

BEGIN_MESSAGE_MAP(EzsetupOpMode, CEzsetupStep)
ON_BN_CLICKED(IDC_EZSETUP_MODE_INFRA, OnInfrastructure)
ON_BN_CLICKED(IDC_EZSETUP_MODE_ADHOC, OnAdHoc)
ON_BN_CLICKED(IDC_EZSETUP_MODE_AP, OnAccessPoint)
END_MESSAGE_MAP()

namespace {
constexpr unsigned kHeadingPauseMs = 200;
const PageText kTexts[] = {
    {IDC_EZSETUP_MODE_INFRA, "MODE_infrastructure", "Station (infrastructure):"},
    {IDC_EZSETUP_MODE_INFRA_TEXT, "MODE_infrastructure_String",
     "Connect to a wireless network through the AP."},
    {IDC_EZSETUP_MODE_ADHOC, "MODE_adhoc", "Station (ad hoc):"},
    {IDC_EZSETUP_MODE_ADHOC_TEXT, "MODE_adhoc_String", "Connect to computer-to-computer network."},
    {IDC_EZSETUP_MODE_AP, "MODE_AP", "AP:"},
    {IDC_EZSETUP_MODE_AP_TEXT, "AP_String", "Setup Access Point wireless network."},
};
} // namespace

EzsetupOpMode::EzsetupOpMode() : CEzsetupStep(IDD_EZSETUP_OP_MODE) {}

BOOL EzsetupOpMode::OnInitDialog() {
    CEzsetupStep::OnInitDialog();
    SetPageTexts(*this, "EzsetupOpMode", kTexts);
    CheckRadioButton(IDC_EZSETUP_MODE_INFRA, IDC_EZSETUP_MODE_AP, IDC_EZSETUP_MODE_INFRA);
    // Set by hand to match the button checked above, as CheckRadioButton runs no click handler.
    Choice = 0;
    // The access-point button and its text are hidden together when the mode is not enabled, which
    // leaves only choices 0 and 1 to click.
    ShowItem(IDC_EZSETUP_MODE_AP, g_apModeEnabled != 0);
    ShowItem(IDC_EZSETUP_MODE_AP_TEXT, g_apModeEnabled != 0);
    return TRUE;
}

// Pauses for 200 ms before it logs the heading part, so every part passed in delays the step by
// that time.
void EzsetupOpMode::OnHeadingPart(const char* what, const std::string& text) {
    PaintPause(kHeadingPauseMs);
    WriteLogNameText(what, text.c_str());
}

void EzsetupOpMode::OnInfrastructure() {
    Choice = 0;
}

void EzsetupOpMode::OnAdHoc() {
    Choice = 1;
}

void EzsetupOpMode::OnAccessPoint() {
    Choice = 2;
}
