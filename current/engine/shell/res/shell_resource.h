// Resource ids of the program T914-V3-VEV7 (dialogs, menus, icons, strings, controls).
#pragma once

#define IDR_MAINFRAME 128
#define IDD_ABOUTBOX 100
#define IDD_COMMAND_BAR 130
#define IDD_NO_ADAPTER 132

// String resources.
#define IDS_STATUS_MANUFACTURER 129 // the Status tab's manufacturer when the settings name none
#define IDS_STATUS_ROW_MASK 130     // the Status tab's shown rows, "%8X"
// The configuration SSIDs that access points announce in EasyConfig mode, one per method.
#define IDS_EZCONFIG_PUSH_BUTTON_SSID 134
#define IDS_EZCONFIG_FIRST_QA_SSID 135
#define IDS_EZCONFIG_QA_SSID 136
#define IDS_AP_MODE_DEFAULT 137
// The network-properties editor's defaults of its WPA2 and WPA-PSK switches.
#define IDS_WPA2_ENABLE_DEFAULT 138
#define IDS_AP_WPA_PSK_ENABLE_DEFAULT 139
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

// Adapter view: icons of the tree, the tray and the pages.
#define IDI_TREE_ROOT 134
#define IDI_TREE_ADAPTER 135
#define IDI_TREE_OVERLAY 137
#define IDI_TREE_STARTED 141
#define IDI_TRAY_AP 139
#define IDI_STATUS_185 185
#define IDI_TRAY_MESH 208
#define IDI_TRAY_DISCONNECTED 209
#define IDI_TRAY_SIGNAL 210

// Adapter view: the tray menu (one item, re-targeted to ID_TRAY_QUIT) and the command menu.
#define IDR_TRAY_MENU 211
#define IDR_VIEW_COMMANDS 2139
#define ID_TRAY_MENU_ITEM 32787
#define ID_TRAY_HIDE 32775
#define ID_TRAY_ABOUT 32776
#define ID_TRAY_CONFIG 32777
#define ID_TRAY_SV_SET_WIZARD 32778
#define ID_TRAY_SET_SSID 32780
#define ID_TRAY_SET_ICS 32781
#define ID_TRAY_QUIT 32782

// "Setting SSID" and "Setting ICS" dialogs.
#define IDD_SET_SSID 197
#define IDC_SET_SSID_EDIT 11098
#define IDD_SET_ICS 198
#define IDC_SET_ICS_LIST 1273

// Progress box of the mode switches and the sharing set-up.
#define IDD_PROGRESS 172
#define IDC_PROGRESS_BAR 1128
#define IDC_PROGRESS_TEXT 1129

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
