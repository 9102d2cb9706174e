// Resource ids of the project structure and bill-item dialogs.
#pragma once

// The result-column chooser.
#define IDD_RESULT_SELECT_COL 232
#define IDC_RESULT_COL_TREE 1161
#define IDC_RESULT_COL_ALL 1002
#define IDC_RESULT_COL_NONE 1003
