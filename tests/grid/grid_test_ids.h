// Resource ids of the grid tests.
#pragma once

#define IDD_GRID_TEST 100
#define IDC_GRID 1001
#define IDC_OTHER 1002
