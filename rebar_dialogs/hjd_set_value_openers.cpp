// The facade's launcher of the three-values dialog.
#include "frame/kw_common_ui_interface.h"
#include "frame/opener.h"
#include "rebar_dialogs/hjd_set_value.h"

int CKwCommonUIInterface::ShowSetValue(const CString& title, const CStringArray& names, const CStringArray& values,
                                       const CStringArray& checks, const CStringArray& constLists,
                                       const CStringArray& hints, const CStringArray& examples, CStringArray& out) {
    // The dialog reads the third entry of each of these lists.
    if (names.GetSize() != 3 || values.GetSize() != 3 || checks.GetSize() != 3 || constLists.GetSize() != 3) return 0;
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
