/*
 * Asks for a network name in the shared modal box and hands it back by reference, putting the
 * global selection back afterwards.
 */
#include "classic/shell/hidden_ssid_prompt.h"

#include "classic/core/startup_rules.h"
#include "classic/profiles/classic_profile_globals.h"
#include "classic/shell/main_form.h"
#include "classic/shell/ssid_box.h"
#include "platform/win/message_box.h"

using namespace sv::vcl;

namespace {

constexpr const char* kEmptySsidText = "SSID can't be empty!!!";
constexpr const char* kEmptySsidTitle = "Error";

} // namespace

bool AskHiddenSsid(TMain_Form& form, std::string& ssid) {
    // The box's OK writes g_selSsid; the callers decide what the answer changes.
    const std::string before = g_selSsid;
    WindowOrigin place =
        CentredOver(form.Left, form.Top, form.Width, form.Height, SSID_BOX->Width, SSID_BOX->Height);
    SSID_BOX->SetBounds(place.left, place.top, SSID_BOX->Width, SSID_BOX->Height);
    // The one box serves each call, so the last entry has to be cleared.
    SSID_BOX->Edit_SSID->Text = "";
    const bool ok = SSID_BOX->ShowModal() == mrOk;
    std::string answer = g_selSsid;
    // Restored before the result is looked at, so each way out leaves the selection unchanged; the
    // answer has to be copied first.
    g_selSsid = before;
    if (!ok)
        return false;
    if (answer.empty()) {
        sv::win::ShowMessageBox(form.Handle(), kEmptySsidText, kEmptySsidTitle, MB_OK | MB_ICONERROR);
        return false;
    }
    ssid = answer;
    return true;
}
