// For the tab pages' Wine tests: a top-level host window with a station set view inside it,
// ready for the pages under test.
#pragma once

#include "current/pages/wlan_set_view.h"

#include <windows.h>

// Creates the host and its view (a margin of 50 pixels); null when either fails. The view is
// destroyed with the host.
inline CWLanSetView* CreateStationViewHost(CWnd& host, const char* title, int width = 700, int height = 500) {
    constexpr int kMargin = 50;
    if (!host.CreateEx(0, nullptr, title, WS_OVERLAPPEDWINDOW, 0, 0, width, height, nullptr, nullptr))
        return nullptr;
    CWLanSetView* view = new CWLanSetView;
    RECT rect{0, 0, width - kMargin, height - kMargin};
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, &host, 1))
        return nullptr;
    return view;
}
