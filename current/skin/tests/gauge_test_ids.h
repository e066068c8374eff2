// Resource ids of the gauge tests' dialog.
#pragma once

#define IDD_GAUGE_TEST 100
#define IDC_GAUGE_SIGNAL 1001
#define IDC_GAUGE_PROGRESS 1002
#define IDC_GAUGE_GRAPH 1003
