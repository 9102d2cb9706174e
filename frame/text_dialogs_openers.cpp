// The openers of the one-line text dialogs: the facade's named-value dialog
// and the UIFunction launchers of the text to edit and the text to show.
#include "frame/kw_common_ui_interface.h"
#include "frame/message_dialogs.h"
#include "frame/opener.h"
#include "frame/text_dialogs.h"

int CKwCommonUIInterface::ShowDlg(const CString& caption, const CString& label, CString& value, CWnd* parent) {
    return frame::OpenDialog<CDlg_Common>(
        [&](CDlg_Common& dialog) {
            dialog.m_strCaption = caption;
            dialog.m_strLabel = label;
            dialog.m_strValue = value;
        },
        [&](CDlg_Common& dialog) { value = dialog.GetValue(); }, parent);
}

namespace UIFunction {

int GetSimMsgDlg(CString text, CString title, int editEnabled) {
    return frame::RunDialogInModule<CDialog_TextMsg>(
        [&](CDialog_TextMsg& dialog) { dialog.SetInfo(title, text, editEnabled); },
        [](CDialog_TextMsg&, INT_PTR) { return 1; }, nullptr);
}

int GetSimTextDlg(CString& text, CString title) {
    return frame::OpenDialog<CDialog_SimpleText>([&](CDialog_SimpleText& dialog) { dialog.SetInfo(title, text); },
                                                 [&](CDialog_SimpleText& dialog) { text = dialog.GetInfo(); }, nullptr);
}

}  // namespace UIFunction
