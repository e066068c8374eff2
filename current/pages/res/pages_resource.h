// Dialog templates of the tab pages.
#pragma once

#define IDD_WLAN_GENERAL_PAGE 131
#define IDD_WLAN_PROFILE_PAGE 134
#define IDD_WLAN_AVAILABLE_NETWORK_PAGE 133
#define IDD_WLAN_ADVANCED_PAGE 135
#define IDD_WLAN_STATUS_PAGE 136
#define IDD_WLAN_STATISTICS_PAGE 137
#define IDD_WLAN_EZ_CONFIG_PAGE 139
#define IDD_WLAN_SIMPLE_CONFIG_PAGE 140
#define IDD_WLAN_NORMAL_SC_PAGE 192
#define IDD_WLAN_DBG_WND_PAGE 200
#define IDD_WLAN_AP_GENERAL_PAGE 145
#define IDD_WLAN_AP_ADVANCED_PAGE 144
#define IDD_WLAN_SOFT_PAGE 164
#define IDD_WLAN_AP_WDS_PAGE 180
#define IDD_WLAN_MESH_FILTER_PAGE 207
#define IDD_WLAN_GENERAL_MESH_PAGE 206
// The network-properties page embedded as the last station tab.
#define IDD_NETWORK_PROPERTY 147
#define IDC_PAGE_PLACEHOLDER_TEXT 1900

// The profile page (template 134): its list, buttons and texts.
#define IDC_PROFILE_LIST 11001
#define IDC_PROFILE_LIST_TITLE 1183
#define IDC_PROFILE_ADD 21001
#define IDC_PROFILE_REMOVE 21008
#define IDC_PROFILE_EDIT 21013
#define IDC_PROFILE_DUPLICATE 11020
#define IDC_PROFILE_SET_DEFAULT 11042
// Images of its list: ad hoc, infrastructure (the adapter view's access-point icon, in the
// shell's resources) and the default profile's mark.
#define IDI_PROFILE_AD_HOC 138
#define IDI_PROFILE_INFRASTRUCTURE 139
#define IDI_PROFILE_DEFAULT_MARK 140

// "Profile Name" and "Choose Profile": the name of a copy, and one of several matching profiles.
#define IDD_GET_PROFILE_NAME 142
#define IDC_PROFILE_NAME_EDIT 11055
#define IDD_CHOOSE_MATCH_PROFILE 143
#define IDC_MATCH_PROFILE_LIST 11002
