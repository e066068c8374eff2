// The page work the main window calls before the pages themselves exist: each is the least
// form that keeps the start-up road whole, replaced when its page comes.
#pragma once

class TMain_Form;

// The survey's start: the caller has put the "Searching...." row in; no worker runs yet.
void StartSiteSurvey(TMain_Form& form);
