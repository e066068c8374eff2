// Resource ids of the skinned list tests.
#pragma once

#define IDD_QUICK_LIST_TEST 100
#define IDC_QUICK_LIST 1001
#define IDC_PLAIN_LIST 1002
#define IDB_HEADER_PICTURE 316
#define IDB_MISSING_PICTURE 317
