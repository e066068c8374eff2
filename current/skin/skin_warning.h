// The warning boxes of the skinned pages: titled with the product title and owned by the
// skinned main window while it exists.
#pragma once

#include "platform/mfc/cstring.h"

// A warning box with an OK button: unowned before the skinned main window exists, owned by it
// while it exists, and not shown at all once its window is gone. Returns the box's answer, or
// 0 when no box was shown.
int ShowSkinWarning(const CString& text);

// With withCancel, a warning box with OK and Cancel returning IDOK or IDCANCEL (withCancel
// itself when the skinned window is gone); without, ShowSkinWarning.
int AskSkinQuestion(const CString& text, BOOL withCancel);
