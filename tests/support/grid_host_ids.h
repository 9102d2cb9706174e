// Resource ids of the grid host dialog.
#pragma once

#define IDD_GRID_HOST 30100
#define IDC_GRID 1001
#define IDC_OTHER 1002
