// Resource ids of the test dialogs.
#pragma once

#define IDD_TEST 100
#define IDC_NAME 1001
#define IDC_ENABLE 1002
#define IDC_CHOICE 1003
#define IDC_LABEL 1004
#define IDC_NUMBER 1005
#define IDS_GREETING 200
// Wizard pages (child dialogs) and their one edit.
#define IDD_TEST_PAGE_A 110
#define IDD_TEST_PAGE_B 111
#define IDC_PAGE_EDIT 1010
