// The library's own instance handle.
#pragma once

#include "frame/export.h"

#include <mfc/core.h>

namespace frame {

// The handle of this module, stored by every entry call before anything else.
// Resource scopes and system-data lookups of the library use it.
KWCOMMONUI_API HINSTANCE ModuleInstance();

}  // namespace frame
