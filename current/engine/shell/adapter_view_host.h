// AdapterViewHost: what the adapter view asks of the frame that holds it. The frame implements
// it; the view reaches it through this interface only, so the poll and the events read without
// the frame, and the frame alone knows the view.
#pragma once

#include "platform/mfc/wnd.h"

// Indexes of the frame's views.
enum FrameView {
    kTreeView = 0,
    kNoAdapterView = 1,
    kStationView = 2,
    kApView = 3,
    kMeshView = 4,
    kViewCount = 5
};

class AdapterViewHost {
public:
    virtual CWnd* GetView(int index) const = 0;
    virtual void ShowView(int index) = 0;
    // Reads the feature switches again and rebuilds the menu and command bar from them.
    virtual void ApplyUiConfig() = 0;
    virtual void UpdateCommandBar(bool show) = 0;
    // Builds the station tabs again (with or without the Profile tab).
    virtual void RebuildStationPages() = 0;
    // Brings the tab sets and the link in step with the adapter's mode and radio.
    virtual void RefreshAdapterState(bool force) = 0;
    virtual void OnAdapterRemoved() = 0;

protected:
    ~AdapterViewHost() = default;
};

// The host behind a window (the frame, when it is one), or null.
inline AdapterViewHost* AsAdapterViewHost(CWnd* window) {
    return dynamic_cast<AdapterViewHost*>(window);
}
