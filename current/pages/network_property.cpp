/*
 * Runs the profile editor's form, shown either as a tab or as a modal dialog over a caller's
 * record. The rules sit in NetworkPropertyModel: the control handlers go through Run, which reads
 * the controls into the model's view, applies one rule and writes the view back. The functions at
 * the end wrap the driver, the program's globals and String.ini. Until OnInitDialog has built the
 * model with its real texts and switches, the controls take no part. A completed OK either fills
 * the caller's record or hands it to the station view's profile page.
 */
#include "current/pages/network_property.h"

#include "common/profile_lookup.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/pages/wlan_set_view.h"
#include "platform/mfc/win_app.h"
#include "platform/win/message_box.h"
#include "platform/win/window_text.h"
#include "svllib/svllib.h"

#include <cstring>
#include <string>

IMPLEMENT_DYNCREATE(CNetworkProperty, CPropertyViewPage)

BEGIN_MESSAGE_MAP(CNetworkProperty, CPropertyViewPage)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_NP_AD_HOC, OnAdHoc)
ON_CBN_SELCHANGE(IDC_NP_AUTHENTICATION, OnAuthenticationSelChange)
ON_CBN_SELCHANGE(IDC_NP_ENCRYPTION, OnEncryptionSelChange)
ON_CBN_SELCHANGE(IDC_NP_KEY_INDEX, OnKeyIndexSelChange)
ON_BN_CLICKED(IDC_NP_ASCII, OnAsciiKey)
ON_BN_CLICKED(IDC_NP_PASSPHRASE_KEY, OnPassphraseKey)
ON_EN_CHANGE(IDC_NP_KEY_ENTRY, OnKeyChange)
ON_CBN_SELCHANGE(IDC_NP_KEY_LENGTH, OnKeyLengthSelChange)
ON_EN_SETFOCUS(IDC_NP_WPA_KEY, OnPassphraseSetFocus)
ON_CBN_SELCHANGE(IDC_NP_EAP_TYPE, OnEapTypeSelChange)
ON_CBN_SELCHANGE(IDC_NP_TUNNEL, OnTunnelSelChange)
ON_CBN_SELCHANGE(IDC_NP_CERTIFICATE, OnCertificateSelChange)
ON_BN_CLICKED(IDC_NP_USE_CERTIFICATE, OnUseCertificate)
ON_BN_CLICKED(IDC_NP_ASTERISK, OnAsteriskKey)
ON_BN_CLICKED(IDC_NP_AUTO_CHANNEL, OnAutoChannel)
END_MESSAGE_MAP()

