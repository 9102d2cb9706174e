/*
 * Keeps a parameter grid and a drawing in step over one dataset. OnInitDialog completes and sorts
 * the rows, writes their values onto the drawing and then gives the rows to the grid. From there
 * an edit in the grid reaches the drawing through OnGridBeforeStore, and an edit on the drawing
 * reaches the dataset through OnViewParmEdited. Rows and drawing texts are matched by parameter
 * name, not by position.
 */
#include "diagrams/steel_parm_modify.h"

#include "frame/specconst_reg_manager.h"
#include "resources/resource.h"

#include <dataservice/shape_tables.h>
#include <logicdata/message_box.h>
#include <projectdb/customize_steel_diagram_table.h>

#include <memory>

namespace {

using Fields = CSysSteelDiagram_ParamsTable::CFieldInfo;

// ColumnName ties a column to its dataset field; Enable="0" closes the name column to editing.
const wchar_t kGridLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"钢筋参数\" ColumnName=\"parmname\" Width=\"85\" Alignment=\"left\" Enable=\"0\"/>"
    L"<Section Caption=\"参数值\" ColumnName=\"parmvalue\" Width=\"85\" Alignment=\"left\"/>"
    L"</GridHeaderFace></GridSet>";

}  // namespace

// The second entry receives what CVectorViewParm_Parms::OnEndEdit sends; it matches on both the
// code and the view's control id.
BEGIN_MESSAGE_MAP(CDlg_SteelParmModify, CDialog_Common)
    ON_NOTIFY(GN_BEFORE_STORE, IDC_STEELPARM_GRID, &CDlg_SteelParmModify::OnGridBeforeStore)
    ON_NOTIFY(CVectorViewParm_Parms::kParmEditedCode, IDC_STEELPARM_VIEW, &CDlg_SteelParmModify::OnViewParmEdited)
END_MESSAGE_MAP()

CDlg_SteelParmModify::CDlg_SteelParmModify(CWnd* parent) : CDialog_Common(IDD_STEEL_PARM_MODIFY, parent) {}

CDlg_SteelParmModify::~CDlg_SteelParmModify() = default;

void CDlg_SteelParmModify::DoDataExchange(CDataExchange* dx) {
    CDialog_Common::DoDataExchange(dx);
    DDX_Control(dx, IDC_STEELPARM_GRID, m_grid);
    DDX_Control(dx, IDC_STEELPARM_VIEW, m_view);
    DDX_Control(dx, IDC_STEELPARM_FORMULA, m_editFormula);
}

BOOL CDlg_SteelParmModify::OnInitDialog() {
    // Comes first because the base class runs DoDataExchange, which attaches the three control
    // members to their windows; they cannot be used before that.
    CDialog_Common::OnInitDialog();
    m_grid.LoadGridSet(kGridLayout);
    m_grid.SetAllowEdit(TRUE);
    m_editFormula.SetWindowText(m_strFormula);
    if (m_pVectorFile) m_view.GetDocument()->OpenDocument(m_pVectorFile);

    if (m_pParmDataSet) {
        // A set supplied without one of these columns gets it here, since the code below and the
        // grid read both by name.
        for (const wchar_t* field : {Fields::parmName, Fields::ParmValue})
            if (m_pParmDataSet->GetColNum(field) < 0) m_pParmDataSet->AddField(field, DM_FIELD_WSTRING);
        if (m_pParmDataSet->GetRowCount() == 0) fillEmpty();
        m_pParmDataSet->ResetSortField();
        m_pParmDataSet->AddSortField(Fields::parmName, 1);
        // Sorted before the grid receives the set and before the drawing looks rows up, so no row
        // number taken later goes stale.
        m_pParmDataSet->Sort();
    }

    showValuesOnDrawing();
    m_view.ZoomAll();
    m_grid.SetDataSet(m_pParmDataSet);
    // The names are read-only: the cursor starts on the first value.
    if (m_pParmDataSet && m_pParmDataSet->GetRowCount() > 0) m_grid.SetCellFocused(CGridCell(1, 0));
    SetDlgItemText(IDC_STEELPARM_ID, m_strDiagramId);
    return TRUE;
}

