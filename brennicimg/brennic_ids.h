// Resource ids of the skin library BrennicIMG.dll: the contract between the library and
// both clients, which load bitmaps and dialog templates from it by these numbers.
// Included by the resource script, so only #define lines outside the RC_INVOKED guard.
#ifndef BRENNICIMG_BRENNIC_IDS_H
#define BRENNICIMG_BRENNIC_IDS_H

// The ids below have meaning only together with this module: a load call needs the library's
// module handle, because the same number in the client's own executable names another resource or
// none.
#define BRENNICIMG_FILE_NAME "BrennicIMG.dll"

// ---- Bitmaps (24 bits per pixel, uncompressed) ----------------------------------------
// Window backgrounds, 750 x 460: the main window with one tab selected, or none.
#define IDB_SKIN_BACK_LINKINFO      1000
#define IDB_SKIN_BACK_SITESURVEY    1001
#define IDB_SKIN_BACK_PROFILE       1002
#define IDB_SKIN_BACK_ADAPTER       1003
// Outside the run of the four tab backgrounds, which go 1000 to 1003 in the order link info, site
// survey, profile, adapter. Counting on from them does not reach it: 1004 is already a page
// picture of another size.
#define IDB_SKIN_BACK_NO_TAB        1100
// Classic page pictures, 585 x 307.
#define IDB_SKIN_PAGE_LINKINFO      1004
// Page pictures are not consecutive, since button pictures take the numbers between them: after
// 1004 come the trend-chart pair 1005 and 1006 and the lit bar 1007. A page picture therefore has
// to be picked by name, not by adding a page index to 1004.
#define IDB_SKIN_PAGE_SITESURVEY    1008
#define IDB_SKIN_PAGE_PROFILE       1013
#define IDB_SKIN_PAGE_ADAPTER       1022
#define IDB_SKIN_PAGE_WIZARD_ADD    1025
#define IDB_SKIN_PAGE_WIZARD_SECURITY 1032
#define IDB_SKIN_PAGE_WIZARD_CONFIRM 1051
#define IDB_SKIN_PAGE_WIZARD_ADHOC  1054
#define IDB_SKIN_PAGE_ACTIVATION    1037  // 595 x 317
#define IDB_SKIN_ABOUT_BACK         1048  // 386 x 278
#define IDB_SKIN_DIALOG_BACK        1053  // 540 x 317: data-rate and WPS dialogs
#define IDB_SKIN_CHART_BACK         1101  // 208 x 114
// Button pairs: normal picture, then hover picture at id + 1.
#define IDB_SKIN_BTN_TREND_CHART    1005  // 107 x 21
// Keep each hover picture directly after its normal one when adding a button, so that id + 1 stays
// valid. Odd or even does not tell the two apart: here the normal picture is odd (1005), while for
// Delete it is even (1014).
#define IDB_SKIN_BTN_TREND_CHART_HOVER 1006
#define IDB_SKIN_BTN_CONNECT        1009  // 80 x 21; also apply-and-connect
#define IDB_SKIN_BTN_CONNECT_HOVER  1010
#define IDB_SKIN_BTN_SCAN           1011  // 66 x 21; also rescan
#define IDB_SKIN_BTN_SCAN_HOVER     1012
#define IDB_SKIN_BTN_DELETE         1014  // 66 x 21
#define IDB_SKIN_BTN_DELETE_HOVER   1015
#define IDB_SKIN_BTN_EDIT           1016  // 66 x 21
#define IDB_SKIN_BTN_EDIT_HOVER     1017
#define IDB_SKIN_BTN_ADD            1018  // 66 x 21
#define IDB_SKIN_BTN_ADD_HOVER      1019
#define IDB_SKIN_BTN_APPLY          1020  // 66 x 21
#define IDB_SKIN_BTN_APPLY_HOVER    1021
#define IDB_SKIN_BTN_SAVE           1023  // 80 x 21; also the Start of the WPS dialogs
#define IDB_SKIN_BTN_SAVE_HOVER     1024
#define IDB_SKIN_BTN_SELECT         1026  // 66 x 21
#define IDB_SKIN_BTN_SELECT_HOVER   1027
#define IDB_SKIN_BTN_EDIT2          1028  // 66 x 21
#define IDB_SKIN_BTN_EDIT2_HOVER    1029
#define IDB_SKIN_BTN_NEXT           1030  // 66 x 21
#define IDB_SKIN_BTN_NEXT_HOVER     1031
#define IDB_SKIN_BTN_BACK           1033  // 66 x 21
#define IDB_SKIN_BTN_BACK_HOVER     1034
#define IDB_SKIN_BTN_EXIT           1035  // 66 x 21; also cancel
#define IDB_SKIN_BTN_EXIT_HOVER     1036
#define IDB_SKIN_BTN_ACTIVATE_LATER 1038  // 107 x 21
#define IDB_SKIN_BTN_ACTIVATE_LATER_HOVER 1039
#define IDB_SKIN_BTN_ACTIVATE_NOW   1040  // 107 x 21
#define IDB_SKIN_BTN_ACTIVATE_NOW_HOVER 1041
#define IDB_SKIN_BTN_CONNECT_PROFILE 1042 // 80 x 21
#define IDB_SKIN_BTN_CONNECT_PROFILE_HOVER 1043
// Icons, 27 x 31, and the close button, 20 x 20.
#define IDB_SKIN_ABOUT_ICON_HOVER   1044
// The id + 1 rule of the buttons does not hold for these two icons. Both hover pictures come
// first, so hover is normal - 2: About 1046 gives 1044 and Help 1047 gives 1045. Adding 1 to the
// About icon would show the Help icon instead. The close button follows the button rule again,
// 1049 and 1050.
#define IDB_SKIN_HELP_ICON_HOVER    1045
#define IDB_SKIN_ABOUT_ICON         1046
#define IDB_SKIN_HELP_ICON          1047
#define IDB_SKIN_CLOSE              1049
#define IDB_SKIN_CLOSE_HOVER        1050
// Small pictures.
#define IDB_SKIN_BAR_LIT            1007  // 9 x 9
// Lit and dark are two states of one 9 x 9 cell but not neighbours in number: 1007 + 1 is the site
// survey page picture, so the state has to choose between the two names.
#define IDB_SKIN_BAR_DARK           1052  // 9 x 9
#define IDB_SKIN_BULLET             315   // 10 x 9
#define IDB_SKIN_LIST_HEADER        316   // 10 x 10
// The strip holds 271 / 45 = 6 whole images, with one column left over. The names below cover
// indexes 0 to 3. White pixels become transparent when white is passed as the mask colour, so an
// image cannot contain visible white.
#define IDB_SKIN_LIST_IMAGES        317   // 271 x 22: 45-pixel images, white is the mask
#define IDB_SKIN_WPS_PROGRESS_FILL  318   // 338 x 12
#define IDB_SKIN_WPS_PROGRESS_FRAME 319   // 349 x 25
// Images of IDB_SKIN_LIST_IMAGES.
#define SKIN_LIST_IMAGE_WIDTH       45
// These are zero-based positions in the strip, not resource ids. The index is 2 for ad hoc plus 1
// for secured, so a secured ad hoc network gets 2 + 1 = 3, whose image starts at column 3 * 45 =
// 135. Reordering the pictures in the bitmap means changing these numbers too.
#define SKIN_LIST_IMAGE_INFRA_OPEN    0
#define SKIN_LIST_IMAGE_INFRA_SECURED 1
#define SKIN_LIST_IMAGE_ADHOC_OPEN    2
#define SKIN_LIST_IMAGE_ADHOC_SECURED 3

