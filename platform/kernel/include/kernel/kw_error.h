// The error log of the applications' family.
#pragma once

#include "kernel/export.h"

#include <mfc/cstring.h>

namespace KWERROR {

// Appends one line to <system-data folder>\sysdata\KwError.log (UTF-8):
//   2024-05-01 12:00:00 [101] Error:SetEditText2,3,abc
// The level is the caller's code for the kind of error (101 grid callbacks,
// 1001 file dialogs) and is written as given. Line breaks in the text become
// spaces, so one call is one line. Without a writable log file the line goes
// to the debugger output instead.
KWKERNEL_API void PrintInfo(const CString& text, int level);

// The log file PrintInfo appends to.
KWKERNEL_API CString LogFilePath();

}  // namespace KWERROR
