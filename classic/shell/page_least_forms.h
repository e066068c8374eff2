// The page work the main window calls before the pages themselves exist: each is the least
// form that keeps the start-up road whole, replaced when its page comes.
#pragma once

class TMain_Form;

// The survey's start: the caller has put the "Searching...." row in; no worker runs yet.
void StartSiteSurvey(TMain_Form& form);
// The Status, Statistics and Link Info refreshes of the one-second timer.
void RefreshStatusLabels(TMain_Form& form);
void RefreshStatistics(TMain_Form& form);
void RefreshLinkInfo(TMain_Form& form);
// True when the adapter has a link (the media status).
bool ReadLinkState();