// ---- Dialog templates ------------------------------------------------------------------
// All in "Trebuchet MS" 8 except the About box ("MS Sans Serif" 8).

// Link Info page, 398 x 159.
#define IDD_SKIN_LINKINFO           1000
// Control ids need to be unique only inside one dialog, which is why they start again at 1000 in
// each template below. Dialogs and bitmaps are separate resource types as well, so template 1000,
// bitmap 1000 and this control do not clash. An id is therefore meaningful only with the window of
// its own page.
#define IDC_LINKINFO_TREND_CHART    1000
#define IDC_LINKINFO_TITLE          1001
#define IDC_LINKINFO_LABEL_PROFILE  1002
#define IDC_LINKINFO_LABEL_SSID     1003
#define IDC_LINKINFO_LABEL_AP_MAC   1004
#define IDC_LINKINFO_LABEL_NETTYPE  1005
#define IDC_LINKINFO_LABEL_TXSPEED  1006
#define IDC_LINKINFO_LABEL_SECURITY 1007
#define IDC_LINKINFO_LABEL_CHANNEL  1008
// The seven left rows keep one order in three runs: labels from 1002, bullets from 1009, values
// from 1016. Row r, counted from 0, is at 1002 + r, 1009 + r and 1016 + r; the channel row, r = 6,
// has 1008, 1015 and 1022. A row added to one run shifts the others.
#define IDC_LINKINFO_BULLET_FIRST   1009  // 1009-1015, one per left row
#define IDC_LINKINFO_VALUE_PROFILE  1016
#define IDC_LINKINFO_VALUE_SSID     1017
#define IDC_LINKINFO_VALUE_AP_MAC   1018
#define IDC_LINKINFO_VALUE_NETTYPE  1019
#define IDC_LINKINFO_VALUE_TXSPEED  1020
#define IDC_LINKINFO_VALUE_SECURITY 1021
#define IDC_LINKINFO_VALUE_CHANNEL  1022
// The right column also has seven rows, with each value 7 above its label: link quality is 1029
// and 1036. It has no bullet ids, so the left column's three-run layout does not carry over.
#define IDC_LINKINFO_LABEL_TXRATE   1023
#define IDC_LINKINFO_LABEL_RXRATE   1024
#define IDC_LINKINFO_LABEL_AUTH     1025
#define IDC_LINKINFO_LABEL_MODE     1026
#define IDC_LINKINFO_LABEL_TXTOTAL  1027
#define IDC_LINKINFO_LABEL_RXTOTAL  1028
#define IDC_LINKINFO_LABEL_QUALITY  1029
#define IDC_LINKINFO_VALUE_TXRATE   1030
#define IDC_LINKINFO_VALUE_RXRATE   1031
#define IDC_LINKINFO_VALUE_AUTH     1032
#define IDC_LINKINFO_VALUE_MODE     1033
#define IDC_LINKINFO_VALUE_TXTOTAL  1034
#define IDC_LINKINFO_VALUE_RXTOTAL  1035
#define IDC_LINKINFO_VALUE_QUALITY  1036
#define IDC_LINKINFO_STAT_TITLE     1037
#define IDC_LINKINFO_LABEL_SIGNAL_BAR 1038
// For the two bars the distance from label to bar is 2, not 7: signal 1038 and 1040, quality 1039
// and 1041.
#define IDC_LINKINFO_LABEL_QUALITY_BAR 1039
#define IDC_LINKINFO_SIGNAL_BAR     1040
#define IDC_LINKINFO_QUALITY_BAR    1041

