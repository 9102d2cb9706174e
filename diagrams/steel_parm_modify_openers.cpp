// The facade's shape-parameter editor.
#include "diagrams/steel_parm_modify.h"
#include "frame/kw_common_ui_interface.h"
#include "frame/opener.h"

// m_bCsDiagram keeps its default of 0, so an empty parameter set is filled from the system
// library. The caller's set is edited in place, while the formula is passed by copy and handed
// back through formulaOut.
int CKwCommonUIInterface::SteelParmModify(CMemFile* drawing, int figure, CString formula, NDataModelDataSet* parameters,
                                          CString& formulaOut, CWnd* parent, int checkFlag) {
    return frame::OpenDialog<CDlg_SteelParmModify>(
        [&](CDlg_SteelParmModify& dialog) {
            // The number travels as text; fillEmpty turns it back with _wtoi.
            dialog.m_strDiagramId.Format(L"%d", figure);
            dialog.m_strFormula = formula;
            dialog.m_pParmDataSet = parameters;
            dialog.m_pVectorFile = drawing;
            dialog.m_bCheck = checkFlag;
        },
        [&](CDlg_SteelParmModify& dialog) { formulaOut = dialog.m_strFormula; }, parent);
}
