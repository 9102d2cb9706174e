// Resource ids of the rebar-shape dialogs.
#pragma once

// Shape-parameter editor.
#define IDD_STEEL_PARM_MODIFY 145
#define IDC_STEELPARM_GRID 1029
#define IDC_STEELPARM_VIEW 1030
#define IDC_STEELPARM_FORMULA 1100
#define IDC_STEELPARM_ID 1158
#define IDC_STEELPARM_ID_LABEL 20000
#define IDC_STEELPARM_FORMULA_LABEL 20001
#define IDC_STEELPARM_GRID_LABEL 20002

// Wire-mesh chooser.
#define IDD_CHOOSE_WP 10021
#define IDC_CHOOSE_WP_VIEW 10052
#define IDC_CHOOSE_WP_LIST 10055