// Adapter page, 398 x 159. 1000, 1003, 1006 and 1008-1017 are created hidden.
#define IDD_SKIN_ADAPTER            1001
// With the hidden ids taken out, a freshly created page shows five controls: the wireless mode
// field with its label and bullet (1001, 1004, 1007), Save (1002) and the title (1005). The
// preamble row is 1000, 1003 and 1006, and all three have to be shown together for it to appear
// complete.
#define IDC_ADAPTER_PREAMBLE        1000
#define IDC_ADAPTER_WIRELESS_MODE   1001
#define IDC_ADAPTER_SAVE            1002
#define IDC_ADAPTER_LABEL_PREAMBLE  1003
#define IDC_ADAPTER_LABEL_MODE      1004
#define IDC_ADAPTER_TITLE           1005
#define IDC_ADAPTER_BULLET_PREAMBLE 1006
#define IDC_ADAPTER_BULLET_MODE     1007
#define IDC_ADAPTER_WMM_QOS         1008
#define IDC_ADAPTER_WPS             1009
#define IDC_ADAPTER_WPS_PBC         1010
#define IDC_ADAPTER_WPS_PIN_DEVICE  1011
#define IDC_ADAPTER_WPS_PIN_AP      1012
#define IDC_ADAPTER_WMM_POWER_SAVE  1013
// The four ids follow the WMM access category numbers, where best effort is 0, background 1, video
// 2 and voice 3, so id - 1014 gives the category. This is not priority order: background ranks
// below best effort although its number is higher.
#define IDC_ADAPTER_AC_BE           1014
#define IDC_ADAPTER_AC_BK           1015
#define IDC_ADAPTER_AC_VI           1016
#define IDC_ADAPTER_AC_VO           1017

// Data-rate dialog, 358 x 159, pop-up.
#define IDD_SKIN_DATARATE           1002
#define IDC_DATARATE_TX_GRAPH       1000
#define IDC_DATARATE_RX_GRAPH       1001
// Six marks, so the last is 1002 + 5 = 1007; one more step reaches the transmit label.
#define IDC_DATARATE_SCALE_FIRST    1002  // 1002-1007, scale marks
#define IDC_DATARATE_LABEL_TX       1008
#define IDC_DATARATE_UNIT_TX        1009
#define IDC_DATARATE_LABEL_RX       1010
#define IDC_DATARATE_UNIT_RX        1011
#define IDC_DATARATE_TITLE          1012
#define IDC_DATARATE_CLOSE          1013
#define IDC_DATARATE_TX_TEXT        1014
#define IDC_DATARATE_RX_TEXT        1015

// Profile editor page, 398 x 159.
#define IDD_SKIN_PROFILE_EDIT       1003
#define IDC_PROFEDIT_TITLE          1000
#define IDC_PROFEDIT_TITLE2         1001
// Bullets 1002 to 1004 and labels 1006 to 1008 both run name, SSID, type, so a label is its bullet
// + 4. The list at 1005 lies between the runs, and the entry fields follow no such pattern: SSID
// is 1009 and name is 1018.
#define IDC_PROFEDIT_BULLET_NAME    1002
#define IDC_PROFEDIT_BULLET_SSID    1003
#define IDC_PROFEDIT_BULLET_TYPE    1004
#define IDC_PROFEDIT_LIST           1005
#define IDC_PROFEDIT_LABEL_NAME     1006
#define IDC_PROFEDIT_LABEL_SSID     1007
#define IDC_PROFEDIT_LABEL_TYPE     1008
#define IDC_PROFEDIT_SSID           1009
#define IDC_PROFEDIT_HINT           1010
#define IDC_PROFEDIT_HINT2          1011
#define IDC_PROFEDIT_NEXT           1012
#define IDC_PROFEDIT_EXIT           1013
#define IDC_PROFEDIT_SCAN           1014
#define IDC_PROFEDIT_SELECT         1015
#define IDC_PROFEDIT_INFRA          1016
#define IDC_PROFEDIT_ADHOC          1017
#define IDC_PROFEDIT_NAME           1018

