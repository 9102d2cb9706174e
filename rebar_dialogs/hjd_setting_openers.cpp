// The facade's launchers of the post-pour-strip schemes.
#include "frame/kw_common_ui_interface.h"
#include "frame/opener.h"
#include "rebar_dialogs/hjd_setting.h"

// Only the kind is set, so the dialog starts from that kind's defaults, and the empty second
// callback reads nothing back.
void CKwCommonUIInterface::ShowHjdDlg() {
    frame::OpenDialog<CDlg_Hjd_Setting>([](CDlg_Hjd_Setting& dialog) { dialog.SetType(CHjdDataSetOpr::Kind19); },
                                        [](CDlg_Hjd_Setting&) {});
}

// xml goes in and comes out: the second callback overwrites it with the dialog's dataset text,
// which is still the passed text unless the dialog replaced it.
int CKwCommonUIInterface::ShowHjdDlg(const CString& title, const CHjdDataSetOpr::CType& kind, CString& xml,
                                     const CString& caption) {
    return frame::OpenDialog<CDlg_Hjd_Setting>(
        [&](CDlg_Hjd_Setting& dialog) {
            dialog.SetTitle(title);
            dialog.SetType(kind);
            dialog.SetDataSetXml(xml);
            dialog.SetGroupCaption(caption);
        },
        [&](CDlg_Hjd_Setting& dialog) { xml = dialog.GetDataSetXml(); });
}
