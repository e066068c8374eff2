// Resource ids of the skinned main window: the program's own template, which the skin
// library's background pictures fill (500 x 230 units, 750 x 460 pixels in Trebuchet MS 8).
#pragma once

#define IDD_MAIN_UI 1027
#define IDC_MAIN_UI_FRAME 1000       // hidden: where the pages are shown
#define IDC_MAIN_UI_BOTTOM_TEXT 1001 // hidden text line
#define IDC_MAIN_UI_TAB_LINKINFO 1002
#define IDC_MAIN_UI_TAB_SITESURVEY 1003
#define IDC_MAIN_UI_TAB_PROFILE 1004
#define IDC_MAIN_UI_TAB_ADAPTER 1005
#define IDC_MAIN_UI_HELP 1006
#define IDC_MAIN_UI_ABOUT 1007
#define IDC_MAIN_UI_AP_MODE 1008      // hidden, no action
#define IDC_MAIN_UI_STATION_MODE 1009 // hidden, no action
#define IDC_MAIN_UI_MORE 1010         // hidden until the profile editor shows it