// Security confirmation page, 398 x 159.
#define IDD_SKIN_SECURITY_CONFIRM   1004
// Rows are triples of label, bullet and value, starting at 1000 + 3 * r. The security row, r = 3,
// starts at 1009 and so has 1009, 1010 and 1011.
#define IDC_CONFIRM_LABEL_SSID      1000
#define IDC_CONFIRM_BULLET_SSID     1001
#define IDC_CONFIRM_VALUE_SSID      1002
#define IDC_CONFIRM_LABEL_TYPE      1003
#define IDC_CONFIRM_BULLET_TYPE     1004
#define IDC_CONFIRM_VALUE_TYPE      1005
#define IDC_CONFIRM_LABEL_CHANNEL   1006
#define IDC_CONFIRM_BULLET_CHANNEL  1007
#define IDC_CONFIRM_VALUE_CHANNEL   1008
#define IDC_CONFIRM_LABEL_SECURITY  1009
#define IDC_CONFIRM_BULLET_SECURITY 1010
#define IDC_CONFIRM_VALUE_SECURITY  1011
#define IDC_CONFIRM_TITLE           1012
#define IDC_CONFIRM_BACK            1013
#define IDC_CONFIRM_SAVE            1014
#define IDC_CONFIRM_EXIT            1015

// PEAP page, 398 x 159.
#define IDD_SKIN_SECURITY_PEAP      1005
#define IDC_PEAP_ENCRYPTION         1000
#define IDC_PEAP_EAP_TYPE           1001
#define IDC_PEAP_LOGIN              1002
#define IDC_PEAP_PASSWORD           1003
#define IDC_PEAP_VALIDATE_SERVER    1004
#define IDC_PEAP_INNER_EAP          1005
#define IDC_PEAP_LABEL_ENCRYPTION   1006
#define IDC_PEAP_LABEL_EAP_TYPE     1007
// Labels and bullets have no fixed distance on this page: encryption is 1006 and 1008, EAP type
// 1007 and 1010, inner EAP 1015 and 1016. Code that shows or hides a row has to name each control.
#define IDC_PEAP_BULLET_ENCRYPTION  1008
#define IDC_PEAP_LABEL_LOGIN        1009
#define IDC_PEAP_BULLET_EAP_TYPE    1010
#define IDC_PEAP_LABEL_PASSWORD     1011
#define IDC_PEAP_BULLET_LOGIN       1012
#define IDC_PEAP_BULLET_PASSWORD    1013
#define IDC_PEAP_TITLE              1014
#define IDC_PEAP_LABEL_INNER_EAP    1015
#define IDC_PEAP_BULLET_INNER_EAP   1016
#define IDC_PEAP_BACK               1017
#define IDC_PEAP_NEXT               1018
#define IDC_PEAP_EXIT               1019
#define IDC_PEAP_CERTIFICATE        1020

// Pre-shared key page, 398 x 159.
#define IDD_SKIN_SECURITY_PSK       1006
#define IDC_PSK_ENCRYPTION          1000
#define IDC_PSK_KEY                 1001
#define IDC_PSK_LABEL_ENCRYPTION    1002
#define IDC_PSK_BULLET_ENCRYPTION   1003
#define IDC_PSK_LABEL_KEY           1004
#define IDC_PSK_BULLET_KEY          1005
#define IDC_PSK_TITLE               1006
// Back, Next and Exit are consecutive on the pages that have all three, but start at a different
// number on each: 1007 here, 1017 on the PEAP page, 1002 on the server-certificate page. A command
// handler shared between pages cannot test one fixed id; 1007 on the PEAP page is a label.
#define IDC_PSK_BACK                1007
#define IDC_PSK_NEXT                1008
#define IDC_PSK_EXIT                1009

// Server-certificate page, 398 x 159.
#define IDD_SKIN_SECURITY_SERVER_CERT 1007
#define IDC_SERCA_ISSUER            1000
#define IDC_SERCA_BULLET_ISSUER     1001
#define IDC_SERCA_BACK              1002
#define IDC_SERCA_NEXT              1003
#define IDC_SERCA_EXIT              1004
#define IDC_SERCA_TITLE             1005
#define IDC_SERCA_LABEL_ISSUER      1006
#define IDC_SERCA_LABEL_SERVER      1007
#define IDC_SERCA_SERVER            1008
#define IDC_SERCA_BULLET_SERVER     1009

