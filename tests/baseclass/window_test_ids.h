// Resource ids of the base-class window tests.
#pragma once

#define IDD_LAYOUT 100  // a dialog laid out by its template
#define IDD_TIP 101     // one edit with a tooltip

#define IDC_GROUP 1001
#define IDC_VALUE 1002
#define IDC_TIP_EDIT 1003
