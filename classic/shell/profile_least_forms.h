// The profile work of the start-up and the replug, in their least forms until the profile
// store and the connection engine take their place.
#pragma once

class TMain_Form;

// Fills the Profile page's list from the store.
void RefreshProfileList(TMain_Form& form);
// Links the stored default profile, or the fall-back "ANY" profile when none is stored.
void UILinkDefaultProfile(TMain_Form& form);
void LinkAnyProfile(TMain_Form& form);
