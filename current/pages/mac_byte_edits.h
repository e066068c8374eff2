// The six MAC byte edits of the Advanced and WDS tabs: hexadecimal digits only, and a full
// edit moves the focus on (the last one to the first).
#pragma once

#include "platform/mfc/basic_controls.h"

constexpr int kMacByteEdits = 6;
constexpr int kMacByteChars = 2;

// The change handler's work for edit `index` of `edits`.
void FilterMacByteEdit(CEdit (&edits)[kMacByteEdits], int index);
