// The facade's opener of the other-rebar editor.
#include "frame/kw_common_ui_interface.h"
#include "frame/opener.h"
#include "rebar_dialogs/dlg_liang_fjgj.h"

int CKwCommonUIInterface::GetQtgj(CString notation, CString rowXml, int typeCode, CString& figureList,
                                  CString& rowXmlOut, CWnd* parent, int stirrupFlag, const CString& title,
                                  const CString& defaultFigure) {
    // The first lambda fills the dialog from the arguments, the second reads its results.
    // figureList and rowXmlOut are written only in the second, so they keep the caller's values if
    // it does not run. The default figure goes in through a setter, like the title.
    return frame::OpenDialog<CDlgLiangFjgj>(
        [&](CDlgLiangFjgj& dialog) {
            dialog.m_strDefaultGj = notation;
            dialog.m_strQtgjXml = rowXml;
            dialog.m_nComType = typeCode;
            dialog.m_bStirrup = stirrupFlag;
            dialog.SetTitle(title);
            dialog.SetDefaultTh(defaultFigure);
        },
        [&](CDlgLiangFjgj& dialog) {
            figureList = dialog.m_strThList;
            rowXmlOut = dialog.m_strQtgjXml;
        },
        parent);
}
