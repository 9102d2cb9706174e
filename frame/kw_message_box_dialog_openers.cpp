// The facade's openers of the five-button message box.
#include "frame/kw_common_ui_interface.h"
#include "frame/kw_message_box_dialog.h"
#include "frame/opener.h"

// SetInfo copies the captured texts into the box's own strings before it is shown; the code passed
// to the second function is returned as it is.
int CKwCommonUIInterface::ShowKwMessageBox(const CString& title, const CString& message, const CString& yesToAll,
                                           const CString& yes, const CString& no, const CString& noToAll,
                                           const CString& cancel) {
    return frame::RunDialogInModule<CDlg_Kw_MessageBox>(
        [&](CDlg_Kw_MessageBox& box) { box.SetInfo(title, message, yesToAll, yes, no, noToAll, cancel); },
        [](CDlg_Kw_MessageBox&, INT_PTR code) { return int(code); }, nullptr);
}

// The captions stand in the order of the codes 1 to 5, so a click on "是" returns 2.
int CKwCommonUIInterface::ShowKwMessageBox(const CString& title, const CString& message) {
    return ShowKwMessageBox(title, message, L"全是", L"是", L"否", L"全否", L"取消");
}
