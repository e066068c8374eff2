// The once-a-second status and counter refreshes of the main window: the hidden Information
// sheet's tables and the Link Info page's channel, AP address, uptimes and packet totals.
#pragma once

class TMain_Form;

void RefreshStatusLabels(TMain_Form& form);
void RefreshStatistics(TMain_Form& form);
// Takes the driver's counters as the baseline: the totals read 0 from the next refresh on.
void ResetStatistics();