// Called only for a set without rows. Finding no stored parameters leaves it empty, which the rest
// of the dialog accepts.
void CDlg_SteelParmModify::fillEmpty() {
    if (m_bCsDiagram) {
        CKW_TranStringDataSet* stored = nullptr;
        if (!CAccessProject_CustomizeSteelDiagramTable().GetFormulaParams(m_strDiagramId, stored) || !stored) return;
        // This set belongs to the caller, unlike the one from the system library below, so it is
        // freed on return.
        std::unique_ptr<CKW_TranStringDataSet> owned(stored);
        for (int i = 1; i <= owned->GetRowCount(); ++i) {
            const int row = m_pParmDataSet->InsertRow(i);
            m_pParmDataSet->SetAsString(Fields::parmName, row, owned->GetAsString(Fields::parmName, i));
            m_pParmDataSet->SetAsString(Fields::ParmValue, row, owned->GetAsString(Fields::ParmValue, i));
        }
        return;
    }
    // The service keeps the set it hands out.
    NDataModelDataSet* names = CAccessSysData_SteelDiagram_ParamsTable().Get_SteelJTParms_DataSet(
        _wtoi(m_strDiagramId));
    // A null set simply adds no rows. The place of insertion does not matter, because OnInitDialog
    // sorts by name afterwards.
    for (int i = 1; names && i <= names->GetRowCount(); ++i) {
        const int row = m_pParmDataSet->InsertRow(0);
        m_pParmDataSet->SetAsString(Fields::parmName, row, names->GetAsString(Fields::parmName, i));
        m_pParmDataSet->SetAsString(Fields::ParmValue, row, L"");
    }
}

// Rows count from 1, so 0 can mean "not found"; it is also the answer when there is no dataset. Of
// rows with the same name the first is returned.
int CDlg_SteelParmModify::rowOf(const CString& name) const {
    for (int row = 1; m_pParmDataSet && row <= m_pParmDataSet->GetRowCount(); ++row)
        if (m_pParmDataSet->GetAsString(Fields::parmName, row) == name) return row;
    return 0;
}

void CDlg_SteelParmModify::showValuesOnDrawing() {
    CStringArray names, texts;
    m_view.GetParms(names, texts);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        const int row = rowOf(names[i]);
        // A row other than 0 proves that the dataset exists, so it is not tested again. A
        // parameter without a row is treated like one with an empty value and shows its name,
        // which keeps it visible on the drawing.
        const CString value = row ? m_pParmDataSet->GetAsString(Fields::ParmValue, row) : CString();
        m_view.SetParmValue(names[i], value.IsEmpty() ? names[i] : value);
    }
    if (m_view.GetSafeHwnd()) m_view.Invalidate();
}

// Runs before the grid stores the text, so a refusal leaves both the row and the drawing with the
// former value. The dataset is not written here.
void CDlg_SteelParmModify::OnGridBeforeStore(NMHDR* header, LRESULT* result) {
    auto* notify = reinterpret_cast<GridNotify*>(header);
    *result = 0;
    if (m_bCheck && !CSpecConst_RegManager::Instance()->CheckValue(notify->text)) {
        UIFunction::KWMessageBox(L"输入不符合规则!", L"", 0);
        *result = GN_REFUSE;
        return;
    }
    // The drawing shows the accepted value (the name while it is empty).
    const int row = notify->row + 1;
    if (m_pParmDataSet && row >= 1 && row <= m_pParmDataSet->GetRowCount()) {
        const CString name = m_pParmDataSet->GetAsString(Fields::parmName, row);
        m_view.SetParmValue(name, notify->text.IsEmpty() ? name : notify->text);
        m_view.Invalidate();
    }
}

void CDlg_SteelParmModify::OnViewParmEdited(NMHDR* header, LRESULT* result) {
    auto* notify = reinterpret_cast<CVectorViewParm_Parms::NMParmEdit*>(header);
    *result = 0;
    const int row = rowOf(notify->strParmName);
    // A parameter that has no row keeps its new text on the drawing only.
    if (!row) return;
    m_pParmDataSet->SetAsString(Fields::ParmValue, row, notify->strParmText);
    m_grid.Refresh();
}

void CDlg_SteelParmModify::OnOK() {
    // Read while the edit control still exists; the opener sees the member after the dialog has
    // closed.
    m_editFormula.GetWindowText(m_strFormula);
    m_grid.FreeGridList();
    EndDialog(IDOK);
}

void CDlg_SteelParmModify::OnCancel() {
    m_grid.FreeGridList();
    CDialog_Common::OnCancel();
}
