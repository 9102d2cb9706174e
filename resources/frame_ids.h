// Resource ids of the frame's dialogs.
#pragma once

// Message box and one-line text dialogs.
#define IDD_KW_MESSAGEBOX 4004
#define IDC_KWMSG_YESTOALL 4016
#define IDC_KWMSG_YES 4017
#define IDC_KWMSG_NO 4018
#define IDC_KWMSG_NOTOALL 4019
#define IDC_KWMSG_TEXT 4020
#define IDC_KWMSG_CANCEL 4021
#define IDD_COMMON 4003
#define IDC_COMMON_VALUE 4014
#define IDC_COMMON_LABEL 4015
#define IDD_SIMPLE_TEXT 5001
#define IDC_SIMPLE_TEXT_EDIT 5003
#define IDD_TEXT_MSG 233
#define IDC_TEXT_MSG_EDIT 340
