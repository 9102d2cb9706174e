// The owner of a modal window, shared by the layer's modal dialogs.
#pragma once

#include "mfc/wnd.h"

namespace mfc_internal {

// The window a modal dialog is owned by and disables while it runs: the
// parent's top-level window; without a parent the active window, else the
// main window. Always top-level, because a disabled child would leave its
// frame usable. Null when there is none.
HWND modalOwner(CWnd* parent);

}  // namespace mfc_internal
