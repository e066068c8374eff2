// Resource ids of the skinned window (its least form, until the skin's own templates exist).
#pragma once

#define IDD_MAIN_UI 1027
// The window's text, and the button that shows the classic frame.
#define IDC_MAIN_UI_TEXT 1029
#define IDC_MAIN_UI_MORE 1028
