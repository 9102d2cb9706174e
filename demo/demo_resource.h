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

// The menu "对话框": the library's message box and text dialogs.
#define ID_DEMO_DIALOG_KW_MESSAGEBOX 40101
#define ID_DEMO_DIALOG_NAMED_VALUE 40102
#define ID_DEMO_DIALOG_SIMPLE_TEXT 40103
#define ID_DEMO_DIALOG_TEXT_MESSAGE 40104

// The menu "图形": the parametric diagram view.
#define ID_DEMO_DIAGRAM_SAMPLE 40201

// The menu "表格": the component-parameter grid.
#define ID_DEMO_GRID_SAMPLE 40301
