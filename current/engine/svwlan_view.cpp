/*
 * Shows the adapter state in the frame's left pane and owns the skinned main window. The first
 * update starts the adapter, creates that window and then sets the poll timer; each poll tick
 * refreshes the global link texts through GetLinkStatusText, and OnDraw paints from them. Adapter
 * state is shared with the rest of the shell through the g_ globals.
 */
#include "current/engine/svwlan_view.h"

#include "current/engine/debug_log.h"
#include "current/engine/globals.h"
#include "current/engine/main_frame.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/engine/res/shell_resource.h"
#include "current/engine/shell_driver.h"
#include "platform/mfc/win_app.h"

IMPLEMENT_DYNCREATE(CSvWLanView, CView)

BEGIN_MESSAGE_MAP(CSvWLanView, CView)
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_TRAY_NOTIFY, OnTrayNotify)
    ON_COMMAND(ID_REFRESH, OnRefresh)
    ON_COMMAND(ID_TRAY_HIDE, OnHideCommand)
    ON_COMMAND(ID_TRAY_ABOUT, OnAbout)
    ON_COMMAND(ID_TRAY_CONFIG, OnConfig)
    ON_COMMAND(ID_TRAY_SV_SET_WIZARD, OnSvSetWizard)
    ON_COMMAND(ID_TRAY_SET_SSID, OnSetSsid)
    ON_COMMAND(ID_TRAY_SET_ICS, OnSetIcs)
    ON_COMMAND(ID_TRAY_QUIT, OnQuit)
END_MESSAGE_MAP()

char g_linkStatusText[kLinkStatusTextSize];
char g_linkTypeText[kLinkTypeTextSize];
char g_linkSsidText[kLinkSsidTextSize];
unsigned char g_linkBssidText[6];

// Copies the globals into a plain LinkStatusFlags, lets ComposeLinkStatus work on that copy and
// then writes back the five fields below. The adapter-ready, radio and WEP flags are input only,
// so they are not stored again.
bool GetLinkStatusText(char* statusText, char* typeText, char* ssidText, unsigned char bssid[6]) {
    LinkStatusFlags flags;
    flags.adapterReady = g_adapterReady;
    flags.hwRadioOff = g_hwRadioOff;
    flags.swRadioOff = g_swRadioOff;
    flags.wepKeyMismatch = g_wepKeyMismatch;
    flags.linkStateBusy = g_linkStateBusy;
    flags.linkStateGone = g_linkStateGone;
    flags.adapterUnplugged = g_adapterUnplugged;
    flags.linkDirty = g_linkDirty;
    flags.deviceCheckCountdown = g_deviceCheckCountdown;
    bool linked = ComposeLinkStatus(CurrentShellDriver(), LinkStatusTexts{}, flags, statusText, typeText, ssidText,
                                    bssid, [] {
                                        // Runs inside ComposeLinkStatus when the adapter is found
                                        // to be gone. The global is set before the frame is told,
                                        // because the write-back below happens only after this
                                        // callback has returned.
                                        g_adapterUnplugged = 1;
                                        // The cast gives null when there is no main window or it
                                        // is of another class; the removal is then recorded
                                        // without a notice.
                                        if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
                                            frame->OnAdapterRemoved();
                                    });
    g_linkStateBusy = flags.linkStateBusy;
    g_linkStateGone = flags.linkStateGone;
    g_adapterUnplugged = flags.adapterUnplugged;
    g_linkDirty = flags.linkDirty;
    g_deviceCheckCountdown = flags.deviceCheckCountdown;
    return linked;
}

// The trailing parentheses zero the 4096 bytes. The view owns the buffer and frees it in its
// destructor.
CSvWLanView::CSvWLanView() : m_interfaceBuffer(new char[4096]()) { LoadTrayTexts(); }

CSvWLanView::~CSvWLanView() {
    // Deleting a null pointer does nothing, so a view that never opened the window needs no check.
    delete m_pMainUIDlg;
    delete[] m_interfaceBuffer;
}

void CSvWLanView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    // Called directly with null arguments to do the first start, which is why OnDblclk tests
    // pResult before writing to it.
    OnDblclk(nullptr, nullptr);
    // Set last, so the first tick finds the adapter start already tried and the link texts have a
    // driver to ask.
    SetTimer(kPollTimerId, kPollPeriodMs);
}

void CSvWLanView::OnDblclk(NMHDR*, LRESULT* pResult) {
    if (pResult)
        *pResult = 0;
    auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame());
    g_adapterReady = CurrentShellDriver().StartFirstAdapter();
    g_adapterInTree = g_adapterReady.load();
    WriteLogNameValue("AdapterReady", g_adapterReady);
    // A further double click starts the adapter again but keeps the existing window, as the
    // pointer stays set even when Create fails.
    if (!m_pMainUIDlg) {
        m_pMainUIDlg = new CBrennicPageMainUIDlg(this);
        if (m_pMainUIDlg->Create(IDD_MAIN_UI, this))
            m_pMainUIDlg->ShowWindow(SW_SHOW);
    }
    // The frame's station view, configuration and command bar are brought up to date only with a
    // ready adapter.
    if (frame && g_adapterReady) {
        frame->UpdateStationView();
        frame->ApplyUiConfig();
        frame->UpdateCommandBar(true);
    }
}

void CSvWLanView::OnDraw(CDC* pDC) {
    RECT client{};
    GetClientRect(&client);
    pDC->FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    pDC->TextOut(4, 4, "My Computer");
    pDC->TextOut(16, 24, g_adapterReady ? "Wireless adapter" : "No adapter");
    if (g_adapterReady)
        pDC->TextOut(16, 44, g_linkStatusText);
}

int CSvWLanView::UpdateTree() { return g_adapterInTree; }
int CSvWLanView::DetectChip(const char*) { return 1; }
int CSvWLanView::LoadOrvMedia() { return 1; }
void CSvWLanView::ApplyStartupMode() {}
int CSvWLanView::ShowSkinMainDialog() { return 1; }
BOOL CSvWLanView::SelectStartedAdapter() { return g_adapterInTree; }
void CSvWLanView::SetCardSelected(BOOL) {}
void CSvWLanView::CloseAdapterSelected() {}
void CSvWLanView::OnRefresh() {}

void CSvWLanView::OnDestroy() {
    // The timer goes first so that no further poll is set off while the windows are being torn
    // down. The dialog's window is destroyed here; its object lives on until the view's
    // destructor.
    KillTimer(kPollTimerId);
    if (m_pMainUIDlg && m_pMainUIDlg->IsWindow())
        m_pMainUIDlg->DestroyWindow();
    CView::OnDestroy();
}