// WEP page, 398 x 159.
#define IDD_SKIN_SECURITY_WEP       1008
#define IDC_WEP_ENCRYPTION          1000
#define IDC_WEP_AUTH_TYPE           1001
#define IDC_WEP_PASSPHRASE          1002
#define IDC_WEP_TX_KEY              1003
#define IDC_WEP_KEY                 1004
// Each label is its field + 5, for example key 1004 and 1009. The bullets break the pattern:
// encryption has 1010, then the title and the three buttons take 1011 to 1014, and the other four
// rows continue from 1015, which is field + 14.
#define IDC_WEP_LABEL_ENCRYPTION    1005
#define IDC_WEP_LABEL_AUTH_TYPE     1006
#define IDC_WEP_LABEL_PASSPHRASE    1007
#define IDC_WEP_LABEL_TX_KEY        1008
#define IDC_WEP_LABEL_KEY           1009
#define IDC_WEP_BULLET_ENCRYPTION   1010
#define IDC_WEP_TITLE               1011
#define IDC_WEP_BACK                1012
#define IDC_WEP_NEXT                1013
#define IDC_WEP_EXIT                1014
#define IDC_WEP_BULLET_AUTH_TYPE    1015
#define IDC_WEP_BULLET_PASSPHRASE   1016
#define IDC_WEP_BULLET_TX_KEY       1017
#define IDC_WEP_BULLET_KEY          1018

// WPS with the access point's PIN, 360 x 159, pop-up.
#define IDD_SKIN_WPS_PIN_AP         1009
#define IDC_PINAP_LABEL_PIN         1000
#define IDC_PINAP_PIN               1001
#define IDC_PINAP_HELP              1002
#define IDC_PINAP_START             1003
#define IDC_PINAP_CLOSE             1004
#define IDC_PINAP_TITLE             1005

// WPS with this device's PIN, 360 x 159, pop-up.
#define IDD_SKIN_WPS_PIN_DEVICE     1010
// The two PIN dialogs look alike but number their upper controls differently: the PIN field is
// 1002 here and 1001 in the access-point dialog, where 1002 is the help text. Start, Close and the
// title agree at 1003 to 1005, so only those can be handled by common code.
#define IDC_PINDEV_HELP             1000
#define IDC_PINDEV_LABEL_PIN        1001
#define IDC_PINDEV_PIN              1002
#define IDC_PINDEV_START            1003
#define IDC_PINDEV_CLOSE            1004
#define IDC_PINDEV_TITLE            1005
#define IDC_PINDEV_AUTO_NETWORK     1006

// Wireless-setting page, 398 x 159. 1001 and 1006 are not visible.
#define IDD_SKIN_WIRELESS_SETTING   1011
#define IDC_WLSET_CHANNEL           1000
#define IDC_WLSET_WIRELESS_MODE     1001
#define IDC_WLSET_LABEL_CHANNEL     1002
#define IDC_WLSET_BULLET_CHANNEL    1003
#define IDC_WLSET_TITLE             1004
// Belongs to the same row as 1001 and 1006 but is not among the two ids given as not visible, so
// code that shows or hides the mode row has to handle all three.
#define IDC_WLSET_BULLET_MODE       1005
#define IDC_WLSET_LABEL_MODE        1006
#define IDC_WLSET_BACK              1007
#define IDC_WLSET_NEXT              1008
#define IDC_WLSET_EXIT              1009

// Security-type page, 398 x 159.
#define IDD_SKIN_SECURITY_TYPE      1012
#define IDC_SECTYPE_LIST            1000
#define IDC_SECTYPE_BACK            1001
#define IDC_SECTYPE_NEXT            1002
#define IDC_SECTYPE_EXIT            1003
#define IDC_SECTYPE_LABEL           1004
#define IDC_SECTYPE_BULLET          1005
#define IDC_SECTYPE_TITLE           1006

// TTLS page, 398 x 159.
#define IDD_SKIN_SECURITY_TTLS      1013
#define IDC_TTLS_ENCRYPTION         1000
#define IDC_TTLS_LOGIN              1001
#define IDC_TTLS_PASSWORD           1002
#define IDC_TTLS_VALIDATE_SERVER    1003
// The EAP type is 1001 on the PEAP and TLS pages but 1004 here, where 1001 is the login name.
// Using another page's constant compiles without complaint and reaches the wrong control.
#define IDC_TTLS_EAP_TYPE           1004
#define IDC_TTLS_LABEL_ENCRYPTION   1005
#define IDC_TTLS_BULLET_ENCRYPTION  1006
#define IDC_TTLS_LABEL_EAP_TYPE     1007
#define IDC_TTLS_BULLET_EAP_TYPE    1008
#define IDC_TTLS_LABEL_LOGIN        1009
#define IDC_TTLS_BULLET_LOGIN       1010
#define IDC_TTLS_LABEL_PASSWORD     1011
#define IDC_TTLS_BULLET_PASSWORD    1012
#define IDC_TTLS_LABEL_PROTOCOL     1013
#define IDC_TTLS_BULLET_PROTOCOL    1014
#define IDC_TTLS_TITLE              1015
// Numbered after the title, apart from the other fields at 1000 to 1004. Its label and bullet,
// 1013 and 1014, do continue the pairs that start at 1005.
#define IDC_TTLS_PROTOCOL           1016
#define IDC_TTLS_BACK               1017
#define IDC_TTLS_NEXT               1018
#define IDC_TTLS_EXIT               1019

