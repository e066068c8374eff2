// What the profile wizard's pages share on the main window: the captions its rules compare
// with (ReadProfileCaptions), and the emptying of the key and 802.1X entries before a new
// security choice.
#pragma once

#include "classic/shell/profile_list.h"

class TMain_Form;

// Empties the four key edits, the pass phrase and the 802.1X entries.
void EmptySecurityEntries(TMain_Form& form);
