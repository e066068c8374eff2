// The adapter view's notification-area icon, its tooltip and the commands it answers.
#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"
#include "current/engine/runtime/page_captions.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/engine/shell/about_dlg.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/engine/shell/set_ics_dlg.h"
#include "current/engine/shell/set_ssid_dlg.h"
#include "current/engine/shell/svwlan_view.h"
#include "current/pages/network_property.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/win_app.h"

#include <cstring>

// A 32-bit build must lay the record out in 504 bytes, because cbSize is taken from sizeof and the
// shell reads the record by that size. Builds with wider pointers pass through the first operand.
static_assert(sizeof(void*) != 4 || sizeof(NOTIFYICONDATAA) == 504, "the tray record of Windows XP");

namespace {

// Message, icon and tip.
constexpr UINT kTrayIconFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
constexpr int kTrayIconSize = 16;
constexpr char kSetSsidTitle[] = "Setting SSID";
constexpr char kSetIcsTitle[] = "Setting ICS";

// An empty member means the real shell function. SetTrayShellCalls replaces the whole set, so a
// member left empty there goes back to the shell.
TrayShellCalls s_shellCalls;

BOOL NotifyShell(DWORD message, NOTIFYICONDATAA* data) {
    if (s_shellCalls.notifyIcon)
        return s_shellCalls.notifyIcon(message, data);
    return Shell_NotifyIconA(message, data);
}

BOOL TrackMenu(HMENU menu, UINT flags, int x, int y, HWND owner) {
    if (s_shellCalls.trackMenu)
        return s_shellCalls.trackMenu(menu, flags, x, y, owner);
    return TrackPopupMenu(menu, flags, x, y, 0, owner, nullptr);
}

// Makes a reader on each call, so a changed g_stringIniPath counts from the next lookup on.
std::string StringIniText(const char* section, const char* key, const char* defaultText) {
    IniFileReader reader;
    reader.SetFileName(g_stringIniPath.c_str());
    return reader.ReadString(section, key, defaultText);
}

HWND UtilityMainWindow() {
    return FindWindowA(nullptr, g_windowTitle);
}

} // namespace

void SetTrayShellCalls(TrayShellCalls calls) {
    s_shellCalls = std::move(calls);
}

// Loads an icon at its first use and keeps it in g_listIcons. A failed load leaves the entry null,
// so the next call tries again.
HICON TrayIcon(TrayIconSlot slot) {
    int listSlot = 0;
    switch (slot) {
    case TrayIconSlot::kUnknownSignal:
        listSlot = kIconSlotSignalUnknown;
        break;
    case TrayIconSlot::kDisconnected:
        listSlot = kIconSlotDisconnected;
        break;
    case TrayIconSlot::kAccessPoint:
        listSlot = kIconSlotAccessPoint;
        break;
    case TrayIconSlot::kMesh:
        listSlot = kIconSlotMesh;
        break;
    default:
        // The signal steps map by their distance from kSignalStep0: two steps above it gives
        // kIconSlotSignalFirst + 2. Both sets of numbers must therefore stay consecutive and in
        // the same order.
        listSlot =
            kIconSlotSignalFirst + static_cast<int>(slot) - static_cast<int>(TrayIconSlot::kSignalStep0);
        break;
    }
    HICON& icon = g_listIcons[listSlot];
    if (!icon) {
        icon = static_cast<HICON>(LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(TrayIconResource(slot)),
                                             IMAGE_ICON, kTrayIconSize, kTrayIconSize, LR_SHARED));
    }
    return icon;
}

void CSvWLanView::LoadTrayTexts() {
    // Keyed by their English texts, as "About" is.
    static const char* const menuTexts[kTrayMenuTextCount] = {
        "Hide",
        "About",
        "Open Config Utility",
        "SV-Set Wizard",
        "Setting Network Name(SSID)",
        "Setting Internet Connection Sharing (ICS)",
        "Quit",
    };
    // The English text is both the key and the default, so rewording an entry of menuTexts also
    // changes the key that is looked up.
    for (int index = 0; index < kTrayMenuTextCount; ++index)
        g_trayMenuText[index] = StringIniText("PopupMEMU", menuTexts[index], menuTexts[index]);
    m_tooltipTemplates = BuildTrayTooltipTemplates([](const char* key, const char* defaultText) {
        return StringIniText("TrayIconShow", key, defaultText);
    });
    LoadPageCaptions(g_stringIniPath);
}

