// Resource ids of the dialog tests and of their resource module.
#pragma once

#define IDD_EXCHANGE 100       // in the test program and, with another caption, in the module
#define IDD_MODULE_ONLY 101    // only in the module; names the module's own window class
#define IDD_UNKNOWN_CLASS 102  // names a window class that nobody registered
#define IDD_MODELESS 103       // not visible when created
#define IDD_MISSING 199        // in no module
#define IDR_EDIT_MENU 300      // a menu with one pop-up

#define ID_EDIT_DELETE 1003
#define ID_EDIT_CLEAR 4011

#define IDC_NAME 1001
#define IDC_KIND 1002
#define IDC_ITEMS 1003
#define IDC_CHECKED 1004
#define IDC_ASK 1005
#define IDC_NESTED 1006
#define IDC_LOCAL 1101

// The class the module registers for itself (its template names it literally).
#define LOCAL_CLASS_NAME L"KwTestLocalClass"
