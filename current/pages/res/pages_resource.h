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

// The station Advanced tab (template 135).
#define IDC_ADV_POWER_SAVE_GROUP 1186
#define IDC_ADV_POWER_NONE 11008
#define IDC_ADV_POWER_MIN 11009
#define IDC_ADV_POWER_MAX 11010
#define IDC_ADV_TURBO_GROUP 1169
#define IDC_ADV_TURBO_OFF 11019
#define IDC_ADV_TURBO_ON 11020
#define IDC_ADV_TURBO_AUTO 11021
#define IDC_ADV_WIRELESS_MODE_LABEL 1189
#define IDC_ADV_WIRELESS_MODE 11016
#define IDC_ADV_PREAMBLE_LABEL 1190
#define IDC_ADV_PREAMBLE 11011
#define IDC_ADV_CHANNEL_PLAN_LABEL 1156
#define IDC_ADV_CHANNEL_PLAN 11017
#define IDC_ADV_REGION 11023
#define IDC_ADV_DATA_RATE_LABEL 11066
#define IDC_ADV_DATA_RATE 11018
#define IDC_ADV_FRAG_LABEL 1187
#define IDC_ADV_FRAG_EDIT 11013
#define IDC_ADV_FRAG_SLIDER 11012
#define IDC_ADV_FRAG_MIN 1279
#define IDC_ADV_FRAG_MAX 1280
#define IDC_ADV_RTS_LABEL 1188
#define IDC_ADV_RTS_EDIT 11014
#define IDC_ADV_RTS_SLIDER 11015
#define IDC_ADV_RTS_MIN 1281
#define IDC_ADV_RTS_MAX 1282
#define IDC_ADV_WOL_GROUP 1136
#define IDC_ADV_WOL_TEXT 1135
#define IDC_ADV_WAKE_UP 11124
#define IDC_ADV_MAC_BYTE_FIRST 11126
#define IDC_ADV_MAC_BYTE_LAST 11131
#define IDC_ADV_MAC_COLON_FIRST 1137
#define IDC_ADV_MAC_COLON_LAST 1141
#define IDC_ADV_SET_DEFAULTS 21015
#define IDC_ADV_APPLY 11038
#define IDC_ADV_SAVE_LOG 11036
#define IDC_ADV_HW_DIAGNOSTIC 11037
#define IDC_ADV_XLINK_GROUP 1268
#define IDC_ADV_XLINK 1269
#define IDC_ADV_WMM_GROUP 1270
#define IDC_ADV_QOS 1271
#define IDC_ADV_APSD 1272

// The debug tab (template 200): the watch list, the hidden console and command edits, the
// chains' signal and quality bars with their texts, the 802.11n rates and the retry count.
#define IDC_DBG_WATCH_LIST 1285
#define IDC_DBG_CONSOLE 1286
#define IDC_DBG_COMMAND 11096
#define IDC_DBG_SIGNAL_A_BAR 1288
#define IDC_DBG_SIGNAL_B_BAR 1289
#define IDC_DBG_SIGNAL_C_BAR 1290
#define IDC_DBG_SIGNAL_D_BAR 1291
#define IDC_DBG_QUALITY_B_BAR 1292
#define IDC_DBG_QUALITY_A_BAR 1293
#define IDC_DBG_SIGNAL_A_TEXT 1294
#define IDC_DBG_SIGNAL_B_TEXT 1295
#define IDC_DBG_SIGNAL_C_TEXT 1296
#define IDC_DBG_SIGNAL_D_TEXT 1297
#define IDC_DBG_QUALITY_A_TEXT 1298
#define IDC_DBG_QUALITY_B_TEXT 1299
#define IDC_DBG_OVERALL_SIGNAL 1337
#define IDC_DBG_TX_RATE 11028
#define IDC_DBG_RX_RATE 1340
#define IDC_DBG_INITIAL_TX_RATE 11135
#define IDC_DBG_RETRY_COUNT 11137

// The Available Network tab (template 133): its list, buttons, hint and wireless-mode choice.
#define IDC_AN_TITLE 1184
#define IDC_AN_LIST 11039
#define IDC_AN_REFRESH 11040
#define IDC_AN_ADD_TO_PROFILE 11041
#define IDC_AN_NOTE_GROUP 1185
#define IDC_AN_HINT 1170
#define IDC_AN_MODE_GROUP 1300
#define IDC_AN_MODE_LABEL 1189
#define IDC_AN_MODE 11016
#define IDC_AN_SET 1302
// Images of the survey lists beside the profile list's three (ad hoc, infrastructure and the
// mark): one picture the lists hold but no row shows.
#define IDI_SURVEY_SPARE 204
// The easy setup's network step: the buttons its survey worker enables again.
#define IDC_EZSETUP_NEXT 21006
#define IDC_EZSETUP_BACK 21010
#define IDC_EZSETUP_REFRESH 21016
#define IDC_EZSETUP_NEW_IBSS 21018
