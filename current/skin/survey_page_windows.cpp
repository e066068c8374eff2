/*
 * Holds one atomic window handle per survey page and scans them in enum order for the first
 * visible one.
 */
#include "current/skin/survey_page_windows.h"

#include <atomic>

namespace {

// In the order the survey worker asks them.
std::atomic<HWND> s_windows[] = {{nullptr}, {nullptr}, {nullptr}};

} // namespace

void PublishSurveyPageWindow(SurveyPage page, HWND window) {
    s_windows[static_cast<int>(page)] = window;
}

void ClearSurveyPageWindows() {
    for (std::atomic<HWND>& window : s_windows)
        window = nullptr;
}

HWND VisibleSurveyPageWindow() {
    for (const std::atomic<HWND>& published : s_windows) {
        // One load, so both tests and the result use the same handle even if the slot is cleared
        // meanwhile.
        const HWND window = published.load();
        if (window && ::IsWindowVisible(window))
            return window;
    }
    return nullptr;
}
