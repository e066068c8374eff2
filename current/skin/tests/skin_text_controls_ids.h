// Resource ids of the text and hover controls' test page.
#pragma once

#define IDD_TEST_SKIN_PAGE 100
#define IDC_TEST_TEXT 1001
#define IDC_TEST_EDIT 1002
#define IDC_TEST_RADIO 1003
#define IDC_TEST_MODE 1004
#define IDC_TEST_TAB 1005
#define IDC_TEST_TALL_TAB 1006
#define IDC_TEST_ICON 1007
#define IDC_TEST_PLAIN 1008
