/*
 * Edits the feature lines of a bill item in one grid and lets the user take over variables picked
 * in a second one. Changes go straight into m_pXMTZDataSet, and the features grid is then given
 * the data set again. Neither data set is created here, so both pointers have to be set before
 * OnInitDialog hands them to the grids. Grid rows count from 0 and data set rows from 1, hence the
 * conversions by one.
 */
#include "project_dialogs/item_features_dialog.h"

#include "resources/resource.h"

#include <projectdb/qdde_xmatt_table.h>

using XMAtt = CProject_QDDE_XMAttTable::CFieldInfo;

namespace {

const wchar_t kFeaturesLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"特项名称\" Width=\"150\" ColumnName=\"parmdisplayname\" Alignment=\"Left\" WordWrap=\"true\"/>"
    L"<Section Caption=\"特征值\" Width=\"70\" ColumnName=\"parmvalue\" Alignment=\"Left\" WordWrap=\"true\"/>"
    L"<Section Caption=\"归并条件\" Width=\"100\" ColumnName=\"listdata\" Alignment=\"Left\" WordWrap=\"true\"/>"
    L"<Section Caption=\"输出\" Width=\"70\" ColumnName=\"output1\" Alignment=\"Left\" WordWrap=\"true\"/>"
    L"</GridHeaderFace></GridSet>";

const wchar_t kVariablesLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"变量名称\" Width=\"120\" ColumnName=\"name\" Enable=\"0\" Alignment=\"Left\" WordWrap=\"true\"/>"
    L"<Section Caption=\"变量\" Width=\"70\" ColumnName=\"value\" Enable=\"0\" Alignment=\"Left\" WordWrap=\"true\"/>"
    L"</GridHeaderFace></GridSet>";

}  // namespace

BEGIN_MESSAGE_MAP(CDialog_QDDE_XMTZ, CDialog_Common)
    ON_BN_CLICKED(IDC_XMTZ_ADD, &CDialog_QDDE_XMTZ::OnAddLine)
    ON_BN_CLICKED(IDC_XMTZ_DELETE, &CDialog_QDDE_XMTZ::OnDeleteLine)
END_MESSAGE_MAP()

CDialog_QDDE_XMTZ::CDialog_QDDE_XMTZ(CWnd* parent) : CDialog_Common(IDD_QDDE_XMTZ, parent) {}

CDialog_QDDE_XMTZ::~CDialog_QDDE_XMTZ() = default;

void CDialog_QDDE_XMTZ::DoDataExchange(CDataExchange* dx) {
    CDialog_Common::DoDataExchange(dx);
    DDX_Control(dx, IDC_XMTZ_FEATURES, m_gridFeatures);
    DDX_Control(dx, IDC_XMTZ_VARIABLES, m_gridVariables);
}

BOOL CDialog_QDDE_XMTZ::OnInitDialog() {
    CDialog_Common::OnInitDialog();
    m_gridFeatures.LoadGridSet(kFeaturesLayout);
    m_gridFeatures.SetDataSet(m_pXMTZDataSet);
    // Only the features grid is put into input mode. OnAddLine repeats this call after setting the
    // data set again.
    m_gridFeatures.SetInputMode();
    m_gridVariables.LoadGridSet(kVariablesLayout);
    m_gridVariables.SetDataSet(m_pVariableDataSet);
    return TRUE;
}

void CDialog_QDDE_XMTZ::OnAddLine() {
    if (!m_pXMTZDataSet) return;
    const int row = m_pXMTZDataSet->InsertRow(0);
    // Ties the new line to the bill item being edited. The three feature texts are not written,
    // which lets fillFromVariable fill them in one go.
    m_pXMTZDataSet->SetAsString(XMAtt::QDNumber, row, m_strQDNumber);
    m_pXMTZDataSet->SetAsInteger(XMAtt::Output1, row, 1);
    m_pXMTZDataSet->SetAsInteger(XMAtt::ID, row, -1);  // not stored yet
    m_gridFeatures.SetDataSet(m_pXMTZDataSet);
    m_gridFeatures.SetInputMode();
}

