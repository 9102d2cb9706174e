// The facade's opener of the item-feature dialog.
#include "frame/kw_common_ui_interface.h"
#include "frame/opener.h"
#include "project_dialogs/item_features_dialog.h"

int CKwCommonUIInterface::GetInPutFromDlg_QDDE_XMTZ(NDataModelDataSet* features, NDataModelDataSet* variables,
                                                    const CString& number) {
    if (!features) return 0;
    // The dialog edits the caller's datasets in place: nothing to copy on OK.
    return frame::OpenDialog<CDialog_QDDE_XMTZ>(
        [&](CDialog_QDDE_XMTZ& dialog) {
            dialog.m_strQDNumber = number;
            dialog.m_pXMTZDataSet = features;
            dialog.m_pVariableDataSet = variables;
        },
        [](CDialog_QDDE_XMTZ&) {}, nullptr);
}
