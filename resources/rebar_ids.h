// Resource ids of the rebar detail dialogs.
#pragma once

// Rebar unit weights and the new-diameter dialog.
#define IDD_DLG_WEIGHT 229
#define IDD_DLG_WEIGHT_SET 230
#define IDC_WEIGHT_TAB 1147
#define IDC_WEIGHT_GRID 1148
#define IDC_WEIGHT_COEFFICIENT 1166
#define IDC_WEIGHT_FORMULA_LABEL 1167
#define IDC_WEIGHT_SQUARE_LABEL 1168
#define IDC_WEIGHT_EQUALS_LABEL 1169
#define IDC_WEIGHT_ADD 1002
#define IDC_WEIGHT_DELETE 1003
#define IDC_WEIGHT_SET_DIAMETER 1153
#define IDC_WEIGHT_SET_WEIGHT 1154

// The stirrup-count calculator.
#define IDD_GJJSGS 288
#define IDC_GJJSGS_GRID 1219
#define IDC_GJJSGS_DRAWING 1224
#define IDC_GJJSGS_FORMULA 1225
#define IDC_GJJSGS_RESULT 1226

// Post-pour strips: the three checked values and their hint window.
#define IDD_HJD_SET_VALUE 4007
#define IDD_HJD_HINT_INFO 4008
#define IDC_HJD_VALUE1 4033
#define IDC_HJD_VALUE2 4034
#define IDC_HJD_VALUE3 4035
#define IDC_HJD_NAME1 4036
#define IDC_HJD_NAME2 4037
#define IDC_HJD_NAME3 4038
#define IDC_HJD_EXAMPLE1 4041
#define IDC_HJD_EXAMPLE2 4042
#define IDC_HJD_EXAMPLE3 4043
#define IDC_HJD_HINT3 4044
#define IDC_HJD_HINT2 4045
#define IDC_HJD_HINT1 4046
#define IDC_HJD_HINT_TEXT 4052

// Post-pour strips: the schemes with their section drawing and rebar rows.
#define IDD_HJD_SETTING 4006
#define IDC_HJD_GRID 4024
#define IDC_HJD_DRAWING 4025
#define IDC_HJD_MAIN_GROUP 4026
#define IDC_HJD_SCHEME_GROUP 4027
#define IDC_HJD_ADD 4028
#define IDC_HJD_MODIFY 4029
#define IDC_HJD_DELETE 4030
#define IDC_HJD_COPY 4031
#define IDC_HJD_TREE 4032
#define IDC_HJD_SECTION_LABEL 4039
#define IDC_HJD_SECTION 4040

// The other-rebar editor: rows, favourites and the host's drawing.
#define IDD_LIANG_FJGJ 147
#define IDR_LIANG_FJGJ_MENU 4002
#define IDC_FJGJ_GRID 4005
#define IDC_FJGJ_NEW 1002
#define IDC_FJGJ_DELETE 1003
#define IDC_FJGJ_COPY 1004
#define IDC_FJGJ_CLEAR 4011
#define IDC_FJGJ_PANEL 4012
#define IDC_FJGJ_FAVOURITE 4014
#define IDC_FJGJ_TREE 4025
#define IDC_FJGJ_DRAW 4057
#define IDC_FJGJ_PICKUP 4058
#define IDC_FJGJ_ZOOM 4059
#define IDC_FJGJ_PICKUP_SET 4067
#define ID_FJGJ_DELETE_FAVOURITE 32771
#define IDC_FJGJ_HINT_GROUP 25000
#define IDC_FJGJ_HINT_1 25001
#define IDC_FJGJ_HINT_2 25002
#define IDC_FJGJ_HINT_3 25003
