/*
 * Lets the wizard pages work on the controls of the station view's network-properties page. A
 * caller first asks WizardNetworkProperty for that page, which can be null, and then hands it to
 * the reading and setting helpers together with a control id. StoreAndLinkWizardProfile ends the
 * path: it stores what the controls hold and connects by the profile's name. The remaining
 * functions bind the wizard pages' own texts and buttons.
 */
#include "current/skin/wizard_network_property.h"

#include "current/pages/network_property.h"
#include "current/pages/wlan_set_view.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/skin_window_helpers.h"
#include "current/skin/skin_wizard_navigation.h"
#include "platform/mfc/win_app.h"

#include "brennicimg/brennic_ids.h"

namespace {

HWND Control(CNetworkProperty& editor, int id) {
    return ::GetDlgItem(editor.m_hWnd, id);
}

// A list control of the page wrapped for the length of one call.
class PropertyCombo {
public:
    // The control stays the page's own, so the destructor must detach it again: a CWnd destroyed
    // while it still holds a handle destroys that window too.
    PropertyCombo(CNetworkProperty& editor, int id) { m_combo.Attach(Control(editor, id)); }
    ~PropertyCombo() { m_combo.Detach(); }
    CComboBox& operator*() { return m_combo; }

private:
    CComboBox m_combo;
};

} // namespace

CNetworkProperty* WizardNetworkProperty() {
    if (!g_pStationSetView)
        return nullptr;
    CNetworkProperty& editor = g_pStationSetView->m_networkProperty;
    // The view can exist before its page has a window, and IsWindow also turns down a stored
    // handle whose window is gone.
    return editor.m_hWnd && ::IsWindow(editor.m_hWnd) ? &editor : nullptr;
}

bool StoreAndLinkWizardProfile(void (*onStored)()) {
    CNetworkProperty* editor = WizardNetworkProperty();
    if (!editor)
        return false;
    // Read before the store, so the connection uses the name the field held at the start, whatever
    // StoreProfile does to the controls.
    const CString name(PropertyText(*editor, IDC_NP_PROFILE_NAME).c_str());
    if (!editor->StoreProfile())
        return false;
    if (onStored)
        onStored();
    CWLanProfilePage& profiles = g_pStationSetView->m_profilePage;
    profiles.ConnectProfileByName(name);
    profiles.FillSkinProfileList(FALSE);
    // Without the main dialog the tab is not switched, but the profile is stored and linked all
    // the same, so the result is still true.
    if (g_pMainUIDlg)
        g_pMainUIDlg->OnTabLinkInfo();
    return true;
}

std::string PropertyText(CNetworkProperty& editor, int id) {
    CString text;
    editor.GetDlgItemText(id, text);
    return text.GetString();
}

void SetPropertyText(CNetworkProperty& editor, int id, const std::string& text) {
    editor.SetDlgItemText(id, text.c_str());
}

std::string SelectedComboText(const CComboBox& combo) {
    const int selection = combo.GetCurSel();
    // GetCurSel gives CB_ERR (-1) when nothing is selected, which is no valid index for GetLBText.
    if (selection < 0)
        return std::string();
    CString text;
    combo.GetLBText(selection, text);
    return text.GetString();
}

std::string PropertySelectedText(CNetworkProperty& editor, int id) {
    PropertyCombo combo(editor, id);
    return SelectedComboText(*combo);
}

std::vector<std::string> PropertyEntries(CNetworkProperty& editor, int id) {
    PropertyCombo combo(editor, id);
    std::vector<std::string> entries;
    const int count = (*combo).GetCount();
    for (int i = 0; i < count; ++i) {
        CString text;
        (*combo).GetLBText(i, text);
        entries.emplace_back(text.GetString());
    }
    return entries;
}

// Gives the zero-based index, or -1 without a selection; passing -1 to SetPropertySelection clears
// the selection.
int PropertySelection(CNetworkProperty& editor, int id) {
    return static_cast<int>(::SendMessageA(Control(editor, id), CB_GETCURSEL, 0, 0));
}

void SetPropertySelection(CNetworkProperty& editor, int id, int index) {
    ::SendMessageA(Control(editor, id), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void SelectPropertyEntry(CNetworkProperty& editor, int id, const char* text) {
    PropertyCombo combo(editor, id);
    SelectComboEntryByText(*combo, text);
}

bool PropertyChecked(CNetworkProperty& editor, int id) {
    // The indeterminate state of a three-state box counts as not checked.
    return editor.IsDlgButtonChecked(id) == BST_CHECKED;
}

void SetPropertyChecked(CNetworkProperty& editor, int id, bool checked) {
    editor.CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED);
}

// statics must have at least count elements, because statics[i] is paired with texts[i].
void BindWizardTexts(CWnd& page, CTransparentStatic* statics, const WizardText* texts, int count) {
    for (int i = 0; i < count; ++i) {
        const SkinTextBinding binding = {texts[i].controlId, texts[i].style, kNoSkinSlot};
        BindSkinTexts(page, &statics[i], &binding, 1);
        // The text is set after the binding, which gives the static its window; one left without a
        // window is skipped.
        if (texts[i].key && statics[i].m_hWnd)
            statics[i].SetText(g_SkinLanguageTable.TextOfKey(texts[i].key).c_str());
    }
}

void WizardNavigationButtons::Bind(CWnd& page, int backId, int nextId, int exitId) {
    back.SubclassDlgItem(backId, &page);
    next.SubclassDlgItem(nextId, &page);
    exit.SubclassDlgItem(exitId, &page);
    SetWizardButtonPictures(back, next, exit);
}
