// A scope in which resources load from a given module first.
#pragma once

#include "logicdata/export.h"

#include <mfc/core.h>

namespace UIFunction {

// Saves the current resource handle and selects the given module's; the
// saved handle comes back when the scope ends, by exception too.
class KWLOGICDATA_API KWMfc_ResourceOverride {
public:
    explicit KWMfc_ResourceOverride(HINSTANCE module);
    ~KWMfc_ResourceOverride();
    KWMfc_ResourceOverride(const KWMfc_ResourceOverride&) = delete;
    KWMfc_ResourceOverride& operator=(const KWMfc_ResourceOverride&) = delete;

private:
    HINSTANCE m_saved;
};

}  // namespace UIFunction
