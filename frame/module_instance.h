// The library's own instance handle.
#pragma once

#include "frame/export.h"

#include <mfc/core.h>

namespace frame {

// The handle of the module that holds the library's code (the DLL, or a
// program that links the objects), stored by AttachModule before anything
// else. Resource scopes and system-data lookups of the library use it; a
// host may ask it too (the library's header templates, such as the
// openers, call it wherever they are compiled).
KWCOMMONUI_API HINSTANCE ModuleInstance();

}  // namespace frame
