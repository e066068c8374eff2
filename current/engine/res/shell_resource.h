// Resource ids of the program T914-V3-VEV7 (dialogs, menus, icons, strings, controls).
#pragma once

#define IDR_MAINFRAME 128
#define IDD_ABOUTBOX 100
#define IDD_COMMAND_BAR 130
#define IDD_NO_ADAPTER 132
#define IDD_MAIN_UI 1027

// String resources.
#define IDS_AP_MODE_DEFAULT 137
#define IDS_LINK_QUALITY_SHOWN 141
#define IDS_EZCONFIG_DEFAULT 144

// About box.
#define IDC_ABOUT_VERSION 1168
#define IDC_ABOUT_NOTICE 1243

// No-adapter view.
#define IDC_NO_ADAPTER_TEXT1 1165
#define IDC_NO_ADAPTER_TEXT2 1166
#define IDC_NO_ADAPTER_TEXT3 1167

// Command bar.
#define IDC_SHOW_TRAY_ICON 21000
#define IDC_SHOW_TRAY_ICON_TEXT 1330
#define IDC_RADIO_OFF 11007
#define IDC_RADIO_OFF_TEXT 1334
#define IDC_RADIO_HW_OFF 11081
#define IDC_RADIO_HW_OFF_TEXT 1333
#define IDC_ZERO_CONFIG 176
#define IDC_ZERO_CONFIG_TEXT 1332
#define IDC_DISABLE_ADAPTER 11008
#define IDC_DISABLE_ADAPTER_TEXT 1331
#define IDC_CLOSE_FRAME 11021

// Skinned main window (least form): the button that shows the classic frame.
#define IDC_MAIN_UI_MORE 1028
#define IDC_MAIN_UI_TEXT 1029

// Menu 128 commands.
#define ID_REFRESH 32771
#define ID_MODE_STATION 32773
#define ID_MODE_ACCESS_POINT 32774
#define ID_MODE_AP_WDS 32779
#define ID_MODE_MESH_MP 32783
#define ID_MODE_MESH_MAP 32784
#define ID_MODE_MESH_MPP 32785
#define ID_SV_SET 32786
#define ID_APP_ABOUT 0xE140
#define ID_FILE_NEW 0xE100
#define ID_FILE_OPEN 0xE101
#define ID_FILE_PRINT_SETUP 0xE106
#define IDD_NETWORK_PROPERTY 147
