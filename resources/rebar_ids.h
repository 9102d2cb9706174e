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
