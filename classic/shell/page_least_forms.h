// The page work the main window calls before the pages themselves exist: each is the least
// form that keeps the start-up road whole, replaced when its page comes.
#pragma once

class TMain_Form;

// The Status, Statistics and Link Info refreshes of the one-second timer.
void RefreshStatusLabels(TMain_Form& form);
void RefreshStatistics(TMain_Form& form);
void RefreshLinkInfo(TMain_Form& form);
// True when the adapter has a link (the media status).
bool ReadLinkState();
// The Adapter page's values from the driver, and the version panel.
void LoadAdapterSettings(TMain_Form& form);
void ShowVersionPanel(TMain_Form& form);
