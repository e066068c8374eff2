// The easy setup wizard's survey: its network step starts EzSetupSiteSurveyThread, which fills
// the step's list with the networks of the step's kind. The step's buttons stay disabled while
// it runs; the worker enables them again at its end.
#pragma once

#include <windows.h>

#include "current/pages/site_survey_run.h"
#include "current/pages/site_survey_table.h"
#include "platform/mfc/image_list.h"

// The network step as its survey worker sees it. The step owns it and keeps it alive until the
// worker has ended.
struct EzSetupSurveyStep {
    HWND window = nullptr; // the step, whose buttons the worker enables
    HWND list = nullptr;
    int mode = -1; // -1 all networks, 0 infrastructure, 1 ad hoc
    bool apModeEnabled = false;
    SurveyTexts texts;
    CImageList images;
    // The kept entries, packed to the front in list order: row i is entry i.
    SurveyTable entries;
};

// The worker: one survey into step->entries, filtered by the step's mode, listed in the four
// columns (SSID, security, channel, signal) with the joined network marked. Returns 0.
UINT EzSetupSiteSurveyThread(LPVOID step);
