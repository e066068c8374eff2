// What the profile wizard's pages share on the main window: the captions its rules compare
// with, and the emptying of the key and 802.1X entries before a new security choice.
#pragma once

#include "classic/core/profile_page_rules.h"

class TMain_Form;

// The hidden labels' captions (Label104, Label105, Label112, Label107).
ProfileCaptions ReadProfileCaptions(const TMain_Form& form);

// Empties the four key edits, the pass phrase and the 802.1X entries.
void EmptySecurityEntries(TMain_Form& form);
