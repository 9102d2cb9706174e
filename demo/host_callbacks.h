// The demo host's answers to the library's four host callbacks.
#pragma once

#include <mfc/cstring.h>

namespace demo {

void RegisterHostCallbacks();
// What the last callback the library made did, for the status panel.
const CString& LastCallbackEvent();
void SetLastCallbackEvent(const CString& text);

}  // namespace demo