// TLS page, 398 x 159.
#define IDD_SKIN_SECURITY_TLS       1014
#define IDC_TLS_ENCRYPTION          1000
#define IDC_TLS_EAP_TYPE            1001
#define IDC_TLS_LOGIN               1002
// EAP-TLS proves the user's identity with a certificate, so this page has a certificate field
// where PEAP and TTLS have a password.
#define IDC_TLS_CERTIFICATE         1003
#define IDC_TLS_VALIDATE_SERVER     1004
#define IDC_TLS_LABEL_ENCRYPTION    1005
#define IDC_TLS_BULLET_ENCRYPTION   1006
#define IDC_TLS_LABEL_EAP_TYPE      1007
#define IDC_TLS_BULLET_EAP_TYPE     1008
#define IDC_TLS_LABEL_LOGIN         1009
#define IDC_TLS_BULLET_LOGIN        1010
#define IDC_TLS_TITLE               1011
#define IDC_TLS_LABEL_CERTIFICATE   1012
#define IDC_TLS_BULLET_CERTIFICATE  1013
#define IDC_TLS_BACK                1014
#define IDC_TLS_NEXT                1015
#define IDC_TLS_EXIT                1016

// Activation page, 398 x 159.
#define IDD_SKIN_SECURITY_SET_OK    1015
#define IDC_SETOK_ACTIVATE_NOW      1000
#define IDC_SETOK_ACTIVATE_LATER    1001
#define IDC_SETOK_MESSAGE           1002

// WPS progress page, 398 x 158.
#define IDD_SKIN_WPS_LINK_STATUS    1016
#define IDC_WPSLINK_BULLET_PROGRESS 1000
#define IDC_WPSLINK_BULLET_STATE    1001
#define IDC_WPSLINK_PROGRESS        1002
#define IDC_WPSLINK_STATE           1003
#define IDC_WPSLINK_CANCEL          1004
#define IDC_WPSLINK_LABEL_SSID      1005
#define IDC_WPSLINK_LABEL_SECURITY  1006
// Because it shares a place with Cancel, showing one of the two has to go with hiding the other,
// or they overlap.
#define IDC_WPSLINK_EXIT            1007  // at the place of IDC_WPSLINK_CANCEL
#define IDC_WPSLINK_BULLET_SSID     1008
#define IDC_WPSLINK_BULLET_SECURITY 1009
#define IDC_WPSLINK_VALUE_SSID      1010
#define IDC_WPSLINK_VALUE_SECURITY  1011
#define IDC_WPSLINK_BULLET_PIN      1012
#define IDC_WPSLINK_LABEL_PIN       1013

// WPS network list page, 398 x 159.
#define IDD_SKIN_WPS_LIST           1017
#define IDC_WPSLIST_SCAN            1000
#define IDC_WPSLIST_NEXT            1001
#define IDC_WPSLIST_EXIT            1002
#define IDC_WPSLIST_LIST            1003
#define IDC_WPSLIST_TITLE           1004

// WPS push button, 360 x 160, pop-up.
#define IDD_SKIN_WPS_PBC            1018
// Start and Close are 1001 and 1002 here, against 1003 and 1004 in both PIN dialogs, so the three
// WPS pop-ups cannot share button ids.
#define IDC_PBC_HELP                1000
#define IDC_PBC_START               1001
#define IDC_PBC_CLOSE               1002
#define IDC_PBC_TITLE               1003

// Profile list page, 399 x 159.
#define IDD_SKIN_PROFILE_LIST       1019
#define IDC_PROFLIST_LIST           1000
#define IDC_PROFLIST_LABEL_SSID     1001
#define IDC_PROFLIST_VALUE_SSID     1002
#define IDC_PROFLIST_LABEL_SECURITY 1003
#define IDC_PROFLIST_VALUE_SECURITY 1004
#define IDC_PROFLIST_LABEL_NETTYPE  1005
#define IDC_PROFLIST_VALUE_NETTYPE  1006
#define IDC_PROFLIST_LABEL_CHANNEL  1007
#define IDC_PROFLIST_VALUE_CHANNEL  1008
#define IDC_PROFLIST_DELETE         1009
// Label and value alternate from 1001 for SSID, security, network type and channel, but the Delete
// button takes 1009. The fifth pair therefore starts at 1010; 1001 + 2 * 4 would address Delete.
#define IDC_PROFLIST_LABEL_RATE     1010
#define IDC_PROFLIST_VALUE_RATE     1011
#define IDC_PROFLIST_TITLE          1012
#define IDC_PROFLIST_TITLE2         1013
#define IDC_PROFLIST_ADD            1014
#define IDC_PROFLIST_APPLY          1015
#define IDC_PROFLIST_EDIT           1016

