// Resource ids of the test dialogs.
#pragma once

#define IDD_TEST 100
#define IDC_NAME 1001
#define IDC_ENABLE 1002
#define IDC_CHOICE 1003
#define IDC_LABEL 1004
#define IDC_NUMBER 1005
#define IDS_GREETING 200
