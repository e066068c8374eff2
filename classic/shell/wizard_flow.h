// What the profile wizard's pages share on the main window: the captions its rules compare
// with (ReadProfileCaptions), the page change through a navigation button, the drop of a
// temporary profile, and the emptying of the key and 802.1X entries.
#pragma once

#include "classic/shell/profile_list.h"

class TMain_Form;
namespace sv::vcl {
class TComponent;
}

// Shows `page` as the page switcher does for a click on `button`: the button's Tag becomes the
// page first, and keeps it.
void ShowPageThrough(TMain_Form& form, sv::vcl::TComponent* button, int page);

// Drops the record a save from the Site Survey page appended (the table's last) and rebuilds
// the list: the link stays up, the profile is not kept.
void DropAppendedProfile(TMain_Form& form);

// Fills the confirmation page: network type, channel and security as given, the SSID typed.
void ShowConfirmTexts(TMain_Form& form, const ConfirmTexts& texts);

// Every text of the wizard state empty and its numbers 0, as a new profile starts and a new
// process has them; the name an earlier Edit loaded is forgotten, so a new profile replaces no
// stored one.
void ResetWizardState();

// Empties the four key edits, the pass phrase and the 802.1X entries.
void EmptySecurityEntries(TMain_Form& form);
