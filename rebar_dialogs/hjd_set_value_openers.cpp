// The facade's launcher of the three-values dialog.
#include "frame/kw_common_ui_interface.h"
#include "frame/opener.h"
#include "rebar_dialogs/hjd_set_value.h"

int CKwCommonUIInterface::ShowSetValue(const CString& title, const CStringArray& names, const CStringArray& values,
                                       const CStringArray& checks, const CStringArray& constLists,
                                       const CStringArray& hints, const CStringArray& examples, CStringArray& out) {
    // OK reads the third check and constant list; names and values of
    // another length leave the template's labels and edits.
    if (checks.GetSize() < 3 || constLists.GetSize() < 3) return 0;
    return frame::OpenDialog<CDlg_Hjd_SetValue>(
        [&](CDlg_Hjd_SetValue& dialog) {
            dialog.SetTitle(title);
            dialog.SetValueInfo(names, values, checks);
            dialog.SetConstList(constLists);
            dialog.SetExampleInfo(examples);
            dialog.SetHintInfo(hints);
        },
        [&](CDlg_Hjd_SetValue& dialog) { dialog.GetValues(out); });
}
