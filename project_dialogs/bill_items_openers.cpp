// The facade's opener of the bill and norm items.
#include "frame/kw_common_ui_interface.h"
#include "frame/opener.h"
#include "project_dialogs/bill_items_dialog.h"

int CKwCommonUIInterface::AddQdde(const CString& nodeCode, NDataModelDataSet*& chosen, CWnd* parent) {
    return frame::OpenDialog<CDlgAddQdDe>([&](CDlgAddQdDe& dialog) { dialog.SetNodeCode(nodeCode); },
                                          [&](CDlgAddQdDe& dialog) { chosen = dialog.TakeResult(); }, parent);
}
