// How often the refresh dispatcher asked a page to refresh, and how often forced; the pages
// keep it so the dispatcher's calls can be seen (their own activation refreshes do not count).
#pragma once

#include <windows.h>

struct PageRefreshCount {
    int calls = 0;
    int forced = 0;
    void Note(BOOL force) {
        ++calls;
        if (force)
            ++forced;
    }
};
