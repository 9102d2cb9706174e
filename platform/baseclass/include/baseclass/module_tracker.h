// Marks a module's unload on the debug output for as long as it lives.
#pragma once

#include "baseclass/export.h"

#include <mfc/core.h>

namespace kwcommon {

class KWBASECLASS_API CModuleTracker {
public:
    CModuleTracker(HINSTANCE module, int code);
    ~CModuleTracker();
    CModuleTracker(const CModuleTracker&) = delete;
    CModuleTracker& operator=(const CModuleTracker&) = delete;

private:
    HINSTANCE m_module;
    int m_code;
};

}  // namespace kwcommon
