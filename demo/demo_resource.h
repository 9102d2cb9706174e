// Resource ids of the demo host.
#pragma once

#define IDR_DEMO_MENU 100

#define ID_DEMO_EXIT 40001
#define ID_DEMO_ABOUT 40002
#define ID_DEMO_CALL_FREE_DRAW 40011
#define ID_DEMO_CALL_PICK_UP 40012
#define ID_DEMO_CALL_ZOOM 40013
#define ID_DEMO_UNREGISTER 40014
#define ID_DEMO_REGISTER 40015

// The samples' menu items: one command each, in the order of the samples
// (the dialogs, then the windows), numbered from here.
#define ID_DEMO_SAMPLE_FIRST 41000
#define ID_DEMO_SAMPLE_LAST 41999

// The parameter controls' sample dialog.
#define IDD_DEMO_PARM_CONTROLS 21000
#define IDC_DEMO_PARM_CHECK 21001
#define IDC_DEMO_PARM_COMBO 21002
#define IDC_DEMO_PARM_COLOR 21003
#define IDC_DEMO_PARM_EDIT 21004