// Gathers in one record what ComposeTrayView needs. The driver is asked for the key check and the
// signal just in station mode with a link; otherwise those fields keep their initial values.
TrayState CSvWLanView::ReadTrayState() {
    TrayState state;
    state.opMode = g_opMode;
    state.osCode = g_osCode;
    state.linked = g_linked;
    state.productTitle = g_trayCaption;
    state.ssidText = g_linkSsidText;
    state.accessPointIconLoaded = TrayIcon(TrayIconSlot::kAccessPoint) != nullptr;
    bool station = !IsAccessPointMode(state.opMode) && state.opMode != kOpModeMesh;
    if (station && state.linked) {
        state.wepKeyMismatch = CurrentShellDriver().WepKeyMismatch();
        if (!state.wepKeyMismatch) {
            int quality = 0;
            CurrentShellDriver().SignalInfo(&state.signal, &quality);
        }
    }
    if (g_softApRunning && !g_linkStateBusy && !g_adapterUnplugged) {
        char softApSsid[kSoftApSsidSize] = {};
        state.softApChannel = CurrentShellDriver().SoftApQueryConnection(softApSsid);
        // The driver fills the buffer, so the last byte is set here before the text is read as a
        // string.
        softApSsid[kSoftApSsidSize - 1] = '\0';
        g_softApSsid = softApSsid;
        state.softApLine = true;
        state.softApSsid = softApSsid;
        state.softApCaption = g_pageCaption[kCaptionSoftAp];
        state.channelCaption = StringIniText("WLanStatusPage", "Channel", "Channel (Frequency)");
    }
    return state;
}

// Runs on the poll's ticks. It reads the link state even when no icon is wanted, because g_linked
// and the link texts are refreshed here, and it has to come before ReadTrayState, which copies
// them. The busy flag turns away a redraw that starts inside another.
void CSvWLanView::UpdateTrayIcon() {
    if (m_trayUpdateBusy)
        return;
    m_trayUpdateBusy = 1;
    g_linked = GetLinkStatusText(g_linkStatusText, g_linkTypeText, g_linkSsidText, g_linkBssidText);
    if (!g_trayIconWanted) {
        RemoveTrayIcon();
        g_trayIconShown = 0;
    } else if (!g_adapterReady || g_adapterUnplugged) {
        // The shown flag stays: the next redraw's modify fails once, the one after adds again.
        NotifyShell(NIM_DELETE, &m_trayIcon);
    } else {
        m_trayIcon.cbSize = sizeof m_trayIcon;
        m_trayIcon.hWnd = m_hWnd;
        m_trayIcon.uID = kTrayIconId;
        m_trayIcon.uFlags = kTrayIconFlags;
        m_trayIcon.uCallbackMessage = WM_TRAY_NOTIFY;
        TrayView view = ComposeTrayView(m_tooltipTemplates, ReadTrayState());
        m_trayIcon.hIcon = TrayIcon(view.icon);
        // The tip is copied without a terminator and the cleared bytes end it, so it must be
        // shorter than szTip.
        std::memset(m_trayIcon.szTip, 0, sizeof m_trayIcon.szTip);
        std::memcpy(m_trayIcon.szTip, view.tip.data(), view.tip.size());
        // A failed call clears the shown flag, so the next redraw adds the icon instead of
        // modifying it. This also brings the icon back after the shell has restarted.
        g_trayIconShown = NotifyShell(g_trayIconShown ? NIM_MODIFY : NIM_ADD, &m_trayIcon) ? 1 : 0;
    }
    m_trayUpdateBusy = 0;
}

// Can be called repeatedly, since the shown flag lets just the first call through. It leaves
// g_trayIconWanted alone: a caller that wants the icon to stay away clears that too, or the next
// redraw adds it again.
void CSvWLanView::RemoveTrayIcon() {
    if (!g_trayIconShown)
        return;
    NotifyShell(NIM_DELETE, &m_trayIcon);
    g_trayIconShown = 0;
}