// About box, 257 x 170, pop-up.
#define IDD_SKIN_ABOUT              1020
#define IDC_ABOUT_PRODUCT           1000
#define IDC_ABOUT_LINE1             1001
#define IDC_ABOUT_LINE2             1002
#define IDC_ABOUT_LABEL_DRIVER      1003
#define IDC_ABOUT_LABEL_UTILITY     1004
#define IDC_ABOUT_DRIVER_VERSION    1005
#define IDC_ABOUT_UTILITY_VERSION   1006
#define IDC_ABOUT_CLOSE             1007

// WPS profile-setting page, 398 x 159.
#define IDD_SKIN_WPS_PROFILE        1021
#define IDC_WPSPROF_BULLET_FIRST    1000  // 1000-1003
// The four main rows alternate label and field from here: row r has 1004 + 2 * r and 1005 + 2 * r,
// so the PSK row, r = 3, has 1010 and 1011. The key index at the end is the other way round, with
// field 1016 before label 1017.
#define IDC_WPSPROF_LABEL_SSID      1004
#define IDC_WPSPROF_SSID            1005
#define IDC_WPSPROF_LABEL_ENCRYPTION 1006
#define IDC_WPSPROF_ENCRYPTION      1007
#define IDC_WPSPROF_LABEL_SECURITY  1008
#define IDC_WPSPROF_SECURITY        1009
#define IDC_WPSPROF_LABEL_PSK       1010
#define IDC_WPSPROF_PSK             1011
#define IDC_WPSPROF_BACK            1012
#define IDC_WPSPROF_NEXT            1013
#define IDC_WPSPROF_EXIT            1014
#define IDC_WPSPROF_TITLE           1015
#define IDC_WPSPROF_KEY_INDEX       1016
#define IDC_WPSPROF_LABEL_KEY       1017

// Access-point settings page, 398 x 157 (no client uses it).
#define IDD_SKIN_AP_SETTING         1022
#define IDC_APSET_TITLE             1000
#define IDC_APSET_SECURITY_TITLE    1001
#define IDC_APSET_LABEL_SSID        1002
#define IDC_APSET_SSID              1003
#define IDC_APSET_HIDE_SSID         1004
// From here to the PSK field each label is odd and its field is the next even number. WEP key n
// has its field at 1018 + 2 * n, so key 4 is 1026.
#define IDC_APSET_LABEL_MODE        1005
#define IDC_APSET_MODE              1006
#define IDC_APSET_LABEL_CHANNEL     1007
#define IDC_APSET_CHANNEL           1008
#define IDC_APSET_LABEL_POWER       1009
#define IDC_APSET_POWER             1010
#define IDC_APSET_LABEL_BRIDGE      1011
#define IDC_APSET_BRIDGE            1012
#define IDC_APSET_LABEL_SECURITY    1013
#define IDC_APSET_SECURITY          1014
#define IDC_APSET_LABEL_ENCRYPTION  1015
#define IDC_APSET_ENCRYPTION        1016
#define IDC_APSET_LABEL_TX_KEY      1017
#define IDC_APSET_TX_KEY            1018
#define IDC_APSET_LABEL_WEP_KEY1    1019
#define IDC_APSET_WEP_KEY1          1020
#define IDC_APSET_LABEL_WEP_KEY2    1021
#define IDC_APSET_WEP_KEY2          1022
#define IDC_APSET_LABEL_WEP_KEY3    1023
#define IDC_APSET_WEP_KEY3          1024
#define IDC_APSET_LABEL_WEP_KEY4    1025
#define IDC_APSET_WEP_KEY4          1026
#define IDC_APSET_LABEL_PASSPHRASE  1027
#define IDC_APSET_PASSPHRASE        1028
#define IDC_APSET_LABEL_PSK         1029
#define IDC_APSET_PSK               1030
// Nine bullets against fourteen labels, so there is no bullet for each label and no offset leads
// from one to the other.
#define IDC_APSET_BULLET_FIRST      1031  // 1031-1039
#define IDC_APSET_SAVE              1040
#define IDC_APSET_CANCEL            1041

