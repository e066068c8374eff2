// Resource ids of the skin control tests' own dialog and pictures.
#pragma once

#define IDD_SKIN_TEST 100
#define IDC_TEST_BUTTON 1001
#define IDC_TEST_PLAIN 1002
#define IDC_TEST_COMBO 1003
#define IDC_TEST_LIST 1004
#define IDB_TEST_NORMAL 200
#define IDB_TEST_HOVER 201
#define IDB_TEST_MISSING 299