namespace {

constexpr char kSection[] = "NetworkProperty";
constexpr int kNameLimit = 49;
constexpr int kSsidLimit = 32;
constexpr int kPassphraseLimit = 64;
constexpr char kMaskChar = '*';

// Null until SetCertificateListFunction is called; CertificateNames gives an empty list while it
// is. One function serves every editor.
CNetworkProperty::CertificateListFunction s_certificateList = nullptr;

// The labelled controls and their captions in String.ini [NetworkProperty].
struct Caption {
    int id;
    const char* key;
    const char* fallback;
};
const Caption kCaptions[] = {
    {IDC_NP_PROFILE_NAME_LABEL, "ProfileName", "Profile Name:"},
    {IDC_NP_NETWORK_NAME_LABEL, "NetworkName", "Network Name(SSID):"},
    {IDC_NP_AD_HOC, "AD_HOC",
     "This is a computer-to-computer(ad hoc) network; wireless access points are not used."},
    {IDC_NP_CHANNEL_LABEL, "Channel", "Channel:"},
    {IDC_NP_AUTO_CHANNEL, "AUTO_Channel", "AUTO Channel"},
    {IDC_NP_SECURITY_GROUP, "Wireless_network_security", "Wireless network security"},
    {IDC_NP_KEY_TEXT, "TEXT_Key", "This network requires a key for the following:"},
    {IDC_NP_AUTHENTICATION_LABEL, "Network_Authentication", "Network Authentication:"},
    {IDC_NP_ENCRYPTION_LABEL, "Data_encryption", "Data encryption:"},
    {IDC_NP_ASCII, "ASCII", "ASCII"},
    {IDC_NP_PASSPHRASE_KEY, "PASSPHRASE", "PASSPHRASE"},
    {IDC_NP_KEY_LENGTH_LABEL, "KEYLENGTH", "Key Length:"},
    {IDC_NP_KEY_INDEX_LABEL, "Key_index", "Key index (advanced):"},
    {IDC_NP_ASTERISK, "ASTERISKED", "Asterisked Network Key"},
    {IDC_NP_KEY_LABEL, "Network_key", "Network key:"},
    {IDC_NP_CONFIRM_LABEL, "Confirm_network_key", "Confirm network key:"},
    {IDC_NP_DOT1X_GROUP, "8021x", "802.1x configure"},
    {IDC_NP_EAP_TYPE_LABEL, "EAP_TYPE", "EAP TYPE :"},
    {IDC_NP_TUNNEL_LABEL, "TUNNEL", "Tunnel :"},
    {IDC_NP_USER_NAME_LABEL, "UserName", "Username :"},
    {IDC_NP_IDENTITY_LABEL, "Identity", "Identity :"},
    {IDC_NP_PASSWORD_LABEL, "Password", "Password :"},
    {IDC_NP_CERTIFICATE_LABEL, "Certificate", "Certificate :"},
};

// Edits and the view's text each shows.
struct TextField {
    int id;
    // A pointer to member, so that ReadControls and WriteControls can walk one table in both
    // directions. A text edit without a row here is neither read nor written by them.
    std::string EditorView::*text;
};
const TextField kTextFields[] = {
    {IDC_NP_PROFILE_NAME, &EditorView::profileName},
    {IDC_NP_SSID, &EditorView::ssid},
    {IDC_NP_KEY_ENTRY, &EditorView::keyEntry},
    {IDC_NP_KEY, &EditorView::key},
    {IDC_NP_KEY_CONFIRM, &EditorView::keyConfirm},
    {IDC_NP_WPA_KEY, &EditorView::passphrase},
    {IDC_NP_WPA_KEY_CONFIRM, &EditorView::passphraseConfirm},
    {IDC_NP_IDENTITY, &EditorView::identity},
    {IDC_NP_PASSWORD, &EditorView::password},
    {IDC_NP_USER_NAME, &EditorView::userName},
};

// The same pairing for the check boxes: the checked state goes both ways through one row.
struct CheckField {
    int id;
    bool EditorView::*checked;
};
const CheckField kCheckFields[] = {
    {IDC_NP_AD_HOC, &EditorView::adHoc},      {IDC_NP_AUTO_CHANNEL, &EditorView::autoChannel},
    {IDC_NP_ASCII, &EditorView::asciiKey},    {IDC_NP_PASSPHRASE_KEY, &EditorView::passphraseKey},
    {IDC_NP_ASTERISK, &EditorView::asterisk}, {IDC_NP_USE_CERTIFICATE, &EditorView::useCertificate},
};

// The same pairing for the combo boxes; a ChoiceList carries the items as well as the selection.
struct ListField {
    int id;
    ChoiceList EditorView::*list;
};
const ListField kListFields[] = {
    {IDC_NP_CHANNEL, &EditorView::channel},       {IDC_NP_AUTHENTICATION, &EditorView::authentication},
    {IDC_NP_ENCRYPTION, &EditorView::encryption}, {IDC_NP_KEY_INDEX, &EditorView::keyIndex},
    {IDC_NP_KEY_LENGTH, &EditorView::keyLength},  {IDC_NP_EAP_TYPE, &EditorView::eapType},
    {IDC_NP_TUNNEL, &EditorView::tunnel},         {IDC_NP_CERTIFICATE, &EditorView::certificate},
};

// The edits that the asterisk box masks. The key entry edit and the 802.1x password are not among
// them.
const int kMaskedEdits[] = {IDC_NP_KEY, IDC_NP_KEY_CONFIRM, IDC_NP_WPA_KEY, IDC_NP_WPA_KEY_CONFIRM};

// Returns the fallback when the file, section or key is missing. The buffer is fixed, so a value
// is cut at kIniResultSize - 1 characters; the returned length leaves out the terminator, and
// resize drops the unused rest.
std::string ReadIni(const std::string& file, const char* section, const char* key, const char* fallback) {
    std::string value(kIniResultSize, '\0');
    DWORD length =
        GetPrivateProfileStringA(section, key, fallback, value.data(), kIniResultSize, file.c_str());
    value.resize(length);
    return value;
}

std::string StringResource(UINT id) {
    return sv::win::LoadStringResource(AfxGetResourceHandle(), id);
}

std::vector<std::string> ListItems(HWND combo) {
    std::vector<std::string> items;
    int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        int length = static_cast<int>(SendMessageA(combo, CB_GETLBTEXTLEN, i, 0));
        // CB_GETLBTEXTLEN gives -1 on failure, which is taken as length 0. The extra character is
        // for the terminator that CB_GETLBTEXT writes.
        std::vector<char> buffer(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
        SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(buffer.data()));
        items.emplace_back(buffer.data());
    }
    return items;
}

} // namespace

