/*
 * Empty bodies satisfy the callers and leave the form untouched.
 */
#include "classic/shell/profile_least_forms.h"

void RefreshProfileList(TMain_Form&) {}

void UILinkDefaultProfile(TMain_Form&) {}

void LinkAnyProfile(TMain_Form&) {}
