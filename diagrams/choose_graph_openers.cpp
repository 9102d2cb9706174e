// The facade's shape chooser.
#include "diagrams/choose_graph.h"
#include "frame/kw_common_ui_interface.h"
#include "frame/opener.h"

int CKwCommonUIInterface::ChoooseGraph(CUIntArray& allowedIds, CString& chosenId, CWnd* parent) {
    return frame::OpenDialog<CDlg_ChooseGraph>(
        [&](CDlg_ChooseGraph& dialog) {
            dialog.m_bRestricted = 1;
            dialog.m_bBrowse = 0;
            dialog.m_arrAllowedIds.Copy(allowedIds);
        },
        [&](CDlg_ChooseGraph& dialog) { chosenId = dialog.m_strChosenId; }, parent);
}

int CKwCommonUIInterface::ChoooseGraph(CString& chosenId, CWnd* parent) {
    return frame::OpenDialog<CDlg_ChooseGraph>(
        [](CDlg_ChooseGraph&) {}, [&](CDlg_ChooseGraph& dialog) { chosenId = dialog.m_strChosenId; }, parent);
}
