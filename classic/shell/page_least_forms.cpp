#include "classic/shell/page_least_forms.h"

#include "classic/shell/configure_selected_network.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

void ConfigureSelectedNetwork(TMain_Form&) {}

void RefreshStatusLabels(TMain_Form&) {}

void RefreshStatistics(TMain_Form&) {}

void RefreshLinkInfo(TMain_Form&) {}

bool ReadLinkState() {
    return SV_GetStatusMediaStatus() != 0;
}

void LoadAdapterSettings(TMain_Form&) {}

void ShowVersionPanel(TMain_Form&) {}
