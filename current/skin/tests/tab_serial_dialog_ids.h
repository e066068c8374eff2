// Resource ids of the page host's test pages.
#pragma once

#define IDD_TEST_HOSTED_PAGE 200
#define IDD_TEST_MISSING_PAGE 201
#define IDC_TEST_HOSTED_TEXT 1001
