#include "logicdata/resource_override.h"

#include <mfc/module.h>

namespace UIFunction {

KWMfc_ResourceOverride::KWMfc_ResourceOverride(HINSTANCE module) : m_saved(AfxGetResourceHandle()) {
    AfxSetResourceHandle(module);
}

KWMfc_ResourceOverride::~KWMfc_ResourceOverride() { AfxSetResourceHandle(m_saved); }

}  // namespace UIFunction
