// Resource ids of the tree grid host dialog.
#pragma once

#define IDD_TREE_GRID_HOST 30110
#define IDC_TREE 1011
#define IDC_TREE_OTHER 1012
