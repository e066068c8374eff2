// What the skinned wizard pages share: the station view's network-properties page they read and
// write (they keep no profile data of their own, and send it no commands: they set its controls
// and call its handlers), and their Back, Next and Exit pictures.
#pragma once

#include "current/skin/float_button.h"
#include "current/skin/skin_page_setup.h"
#include "current/skin/skin_page_styles.h"
#include "platform/mfc/combo_box.h"

#include <string>
#include <vector>

class CNetworkProperty;

// The network-properties page while the station view and the page's window exist, else null.
CNetworkProperty* WizardNetworkProperty();

// Stores the page's profile (its OK with a result) and, once stored, runs onStored (if any),
// links the profile by the name in the page's profile-name field, refreshes the skinned profile
// list and shows the Link Info tab. A refused store links nothing, not even an older profile of
// that name, and the caller's page stays; false then.
bool StoreAndLinkWizardProfile(void (*onStored)());

// Reading and setting the page's controls by id, without notifications.
std::string PropertyText(CNetworkProperty& editor, int id);
void SetPropertyText(CNetworkProperty& editor, int id, const std::string& text);
// The text of a list's selected entry; empty without a selection.
std::string PropertySelectedText(CNetworkProperty& editor, int id);
// The texts of a list's entries, in order.
std::vector<std::string> PropertyEntries(CNetworkProperty& editor, int id);
int PropertySelection(CNetworkProperty& editor, int id);
void SetPropertySelection(CNetworkProperty& editor, int id, int index);
// Selects the entry of that exact text (the selection stays without one).
void SelectPropertyEntry(CNetworkProperty& editor, int id, const char* text);
bool PropertyChecked(CNetworkProperty& editor, int id);
void SetPropertyChecked(CNetworkProperty& editor, int id, bool checked);

// The text of a list control's selected entry; empty without a selection.
std::string SelectedComboText(const CComboBox& combo);

// The Back, Next and Exit buttons most wizard pages have, bound with their pictures.
struct WizardNavigationButtons {
    CFloatButton back;
    CFloatButton next;
    CFloatButton exit;
    void Bind(CWnd& page, int backId, int nextId, int exitId);
};

// One text static of a wizard page, its style and the language key of its text (nullptr: the
// page sets it); bound, styled and filled like BindSkinTexts.
struct WizardText {
    int controlId;
    const SkinTextStyle* style;
    const char* key;
};
void BindWizardTexts(CWnd& page, CTransparentStatic* statics, const WizardText* texts, int count);
