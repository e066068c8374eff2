// The layer's own window messages, with the numbers the VCL gives them (its CM_ range from
// 0xB000), so that units reading them by number see the same values.
#pragma once

#include <windows.h>

namespace sv::vcl {

constexpr UINT CM_BASE = 0xB000;
// Sent to a control when the mouse enters and leaves it.
constexpr UINT CM_MOUSEENTER = CM_BASE + 19;
constexpr UINT CM_MOUSELEAVE = CM_BASE + 20;
// Posted to a form by Release; the form frees itself when it arrives.
constexpr UINT CM_RELEASE = CM_BASE + 33;

} // namespace sv::vcl
