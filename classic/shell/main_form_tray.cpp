// The tray icon: its guarded show and hide, the link icon, the close button that only hides
// the window, and the icon's return after the shell restarted.
#include "classic/core/tray_retry.h"
#include "classic/core/windows_version.h"
#include "classic/shell/classic_wait.h"
#include "classic/shell/main_form.h"
#include "classic/shell/link_info_refresh.h"
#include "platform/win/message_box.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

using namespace sv::vcl;

namespace {

// Sets the icon's state, turning the layer's exception into the error text.
bool TrySetVisible(TTrayIcon& icon, bool show, std::string& error) {
    try {
        icon.Visible = show;
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

} // namespace

void TMain_Form::SetTrayVisible(bool show) {
    TraySeam seam;
    seam.visible = [this] { return TrayIcon->Visible.Get(); };
    seam.setVisible = [this](bool state, std::string& error) {
        return TrySetVisible(*TrayIcon, state, error);
    };
    seam.wait = [](unsigned ms) { WaitWithMessages(ms); };
    seam.askUser = [this](const std::string& error) {
        switch (sv::win::ShowMessageBox(Handle(), error.c_str(), kTrayFailureCaption,
                                        MB_ABORTRETRYIGNORE | MB_ICONERROR)) {
        case IDABORT:
            return TrayFailureAnswer::Abort;
        case IDRETRY:
            return TrayFailureAnswer::Retry;
        default:
            return TrayFailureAnswer::Ignore;
        }
    };
    if (SetTrayVisibleWithRetries(seam, show) == TrayRetryOutcome::Aborted)
        Terminate();
}

void TMain_Form::TrayIcon_TimerTimer(TObject* Sender) {
    LinkStateReading reading;
    TrayIcon->IconIndex = TrayIconIndex(IsWindows2000Name(m_windowsName), ReadLinkState(*this, reading) != 0);
}

void TMain_Form::TrayIconClick(TObject* Sender) {
    m_trayClickSeen = true;
}

LRESULT TMain_Form::OnWMHSClose(WPARAM, LPARAM) {
    if (!TrayIcon->Visible)
        SetTrayVisible(true);
    TrayIcon->Minimize();
    return 0;
}

LRESULT TMain_Form::OnTaskbarCreated(WPARAM, LPARAM) {
    if (SV_IsCardDisabled() != 0)
        return 0;
    // The icon went with the old shell: it is added to the new one; errors are swallowed.
    try {
        TrayIcon->AddToNewShell();
    } catch (const std::exception&) {
    }
    std::string ignored;
    if (!TrayIcon->Visible)
        TrySetVisible(*TrayIcon, false, ignored);
    return 0;
}
