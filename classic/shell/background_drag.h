// Moving a skinned window by dragging its background picture with the left button; the
// picture's Tag marks a drag in progress, as the windows' designs have it.
#pragma once

#include "platform/vcl/vcl.h"

class BackgroundDrag {
public:
    void MouseDown(sv::vcl::TControl& picture, sv::vcl::TMouseButton button, int x, int y);
    void MouseMove(sv::vcl::TForm& window, const sv::vcl::TControl& picture, int x, int y);
    void MouseUp(sv::vcl::TControl& picture, sv::vcl::TMouseButton button);

private:
    int m_x = 0;
    int m_y = 0;
};
