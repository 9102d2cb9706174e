// The files and folders the applications' family finds itself by. The base
// libraries above this one hand these on (KwMfc::Fun::GetSysDataPath,
// KwMfc::Fun::GetFilePath), so the rules live here once.
#pragma once

#include "kernel/export.h"

#include <mfc/cstring.h>

namespace kwkernel {

// The full path of a module's file; null names the host program. Empty
// when the handle names no loaded module.
KWKERNEL_API CString ModuleFilePath(HINSTANCE module);

// The system-data folder: the folder named by the environment setting
// KW_SYSDATA_PATH when it is set, else the host program's folder; without
// a trailing backslash.
KWKERNEL_API CString SysDataFolder();

}  // namespace kwkernel