void CNetworkProperty::SetCertificateListFunction(CertificateListFunction function) {
    s_certificateList = function;
}

// Starts with a model without texts or switches, so m_model is usable before the window exists.
// OnInitDialog replaces it, and whatever was loaded into this first model goes with it.
CNetworkProperty::CNetworkProperty()
    : CPropertyViewPage(IDD_NETWORK_PROPERTY),
      m_model(std::make_unique<NetworkPropertyModel>(Environment(), SecurityTexts{}, EditorSwitches{})) {}

// The form for DoModal. The record stays the caller's and is kept by pointer, so it must live
// until DoModal returns; StoreProfile writes to it once the model accepts the input.
CNetworkProperty::CNetworkProperty(ProfileRecord* record, BOOL apProfile, BOOL nameEditable,
                                   BOOL ssidEditable, CWnd* parent)
    : CNetworkProperty() {
    m_pParentWnd = parent;
    m_callerRecord = record;
    m_callerApProfile = apProfile != FALSE;
    m_callerNameEditable = nameEditable != FALSE;
    m_callerSsidEditable = ssidEditable != FALSE;
}

CNetworkProperty::~CNetworkProperty() {
    // Otherwise CancelOpenPropertyEditor would go through a pointer to a destroyed editor.
    if (g_propertyEditor == this)
        g_propertyEditor = nullptr;
}

// ---- Windows ----

LRESULT CNetworkProperty::ItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendDlgItemMessageA(m_hWnd, id, message, wParam, lParam);
}

int CNetworkProperty::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The modal form keeps its caption bar; the tab has none.
    if (IsModal())
        return CPropertyPage::OnCreate(lpCreateStruct);
    return CPropertyViewPage::OnCreate(lpCreateStruct);
}

