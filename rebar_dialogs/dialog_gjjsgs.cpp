#include "rebar_dialogs/dialog_gjjsgs.h"

#include "resources/resource.h"

#include <dataservice/vector_graph_tables.h>
#include <logicdata/message_box.h>
#include <reginfo/kw_reg_opr.h>

namespace {

const wchar_t kParm[] = L"id";
const wchar_t kValue[] = L"combinedzs";
const wchar_t kWholeNumber[] = L"($zhengss$)";

const wchar_t kLayout[] =
    L"<?xml version=\"1.0\" encoding=\"GB2312\" ?><GridSet><GridHeaderFace>"
    L"<Section Alignment=\"left\" Caption=\"参数\" Width=\"110\" ColumnName=\"id\"/>"
    L"<Section Alignment=\"left\" Caption=\"参数值\" Width=\"91\" ColumnName=\"combinedzs\"/>"
    L"</GridHeaderFace></GridSet>";

const wchar_t* const kRows[][2] = {
    {L"A(上加密高度)", L"500"},  {L"B(下加密高度)", L"500"},  {L"C(中间加密高度)", L"0"},  {L"H(总高度)", L"3000"},
    {L"A1(上加密间距)", L"100"}, {L"A2(下加密间距)", L"100"}, {L"A3(中间加密间距)", L"0"}, {L"A4(非加密间距)", L"200"},
};

}  // namespace

BEGIN_MESSAGE_MAP(CDialog_Gjjsgs, CDialogMgr)
    ON_NOTIFY(GN_FOCUS_CHANGED, IDC_GJJSGS_GRID, &CDialog_Gjjsgs::OnFocusChanged)
    ON_NOTIFY(GN_BEFORE_STORE, IDC_GJJSGS_GRID, &CDialog_Gjjsgs::OnBeforeStore)
    ON_EN_KILLFOCUS(IDC_GJJSGS_FORMULA, &CDialog_Gjjsgs::OnFormulaKillFocus)
END_MESSAGE_MAP()

CDialog_Gjjsgs::CDialog_Gjjsgs(CWnd* parent)
    : CDialogMgr(IDD_GJJSGS, parent, nullptr, true), m_pDataSet(new NDataModelDataSet) {}

CDialog_Gjjsgs::~CDialog_Gjjsgs() {
    m_grid.SetDataSet(nullptr);
    delete m_pDataSet;
}

void CDialog_Gjjsgs::DoDataExchange(CDataExchange* dx) {
    CDialogMgr::DoDataExchange(dx);
    DDX_Control(dx, IDC_GJJSGS_DRAWING, m_drawing);
    DDX_Control(dx, IDC_GJJSGS_GRID, m_grid);
    DDX_Text(dx, IDC_GJJSGS_FORMULA, m_strFormula);
    DDX_Text(dx, IDC_GJJSGS_RESULT, m_strResult);
}

BOOL CDialog_Gjjsgs::OnInitDialog() {
    CDialogMgr::OnInitDialog();
    SetWindowText(L"箍筋根数计算器");
    m_grid.LoadGridSet(kLayout);
    m_grid.SetFixedCount(1);
    m_pDataSet->AddField(kParm, DM_FIELD_WSTRING, 0);
    m_pDataSet->AddField(kValue, DM_FIELD_WSTRING, 0);
    for (const auto& row : kRows) {
        const int r = m_pDataSet->InsertRow(0);
        m_pDataSet->SetAsString(kParm, r, row[0]);
        m_pDataSet->SetAsString(kValue, r, row[1]);
    }
    m_grid.SetDataSet(m_pDataSet);
    UpdateData(FALSE);

    BYTE* buffer = nullptr;
    int length = 0;
    CAccessSysData_VectorGraph_GjTable table;
    if (table.GetVectorGraph(3, 1, buffer, length) && length > 0) {
        m_drawing.GetDocument()->Reset();
        m_drawing.LoadFile(buffer, size_t(length));
        m_drawing.ZoomAll();
        Invalidate();
    }
    return TRUE;
}

rebar_dialogs::StirrupZones CDialog_Gjjsgs::Zones() const {
    rebar_dialogs::StirrupZones zones;
    for (int i = 0; i < 8; ++i) zones[size_t(i)] = m_pDataSet->GetAsString(kValue, i + 1);
    return zones;
}

bool CDialog_Gjjsgs::Evaluate() {
    int count = 0;
    const CString fault = rebar_dialogs::StirrupCount(m_strFormula, Zones(), count);
    if (!fault.IsEmpty()) {
        m_strResult.Empty();
        UpdateData(FALSE);
        UIFunction::KWMessageBox(fault, L"", MB_ICONWARNING);
        return false;
    }
    m_strResult.Format(L"%d", count);
    UpdateData(FALSE);
    return true;
}

void CDialog_Gjjsgs::OnFocusChanged(NMHDR*, LRESULT* result) {
    // The parameter names are not edited.
    m_grid.SetAllowEdit(m_grid.GetFieldName(m_grid.GetCol()) != kParm);
    m_grid.Invalidate();
    *result = 0;
}

void CDialog_Gjjsgs::OnBeforeStore(NMHDR* header, LRESULT* result) {
    const GridNotify& notify = *reinterpret_cast<GridNotify*>(header);
    *result = 0;
    if (!CKwRegOpr::CheckValue(kWholeNumber, notify.text)) {
        CString message;
        message.Format(L"%d行%d列：%s不符合格式", notify.row + 1, notify.column + 1, notify.text.GetString());
        UIFunction::KWMessageBox(message, L"", MB_ICONWARNING);
        *result = GN_REFUSE;
        return;
    }
    const int row = notify.row + 1;
    const CString field = m_grid.GetFieldName(notify.column);
    const CString old = m_pDataSet->GetAsString(field, row);
    m_pDataSet->SetAsString(field, row, notify.text);
    const CString fault = rebar_dialogs::StirrupZoneError(Zones());
    if (!fault.IsEmpty()) {
        m_pDataSet->SetAsString(field, row, old);
        UIFunction::KWMessageBox(fault, L"", MB_ICONWARNING);
        *result = GN_REFUSE;
        return;
    }
    UpdateData(TRUE);
    Evaluate();
}

void CDialog_Gjjsgs::OnFormulaKillFocus() {
    UpdateData(TRUE);
    Evaluate();
}

void CDialog_Gjjsgs::OnOK() {
    m_grid.SetEditing(FALSE);
    if (!UpdateData(TRUE)) return;
    // The count is only checked here: the result edit keeps what it holds.
    int count = 0;
    const CString fault = rebar_dialogs::StirrupCount(m_strFormula, Zones(), count);
    if (!fault.IsEmpty()) {
        UIFunction::KWMessageBox(fault, L"", MB_ICONWARNING);
        return;
    }
    EndDialog(IDOK);
}