// Access-point status page, 398 x 159 (no client uses it).
#define IDD_SKIN_AP_STATUS          1023
#define IDC_APSTAT_TITLE            1000
#define IDC_APSTAT_LIST_TITLE       1001
#define IDC_APSTAT_LABEL_FIRST      1002  // 1002-1008: SSID, BSSID, channel, mode, security, IP, stations
// Each value is its label + 7: security, the fifth entry, has 1006 and 1013. The four bullets
// after these runs do not cover the seven rows.
#define IDC_APSTAT_VALUE_FIRST      1009  // 1009-1015, same order
#define IDC_APSTAT_BULLET_FIRST     1016  // 1016-1019
#define IDC_APSTAT_ASSOCIATIONS     1020
#define IDC_APSTAT_REFRESH          1021

// MAC filter page, 398 x 159 (no client uses it).
#define IDD_SKIN_MAC_FILTER         1024
#define IDC_MACFILTER_TITLE         1000
#define IDC_MACFILTER_LABEL_TYPE    1001
#define IDC_MACFILTER_TYPE          1002
#define IDC_MACFILTER_BULLET        1003
// Entry n, counted from 1 as on the labels, has its address field at 1003 + n and its label 16
// higher, at 1019 + n. The last entry, 16, gets 1019 and 1035. A seventeenth address would run
// into the first label.
#define IDC_MACFILTER_ADDRESS_FIRST 1004  // 1004-1019
#define IDC_MACFILTER_LABEL_FIRST   1020  // 1020-1035, "1" to "16"
#define IDC_MACFILTER_LIST_TITLE    1036
#define IDC_MACFILTER_HINT          1037
#define IDC_MACFILTER_SAVE          1038
#define IDC_MACFILTER_CANCEL        1039

// Site survey page, 398 x 157.
#define IDD_SKIN_SITE_SURVEY        1025
#define IDC_SURVEY_LIST             1000
#define IDC_SURVEY_RESCAN           1001
#define IDC_SURVEY_CONNECT          1002
// Labels and values are two runs of five in the same order, so a value is its label + 5: signal is
// 1007 and 1012.
#define IDC_SURVEY_LABEL_SSID       1003
#define IDC_SURVEY_LABEL_BSSID      1004
#define IDC_SURVEY_LABEL_CHANNEL    1005
#define IDC_SURVEY_LABEL_SECURITY   1006
#define IDC_SURVEY_LABEL_SIGNAL     1007
#define IDC_SURVEY_VALUE_SSID       1008
#define IDC_SURVEY_VALUE_BSSID      1009
#define IDC_SURVEY_VALUE_CHANNEL    1010
#define IDC_SURVEY_VALUE_SECURITY   1011
#define IDC_SURVEY_VALUE_SIGNAL     1012
#define IDC_SURVEY_TITLE            1013
#define IDC_SURVEY_INFO_TITLE       1014

// Main-window variants (no client uses them): 1026, 500 x 400, and the named template
// IDD_PAGE_BRENNIC_UI_II_DLG, 500 x 230, the same size as the client's own main window.
#define IDD_SKIN_MAIN_UI            1026
// This template is identified by a string, so the text itself goes to the dialog call;
// MAKEINTRESOURCE is for the numeric ids such as 1026.
#define IDD_SKIN_MAIN_UI_II_NAME    "IDD_PAGE_BRENNIC_UI_II_DLG"
#define IDC_MAINUI_FRAME            1000
#define IDC_MAINUI_BOTTOM_TEXT      1001
#define IDC_MAINUI_TAB_LINKINFO     1002
#define IDC_MAINUI_TAB_SITESURVEY   1003
#define IDC_MAINUI_TAB_PROFILE      1004
#define IDC_MAINUI_TAB_ADAPTER      1005
#define IDC_MAINUI_HELP             1006
#define IDC_MAINUI_ABOUT            1007
#define IDC_MAINUI_AP_MODE          1008
#define IDC_MAINUI_STATION_MODE     1009
#define IDC_MAINUI_MORE             1010
// A lookup of this id in the named variant finds no control, so code serving both variants has to
// allow for a null window handle.
#define IDC_MAINUI_LOWER_FRAME      1011  // 1026 only

// ---- Export ----------------------------------------------------------------------------
// GetImgDescription(char** text): copies the adapter model "T914-V3" with its terminating
// zero (8 bytes) into *text; a null text pointer (or a null argument) changes nothing.
// Exported undecorated, C calling convention, under this name:
#define BRENNICIMG_GET_IMG_DESCRIPTION "GetImgDescription"
// Seven characters plus the terminating zero make the 8 bytes copied. A longer text would overrun
// callers that reserve exactly 8.
#define BRENNICIMG_MODEL_TEXT "T914-V3"

#ifndef RC_INVOKED
// The resource compiler does not understand typedefs, so this stays inside the guard. The caller
// provides the memory: it sets a char pointer to a buffer of at least 8 bytes and passes that
// pointer's address, and the text lands in the buffer. The type names no calling convention, so it
// takes the compiler's default, which must be the C one to match the export.
typedef void (*GetImgDescriptionFn)(char** text);
#endif

#endif