// Returns -1 when there is no caller's record or the template cannot be loaded, otherwise the
// dialog's own result.
INT_PTR CNetworkProperty::DoModal() {
    if (!m_callerRecord)
        return -1;
    // The template is a child page's: the modal form shows it as a popup with a caption.
    HINSTANCE instance = AfxGetResourceHandle();
    HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(IDD_NETWORK_PROPERTY), RT_DIALOG);
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    DWORD size = found ? SizeofResource(instance, found) : 0;
    if (!bytes || size < sizeof(DLGTEMPLATE))
        return -1;
    // Resource memory is not for writing, so the style is changed in a copy. The copy has to last
    // as long as the modal loop, which it does as a local of this function.
    std::vector<uint8_t> copy(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size);
    // An extended template has the signature 0xFFFF as its second word. Its style follows version,
    // signature, help id and extended style, 2 + 2 + 4 + 4 = 12 bytes in; a plain template begins
    // with the style.
    bool extended = reinterpret_cast<const WORD*>(copy.data())[1] == 0xFFFF;
    DWORD* style = reinterpret_cast<DWORD*>(copy.data() + (extended ? 12 : 0));
    *style = (*style & ~(WS_CHILD | DS_CONTROL)) | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATE>(copy.data()), m_pParentWnd);

    // Remembered so that an editor opened on top of another gives the place back when it closes.
    CNetworkProperty* previous = g_propertyEditor;
    g_propertyEditor = this;
    // Set around the whole modal loop. CDialog::DoModal returns after either button, so the mark
    // is taken back on both ways out.
    SetProfileEditorInUse(true);
    INT_PTR result = CDialog::DoModal();
    SetProfileEditorInUse(false);
    g_propertyEditor = previous == this ? nullptr : previous;
    // The pointer leads into the local copy, which is gone after the return.
    m_lpDialogTemplate = nullptr;
    return result;
}

// Prepares the form in a fixed order: limits and captions, then texts and switches, then the model
// built from them, then the first Run. The modal form goes on to load the caller's record, while
// the tab starts with the model's initial view.
BOOL CNetworkProperty::OnInitDialog() {
    CPropertyViewPage::OnInitDialog();
    ItemMessage(IDC_NP_PROFILE_NAME, EM_LIMITTEXT, kNameLimit);
    ItemMessage(IDC_NP_SSID, EM_LIMITTEXT, kSsidLimit);
    ItemMessage(IDC_NP_WPA_KEY, EM_LIMITTEXT, kPassphraseLimit);
    ItemMessage(IDC_NP_WPA_KEY_CONFIRM, EM_LIMITTEXT, kPassphraseLimit);
    SetCaptions();

    SecurityTexts texts;
    // Each text goes into a global as well as into the model, so both hold the same wording.
    texts.openSystem = g_openSystemText = ReadIni(g_stringIniPath, "WLanStatusPage", "Open", "Open System");
    texts.sharedKey = g_sharedKeyText = ReadIni(g_stringIniPath, "WLanStatusPage", "Shared", "Shared Key");
    texts.disabled = g_disabledText = ReadIni(g_stringIniPath, "WLanStatusPage", "Disabled", "Disabled");

    // A missing switch takes the program's default text ("1").
    const char* section = g_uiConfigSection.c_str();
    std::string wpa2 =
        ReadIni(g_settingsIniPath, section, "WPA2_ENABLE", StringResource(IDS_WPA2_ENABLE_DEFAULT).c_str());
    std::string apWpa2 = ReadIni(g_settingsIniPath, section, "AP_WPA2_ENABLE", "");
    std::string apWpaPsk = ReadIni(g_settingsIniPath, section, "AP_Mode_WPA_PSK_ENABLE",
                                   StringResource(IDS_AP_WPA_PSK_ENABLE_DEFAULT).c_str());
    EditorSwitches switches;
    switches.wpa2Disabled = wpa2 == "0";
    // A missing AP_WPA2_ENABLE counts as off, because it is read with an empty fallback. The other
    // two switches fall back to a string resource and are off just at "0".
    switches.apWpa2Disabled = apWpa2.empty() || apWpa2 == "0";
    switches.apWpaPskDisabled = apWpaPsk == "0";

    unsigned char channels[kSvMaxChannels] = {};
    int count = SV_GetChannelList(channels);
    // The count is held to 0..kSvMaxChannels, because it forms the end pointer of the range copied
    // from the array below.
    count = count < 0 ? 0 : count > kSvMaxChannels ? kSvMaxChannels : count;
    m_model = std::make_unique<NetworkPropertyModel>(Environment(), texts, switches);
    m_model->m_pageReady = true;
    g_propertyPageReady = 1;

    // From here on the characters typed into the two key edits pass through CHexEdit::OnChar,
    // which filters them and drops the mask.
    m_keyEdit.SubclassDlgItem(IDC_NP_KEY, this);
    m_keyConfirmEdit.SubclassDlgItem(IDC_NP_KEY_CONFIRM, this);
    // Must come before the first Run: ReadControls and WriteControls return at once while it is
    // false, and the initial view would not reach the window.
    m_initialized = true;
    Run([&] { m_model->Initialize(std::vector<uint8_t>(channels, channels + count)); });
    if (IsModal())
        LoadProfile(m_callerRecord, m_callerApProfile, m_callerNameEditable, m_callerSsidEditable);
    else
        ApplyMask();
    return TRUE;
}

