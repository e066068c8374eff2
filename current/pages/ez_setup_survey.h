// The easy setup wizard's survey: its network step starts EzSetupSiteSurveyThread, which fills
// the step's list with the networks of the step's kind. The step's buttons stay disabled while
// it runs; the worker enables them again at its end.
#pragma once

#include <windows.h>

#include "current/pages/site_survey_run.h"
#include "current/pages/site_survey_table.h"
#include "platform/mfc/image_list.h"

#include <atomic>
#include <cstdint>

// The network step as its survey worker sees it. The step and its worker share it
// (std::shared_ptr): whichever is done last frees it, so a worker that outlives its step writes
// only what it still holds.
struct EzSetupSurveyStep {
    HWND window = nullptr; // the step, whose buttons the worker enables
    HWND list = nullptr;
    int mode = -1; // -1 all networks, 0 infrastructure, 1 ad hoc
    bool apModeEnabled = false;
    SurveyTexts texts;
    CImageList images;
    // The kept entries, packed to the front in list order: row i is entry i.
    SurveyTable entries;
    // Set while a worker runs; the step's starter clears it once the worker is done.
    std::atomic<uint8_t> running{0};
    // Set as the step ends: a worker still running then writes no window, and its result is
    // dropped.
    std::atomic<bool> dropped{false};
};

// The worker: one survey into step->entries, filtered by the step's mode, listed in the four
// columns (SSID, security, channel, signal) with the joined network marked. A step dropped
// meanwhile gets nothing: the worker leaves its windows alone. Returns 0.
UINT EzSetupSiteSurveyThread(LPVOID step);