// The busy flag holds while the menu is open, because the menu runs its own message loop and
// further clicks on the icon arrive here during it. The poll's "show" request also comes this way,
// as a double click.
LRESULT CSvWLanView::OnTrayNotify(WPARAM, LPARAM lParam) {
    if (m_trayNotifyBusy)
        return 0;
    m_trayNotifyBusy = 1;
    if (lParam == WM_LBUTTONDOWN || lParam == WM_LBUTTONDBLCLK)
        ShowMainWindow();
    else if (lParam == WM_RBUTTONDOWN)
        ShowTrayMenu();
    m_trayNotifyBusy = 0;
    return 0;
}

void CSvWLanView::ShowMainWindow() {
    if (CWnd* frame = AfxGetMainWnd())
        frame->SendMessage(WM_UTILITY_SHOW);
}

void CSvWLanView::ShowTrayMenu() {
    CMenu menu;
    if (!menu.LoadMenu(IDR_TRAY_MENU))
        return;
    HMENU popup = menu.GetSubMenuHandle(0);
    // Turns the placeholder item into the quit command before the menu is shown; the item's
    // identifier changes along with its text.
    ModifyMenuA(popup, ID_TRAY_MENU_ITEM, MF_BYCOMMAND | MF_STRING, ID_TRAY_QUIT, "Exit");
    if (!g_svSetEnabled)
        DeleteMenu(popup, ID_TRAY_SV_SET_WIZARD, MF_BYCOMMAND);
    // Without the foreground, the menu would stay open when the user clicks elsewhere.
    SetForegroundWindow();
    POINT cursor{};
    GetCursorPos(&cursor);
    TrackMenu(popup, TPM_RIGHTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, m_hWnd);
}

// The link worker is ended before the view's own teardown, and the main window is told last. That
// message is posted, so this method returns to its caller before the window handles the close.
void CSvWLanView::OnQuit() {
    if (!IsAccessPointMode(g_opMode))
        TerminateLinkWorker();
    OnDestroy();
    RemoveTrayIcon();
    if (HWND main = UtilityMainWindow())
        ::PostMessageA(main, WM_UTILITY_CLOSE, 0, 0);
}

void CSvWLanView::OnHideCommand() {
    g_frameStartsHidden = 1;
    if (CWnd* main = AfxGetMainWnd())
        main->ShowWindow(SW_HIDE);
    OnHide();
}

// The frame is not hidden here: g_hideFramePending leaves that to the next RunPollWork.
// OnHideCommand hides it at once and then comes here for the rest.
void CSvWLanView::OnHide() {
    WriteLog(">>**CSvWLanView::OnHide(**");
    CancelOpenPropertyEditor();
    g_hideFramePending = 1;
    if (HWND main = UtilityMainWindow())
        ::SendMessageA(main, WM_UNCHECK_TRAY_ICON, 0, 0);
    g_trayIconWanted = 0;
    RemoveTrayIcon();
    WriteLog("<<**CSvWLanView::OnHide(**");
}

void CSvWLanView::OnConfig() {
    WriteLog(">>**CSvWLanView::OnConfig**");
    if (UpdateTree())
        SelectStartedAdapter();
    // Read after the scan above, so an adapter that has just appeared already opens the window.
    if (g_adapterInTree)
        ShowMainWindow();
    WriteLog("<<**CSvWLanView::OnConfig**");
}

// The command is sent, not posted, so the repaint below waits until its handler has returned.
void CSvWLanView::OnSvSetWizard() {
    HWND main = UtilityMainWindow();
    if (!main)
        return;
    ::ShowWindow(main, SW_HIDE);
    ::SendMessageA(main, WM_COMMAND, ID_SV_SET, 0);
    ::UpdateWindow(main);
}

void CSvWLanView::OnAbout() {
    RunAboutBox(this);
}

// The title search keeps a second dialog from opening while one is up, since tray commands still
// arrive during its modal loop. OnSetIcs does the same with its own title.
void CSvWLanView::OnSetSsid() {
    if (FindWindowA(nullptr, kSetSsidTitle))
        return;
    CSetSSIDdig dialog;
    dialog.DoModal();
}

void CSvWLanView::OnSetIcs() {
    if (FindWindowA(nullptr, kSetIcsTitle))
        return;
    CSetICSdig dialog;
    dialog.DoModal();
}