void CNetworkProperty::SetCaptions() {
    SetWindowText(
        ReadIni(g_stringIniPath, "EzsetupApASet", "StepName", "Wireless Network Properties").c_str());
    SetDlgItemText(IDOK, ReadIni(g_stringIniPath, "BUTTON", "IDOK", "&OK").c_str());
    SetDlgItemText(IDCANCEL, ReadIni(g_stringIniPath, "BUTTON", "IDCANCEL", "&Cacnel").c_str());
    // Every caption has an English fallback in its row, so a missing entry in the language file
    // still gives a labelled control.
    for (const Caption& caption : kCaptions)
        SetDlgItemText(caption.id, ReadIni(g_stringIniPath, kSection, caption.key, caption.fallback).c_str());
}

BOOL CNetworkProperty::OnSetActive() {
    // Kept so that OnDestroy can tell whether this page still holds the in-use mark.
    m_tabActive = true;
    SetProfileEditorInUse(true);
    return CPropertyViewPage::OnSetActive();
}

BOOL CNetworkProperty::OnKillActive() {
    m_tabActive = false;
    SetProfileEditorInUse(false);
    return CPropertyViewPage::OnKillActive();
}

// A tab taken away while it is the active one no longer holds the watchdog off.
void CNetworkProperty::OnDestroy() {
    if (m_tabActive) {
        m_tabActive = false;
        SetProfileEditorInUse(false);
    }
    // Closes the way to the controls again: a Run during or after the destruction works on the
    // model alone.
    m_initialized = false;
    CPropertyViewPage::OnDestroy();
}

// ---- Between the controls and the rules ----

template <typename Rule> void CNetworkProperty::Run(Rule rule) {
    // Changing a control can send a notification straight back into a handler. Without this guard
    // the nested Run would read a half-written form into the model and spoil the values not yet
    // shown.
    if (m_writing)
        return; // a notification of our own write
    // The order matters: the rule must see what the user has just entered, and its changes must be
    // shown before the next notification reads the controls again.
    ReadControls();
    rule();
    WriteControls();
}

void CNetworkProperty::ReadControls() {
    // Without a ready window the view keeps its values, so a rule can also run on the model alone.
    if (!m_hWnd || !m_initialized)
        return;
    EditorView& v = m_model->View();
    for (const TextField& field : kTextFields)
        v.*field.text = sv::win::GetItemTextString(m_hWnd, field.id);
    for (const CheckField& field : kCheckFields)
        v.*field.checked = IsDlgButtonChecked(field.id) == BST_CHECKED;
    for (const ListField& field : kListFields) {
        ChoiceList& list = v.*field.list;
        // The items are read back along with the selection, so the view's list matches what is on
        // screen. CB_GETCURSEL gives -1 when nothing is selected.
        list.items = ListItems(::GetDlgItem(m_hWnd, field.id));
        list.Select(static_cast<int>(ItemMessage(field.id, CB_GETCURSEL)));
    }
    // CHexEdit clears this flag itself when the first key empties a masked field; the model learns
    // of it here.
    v.hexClearOnType = m_keyEdit.m_clearOnType != 0;
}

