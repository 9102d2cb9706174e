// Resource ids of the parameter-control tests.
#pragma once

#define IDD_PARM_CONTROLS 100  // one control of each kind and a plain edit

#define IDC_CHECK 1101
#define IDC_COMBO 1102        // a drop-down combo with an edit part
#define IDC_LIST_COMBO 1103   // a drop-down list
#define IDC_COLOR_COMBO 1104  // an owner-drawn drop-down list
#define IDC_EDIT 1105
#define IDC_PLAIN 1106  // a plain edit to move the focus to
