// Basic definitions shared by every header of the MFC-like layer.
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include "mfc/export.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>

#ifndef PASCAL
#define PASCAL __stdcall
#endif

#define afx_msg

// Iteration cookie of the collection classes.
struct __POSITION {};
typedef __POSITION* POSITION;

#ifndef BEFORE_START_POSITION
#define BEFORE_START_POSITION ((POSITION)-1L)
#endif

#define AFX_IDW_PANE_FIRST 0xE900