void CNetworkProperty::WriteControls() {
    // Taken over before the window test, so the result is up to date even when there are no
    // controls to write.
    m_keyCheckPassed = m_model->KeyCheckPassed();
    if (!m_hWnd || !m_initialized)
        return;
    // Held until the last control is written, the focus change included.
    m_writing = true;
    const EditorView& v = m_model->View();
    for (const ListField& field : kListFields) {
        const ChoiceList& list = v.*field.list;
        HWND combo = ::GetDlgItem(m_hWnd, field.id);
        // Refilled only when the items differ, which spares an unchanged list the emptying and
        // redrawing. The selection is set in either case, since a rule may change it alone; -1
        // clears it.
        if (ListItems(combo) != list.items) {
            ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
            for (const std::string& item : list.items)
                ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
        ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(list.selection), 0);
    }
    for (const CheckField& field : kCheckFields)
        CheckDlgButton(field.id, v.*field.checked ? BST_CHECKED : BST_UNCHECKED);
    // This limits typing and not text set by the program, so the view's text below is shown in
    // full even if it is longer.
    ItemMessage(IDC_NP_KEY_ENTRY, EM_LIMITTEXT, static_cast<WPARAM>(v.keyEntryLimit));
    for (const TextField& field : kTextFields) {
        const std::string& text = v.*field.text;
        // An equal text is left alone, because setting it would send the caret to the start.
        // OnKeyChange passes here on each change of the key entry, so the user could not type on
        // normally.
        if (sv::win::GetItemTextString(m_hWnd, field.id) != text)
            SetDlgItemText(field.id, text.c_str());
    }
    // Controls without an entry in the view's map keep their state, and an id that the dialog does
    // not have is skipped.
    for (const auto& [id, state] : v.controls) {
        HWND control = ::GetDlgItem(m_hWnd, id);
        if (!control)
            continue;
        if ((::IsWindowEnabled(control) != FALSE) != state.enabled)
            ::EnableWindow(control, state.enabled);
        // The style bit is the control's own state. IsWindowVisible would also ask the parents and
        // report every control as hidden while the page itself is not shown.
        bool shown = (::GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0;
        if (shown != state.shown)
            ::ShowWindow(control, state.shown ? SW_SHOW : SW_HIDE);
    }
    // Both key edits get the same flag, so a masked stored key is emptied by the first accepted
    // character in whichever field it is typed.
    m_keyEdit.m_clearOnType = m_keyConfirmEdit.m_clearOnType = v.hexClearOnType ? 1 : 0;
    // Zero means that the focus stays where it is. The move happens while m_writing is still set,
    // so the focus notification of the passphrase edit does not start another rule.
    if (v.focus)
        GotoDlgCtrl(GetDlgItem(v.focus));
    m_writing = false;
}

// The key edits show '*' while the asterisk box is checked.
void CNetworkProperty::ApplyMask() {
    if (!m_hWnd || !m_initialized)
        return;
    // A password character of 0 makes the edit show plain text.
    char mask = m_model->View().asterisk ? kMaskChar : 0;
    for (int id : kMaskedEdits) {
        // The edit does not redraw itself on this message, so it is invalidated right after.
        ItemMessage(id, EM_SETPASSWORDCHAR, static_cast<unsigned char>(mask));
        ::InvalidateRect(::GetDlgItem(m_hWnd, id), nullptr, TRUE);
    }
}

// ---- Set-up and records ----

void CNetworkProperty::ResetToNewProfile() {
    // The mask follows in a separate step, since WriteControls does not set it and the rule may
    // have changed the asterisk box.
    Run([&] { m_model->ResetToNewProfile(); });
    ApplyMask();
}

void CNetworkProperty::LoadProfile(const ProfileRecord* record, BOOL apProfile, BOOL nameEditable,
                                   BOOL ssidEditable) {
    // A null record leaves both the model and the form as they are.
    if (!record)
        return;
    Run([&] {
        m_model->LoadProfile(record, apProfile != FALSE, nameEditable != FALSE, ssidEditable != FALSE);
    });
    ApplyMask();
}

void CNetworkProperty::OnKeyIndexSelChange() {
    Run([&] { m_model->OnKeyIndexSelChange(); });
}

void CNetworkProperty::OnOK() {
    StoreProfile();
}

// Returns false with the form still open when the model refuses the input; the caller's record is
// then untouched. The modal form copies the record and closes, while the tab returns what HandOver
// reports.
bool CNetworkProperty::StoreProfile() {
    bool complete = false;
    Run([&] { complete = m_model->OnOK(); });
    if (!complete)
        return false;
    if (IsModal()) {
        *m_callerRecord = m_model->Record();
        EndDialog(IDOK);
        return true;
    }
    return HandOver();
}

// The embedded page hands the record to the station view's profile page, which replaces a
// record of the same name and stores the table. Without a station view the record stays here.
// True when the table holds the record's name afterwards (a full table refuses a new name).
bool CNetworkProperty::HandOver() {
    // Read once into a local, so the test and the use below see the same view.
    CWLanSetView* stationView = g_pStationSetView;
    if (!stationView)
        return false;
    CWLanProfilePage& profilePage = stationView->m_profilePage;
    profilePage.m_pendingRecord = m_model->Record();
    const std::string name = profilePage.m_pendingRecord.ProfileName; // the record is wiped once added
    // The old record goes first, so that the add below works as a replacement and not as a second
    // record of that name.
    profilePage.RemoveProfileByName(CString(name.c_str()));
    profilePage.AddPendingProfile();
    // Success is judged by looking the name up in the table, as the add itself reports nothing
    // here.
    return FindProfileByName(profilePage.Records(), profilePage.Count(), name.c_str()) >= 0;
}

// The modal form ends as a cancelled dialog; the tab stays as it is.
void CNetworkProperty::OnCancel() {
    // Taken back for the tab as well, even though its page stays open.
    SetProfileEditorInUse(false);
    if (IsModal())
        EndDialog(IDCANCEL);
}

// Lets other code close an open editor as if Cancel had been pressed. Nothing happens when no
// editor is registered or its window no longer exists.
void CancelOpenPropertyEditor() {
    CNetworkProperty* editor = g_propertyEditor;
    if (editor && editor->m_hWnd && ::IsWindow(editor->m_hWnd))
        editor->OnCancel();
}

// ---- Handlers ----

void CNetworkProperty::OnAdHoc() {
    // This handler and the ones after it hold no rules of their own: each names the model's rule
    // and leaves the exchange with the controls to Run. A new handler that changed the view
    // without Run would not show its change.
    Run([&] { m_model->OnAdHoc(); });
}
void CNetworkProperty::OnAuthenticationSelChange() {
    Run([&] { m_model->OnAuthenticationSelChange(); });
}
void CNetworkProperty::OnEncryptionSelChange() {
    Run([&] { m_model->OnEncryptionSelChange(); });
}
void CNetworkProperty::OnEapTypeSelChange() {
    Run([&] { m_model->OnEapTypeSelChange(); });
}
void CNetworkProperty::OnTunnelSelChange() {
    Run([&] { m_model->OnTunnelSelChange(); });
}
void CNetworkProperty::OnCertificateSelChange() {
    Run([&] { m_model->OnCertificateSelChange(); });
}
void CNetworkProperty::OnUseCertificate() {
    Run([&] { m_model->OnUseCertificate(); });
}
void CNetworkProperty::FillCertificateList() {
    Run([&] { m_model->FillCertificateList(); });
}
void CNetworkProperty::OnAsciiKey() {
    Run([&] { m_model->OnAsciiKey(); });
}
void CNetworkProperty::OnPassphraseKey() {
    Run([&] { m_model->OnPassphraseKey(); });
}
void CNetworkProperty::OnKeyChange() {
    Run([&] { m_model->OnKeyChange(); });
}
void CNetworkProperty::OnKeyLengthSelChange() {
    Run([&] { m_model->OnKeyLengthSelChange(); });
}
void CNetworkProperty::OnAsteriskKey() {
    Run([&] { m_model->OnAsteriskKey(); });
    // The box's new state is in the view once Run is over; the mask is then put on or taken off
    // the four key edits.
    ApplyMask();
}
void CNetworkProperty::OnAutoChannel() {
    Run([&] { m_model->OnAutoChannel(); });
}
void CNetworkProperty::OnPassphraseSetFocus() {
    Run([&] { m_model->OnPassphraseSetFocus(); });
}

// ---- The outside world ----

bool CNetworkProperty::ApMode() {
    return SV_AP_GetIsAPMode() != 0;
}
int CNetworkProperty::ChipCode() {
    return g_chipCode;
}
int CNetworkProperty::OsCode() {
    return g_osCode;
}
int CNetworkProperty::CurrentChannel() {
    int plan = 0;
    // Stays 0 if the driver call fills nothing in. The plan is fetched because the call takes
    // both, but it is not used.
    int channel = 0;
    SV_GetStatusChannelInfo(&plan, &channel);
    return channel;
}
bool CNetworkProperty::AutoChannel() {
    return SV_GetAUTOChannel() != 0;
}
bool CNetworkProperty::AsteriskOffered() {
    // Both conditions count: the option has to be enabled, and the editor must not have been told
    // to hide it.
    return g_enableAsterisked && !g_editorHideAsterisk;
}
void CNetworkProperty::Passphrase64(const std::string& passphrase, uint8_t keys[4][16]) {
    SV_Passphrase64(passphrase.c_str(), keys);
}
void CNetworkProperty::Passphrase128(const std::string& passphrase, uint8_t key[13]) {
    SV_Passphrase128(passphrase.c_str(), key);
}

std::vector<std::string> CNetworkProperty::CertificateNames() {
    std::vector<std::string> names;
    if (!s_certificateList)
        return names;
    // One block of kMaxCertificates slots of fixed size. The list function gets no size, so it has
    // to keep to this layout: the name with index i starts at i * kCertificateSlotSize.
    std::vector<char> slots(kMaxCertificates * kCertificateSlotSize, '\0');
    int count = s_certificateList(slots.data());
    // A negative count gives an empty list, and a larger one is cut to the slots that exist.
    count = count < 0 ? 0 : count > kMaxCertificates ? kMaxCertificates : count;
    for (int i = 0; i < count; ++i) {
        const char* slot = slots.data() + i * kCertificateSlotSize;
        // strnlen stops at the slot's end, so a name that fills its slot without a terminator does
        // not run on into the next one.
        names.emplace_back(slot, strnlen(slot, kCertificateSlotSize));
    }
    return names;
}

std::string CNetworkProperty::Text(const char* section, const char* key, const char* fallback) {
    return ReadIni(g_stringIniPath, section, key, fallback);
}

void CNetworkProperty::ShowBox(const EditorBox& box) {
    // Closes windows that already carry this title, so that repeated errors do not pile up.
    if (box.closeSameTitle)
        sv::win::CloseWindowsTitled(box.title.c_str());
    CWnd* mainWindow = AfxGetMainWnd();
    // The box belongs to this dialog if the model asks for it, else to the main window, and has no
    // owner when there is no main window.
    HWND owner = box.ownedByDialog ? m_hWnd : mainWindow ? mainWindow->m_hWnd : nullptr;
    sv::win::ShowMessageBox(owner, box.text.c_str(), box.title.c_str(), MB_ICONERROR);
}