void CDialog_QDDE_XMTZ::OnDeleteLine() {
    const int focused = m_gridFeatures.GetRow();
    // With 3 rows a focus of 2 deletes data set row 3, while a focus of 3 would mean row 4 and is
    // refused, as is -1 for no focus.
    if (!m_pXMTZDataSet || focused == -1 || focused + 1 > m_pXMTZDataSet->GetRowCount()) return;
    m_pXMTZDataSet->DeleteRow(focused + 1);
    m_gridFeatures.SetDataSet(m_pXMTZDataSet);
    m_gridFeatures.Invalidate();
}

// Works in two ways: a blank feature line takes the whole variable, while a line with text gets
// only the picked cell's text, added to the focused column.
void CDialog_QDDE_XMTZ::fillFromVariable() {
    // Without variables there is nothing to take.
    if (!m_gridVariables.GetDataSet() || !m_pXMTZDataSet) return;
    const CGridCell picked = m_gridVariables.GetCellFocused();
    // Column 0 holds the variable names; a pick there changes nothing.
    if (picked.x == 0) return;
    const CString text = m_gridVariables.GetCellText(picked);
    const int focused = m_gridFeatures.GetRow();
    if (focused < 0 || focused >= m_pXMTZDataSet->GetRowCount()) return;
    const int row = focused + 1;
    NDataModelDataSet& features = *m_pXMTZDataSet;
    // A blank line has no text at the positions of the three feature texts.
    if (features.GetAsString(CProject_QDDE_XMAttTable::parmdisplayname_Index, row).IsEmpty() &&
        features.GetAsString(CProject_QDDE_XMAttTable::parmvalue_Index, row).IsEmpty() &&
        features.GetAsString(CProject_QDDE_XMAttTable::listdata_Index, row).IsEmpty()) {
        // The value is read from column 1 of the picked row. A variable "b" with value "300" fills
        // the line with "b", "300" and "=300".
        const CString value = m_gridVariables.GetCellText(CGridCell(1, picked.y));
        features.SetAsString(XMAtt::parmdisplayname, row, m_gridVariables.GetCellText(CGridCell(0, picked.y)));
        features.SetAsString(XMAtt::parmvalue, row, value);
        features.SetAsString(XMAtt::listdata, row, L"=" + value);
        m_gridFeatures.SetDataSet(m_pXMTZDataSet);
        return;
    }
    const int column = m_gridFeatures.GetCol();
    if (!m_gridFeatures.GetColumns().Exists(column)) return;
    const CString field = m_gridFeatures.GetColumns()[column].GetCaption();
    // The output switch holds a code, never text.
    if (field.CompareNoCase(XMAtt::Output1) == 0 || features.GetColNum(field) < 0) return;
    // The text is appended, not replaced: a cell with "A" becomes "AB" when "B" is picked, so
    // several picks can build up one entry.
    features.SetAsString(field, row, features.GetAsString(field, row) + text);
    m_gridFeatures.SetDataSet(m_pXMTZDataSet);
}

BOOL CDialog_QDDE_XMTZ::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    const int code = int(header->code);
    if (code == GN_FOCUS_CHANGED && (header->idFrom == IDC_XMTZ_FEATURES || header->idFrom == IDC_XMTZ_VARIABLES)) {
        CWnd* grid = GetDlgItem(int(header->idFrom));
        // Repaints the whole grid, not just the cells that lost or gained the focus.
        if (grid) grid->InvalidateRect(nullptr, TRUE);
    } else if (code == GN_CELL_PICKED && header->idFrom == IDC_XMTZ_VARIABLES) {
        fillFromVariable();
    }
    // The base class gets every notification, including those handled above, and its result is the
    // one returned.
    return CDialog_Common::OnNotify(wParam, lParam, result);
}
