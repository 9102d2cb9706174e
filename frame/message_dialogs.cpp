/*
 * Opens a message dialog, whose result is 1 whichever way it was closed, and a text-entry dialog.
 */
#include "frame/message_dialogs.h"

#include "frame/opener.h"
#include "frame/text_dialogs.h"

namespace UIFunction {

int GetSimMsgDlg(CString text, CString title, int editEnabled) {
    return frame::RunDialogInModule<CDialog_TextMsg>(
        [&](CDialog_TextMsg& dialog) { dialog.SetInfo(title, text, editEnabled); },
        [](CDialog_TextMsg&, INT_PTR) { return 1; }, nullptr);
}

// The caller's text fills the dialog first, and the second function writes the dialog's text back
// into it.
int GetSimTextDlg(CString& text, CString title) {
    return frame::OpenDialog<CDialog_SimpleText>(
        [&](CDialog_SimpleText& dialog) { dialog.SetInfo(title, text); },
        [&](CDialog_SimpleText& dialog) { text = dialog.GetInfo(); }, nullptr);
}

}  // namespace UIFunction
