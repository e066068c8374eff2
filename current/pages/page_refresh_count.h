// How often a page's refresh was asked for, and how often forced; the pages whose own refresh
// is not built yet keep it so the refresh dispatcher's calls can be seen.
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
