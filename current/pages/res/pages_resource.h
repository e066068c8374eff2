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
// The network-properties editor: the last station tab and the modal profile editor.
#define IDD_NETWORK_PROPERTY 138
#define IDC_NP_PROFILE_NAME_LABEL 1232
#define IDC_NP_PROFILE_NAME 11055
#define IDC_NP_NETWORK_NAME_LABEL 1204
#define IDC_NP_SSID 11043
#define IDC_NP_AD_HOC 11046
#define IDC_NP_CHANNEL_LABEL 1233
#define IDC_NP_CHANNEL 11056
#define IDC_NP_AUTO_CHANNEL 1274
#define IDC_NP_SECURITY_GROUP 1234
#define IDC_NP_KEY_TEXT 1235
#define IDC_NP_AUTHENTICATION_LABEL 1236
#define IDC_NP_AUTHENTICATION 11079
#define IDC_NP_ENCRYPTION_LABEL 1237
#define IDC_NP_ENCRYPTION 11080
#define IDC_NP_ASCII 11050
#define IDC_NP_PASSPHRASE_KEY 11051
#define IDC_NP_KEY_ENTRY 11052
#define IDC_NP_KEY_LENGTH_LABEL 11054
#define IDC_NP_KEY_LENGTH 11053
#define IDC_NP_KEY_INDEX_LABEL 1240
#define IDC_NP_KEY_INDEX 11049
#define IDC_NP_ASTERISK 11059
#define IDC_NP_KEY_LABEL 1238
#define IDC_NP_KEY 11047
#define IDC_NP_WPA_KEY 11057
#define IDC_NP_CONFIRM_LABEL 1239
#define IDC_NP_KEY_CONFIRM 11048
#define IDC_NP_WPA_KEY_CONFIRM 11058
#define IDC_NP_DOT1X_GROUP 1153
#define IDC_NP_EAP_TYPE_LABEL 1142
#define IDC_NP_EAP_TYPE 1148
#define IDC_NP_TUNNEL_LABEL 1143
#define IDC_NP_TUNNEL 1149
#define IDC_NP_USER_NAME_LABEL 1144
#define IDC_NP_USER_NAME 11094
#define IDC_NP_IDENTITY_LABEL 1145
#define IDC_NP_IDENTITY 11095
#define IDC_NP_PASSWORD_LABEL 1146
#define IDC_NP_PASSWORD 1150
#define IDC_NP_CERTIFICATE_LABEL 1147
#define IDC_NP_USE_CERTIFICATE 1154
#define IDC_NP_CERTIFICATE 1151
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

// The Status tab (template 136); its manufacturer and row-mask strings are the program's
// (shell_resource.h), in the string block they share with the program's other strings.
#define IDC_STATUS_LIST 11035

// The Statistics tab (template 137).
#define IDC_STATISTICS_LIST 11032
#define IDC_STATISTICS_RESET 11033
