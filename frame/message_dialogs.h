// Launchers of the library's one-line text dialogs, for hosts.
#pragma once

#include "frame/export.h"

#include <mfc/cstring.h>

namespace UIFunction {

// Shows the text under the title, in an edit the user may change only when
// editEnabled is non-zero; always 1, whichever way the dialog was closed.
KWCOMMONUI_API int GetSimMsgDlg(CString text, CString title, int editEnabled);

// Lets the user edit the text under the title: 1 after OK with the text
// updated, else 0 with the text as it was.
KWCOMMONUI_API int GetSimTextDlg(CString& text, CString title);

}  // namespace UIFunction
