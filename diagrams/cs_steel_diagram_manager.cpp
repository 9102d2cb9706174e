#include "diagrams/cs_steel_diagram_manager.h"

#include "diagrams/cs_shape_exchange.h"
#include "diagrams/steel_diagram_manager.h"
#include "resources/resource.h"

#include <logicdata/message_box.h>
#include <mfc/file_dialog.h>

#include <cwchar>

namespace {
using Fields = CProject_CustomizeSteelDiagramTable::CFieldInfo;
constexpr DWORD kFileDialogFlags = 518;  // multiple selection, no read-only box, overwrite prompt
}  // namespace

// ---- CDlg_CsSteelDiagramManager ----

BEGIN_MESSAGE_MAP(CDlg_CsSteelDiagramManager, CDialog)
    ON_BN_CLICKED(IDC_CSMANAGER_IMPORT, &CDlg_CsSteelDiagramManager::OnImport)
    ON_BN_CLICKED(IDC_CSMANAGER_EXPORT, &CDlg_CsSteelDiagramManager::OnExport)
    ON_BN_CLICKED(IDC_CSMANAGER_DELETE, &CDlg_CsSteelDiagramManager::OnDelete)
    ON_MESSAGE(CVectorDiagram::kClickMessage, &CDlg_CsSteelDiagramManager::OnCellClick)
END_MESSAGE_MAP()

CDlg_CsSteelDiagramManager::CDlg_CsSteelDiagramManager(CWnd* parent) : CDialog(IDD_CS_STEEL_MANAGER, parent) {}

CDlg_CsSteelDiagramManager::~CDlg_CsSteelDiagramManager() = default;

void CDlg_CsSteelDiagramManager::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CSMANAGER_LIST, m_list);
}

BOOL CDlg_CsSteelDiagramManager::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.SetDiaWidth(150);
    m_list.SetDiaHeight(100);
    m_list.SetDiaCount(int(m_arrIds.GetSize()));
    m_list.InitDia();
    choose(CString());
    Refresh();
    return TRUE;
}

void CDlg_CsSteelDiagramManager::Refresh() {
    m_pResult = std::make_unique<CProject_CustomizeSteelDiagramTable>();
    std::unique_ptr<CSQLDataSet> shapes(CAccessProject_CustomizeSteelDiagramTable().GetDataSet());
    CArray<CMemFile*, CMemFile*> drawings;
    if (shapes) {
        shapes->ResetSortField();
        shapes->AddSortField(Fields::id, 1);
        shapes->Sort();
        for (int row = 1; row <= shapes->GetRowCount(); ++row) {
            shapes->RowsCopy(row, row, 0, m_pResult.get());
            // A shape without a drawing keeps an empty cell, so that every
            // cell stands for the row of its place.
            drawings.Add(CSteeldiagramManager::Instance()->GetCsDiagramFile(shapes->GetAsString(Fields::id, row)));
        }
    }
    m_list.SetVectorFiles(drawings, FALSE);
    m_list.RedrawVector();
}

void CDlg_CsSteelDiagramManager::choose(const CString& id) {
    m_strChosenId = id;
    GetDlgItem(IDC_CSMANAGER_DELETE)->EnableWindow(!id.IsEmpty());
}

LRESULT CDlg_CsSteelDiagramManager::OnCellClick(WPARAM, LPARAM lParam) {
    const int index = int(lParam);
    if (m_pResult && index >= 0 && index < m_pResult->GetRowCount())
        choose(m_pResult->GetAsString(Fields::id, index + 1));
    return 0;
}

void CDlg_CsSteelDiagramManager::OnDelete() {
    if (m_strChosenId.IsEmpty()) return;
    if (UIFunction::KWMessageBox(L"确定要删除自定义简图" + m_strChosenId + L"吗？", L"", MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    int logId = 0;
    for (int row = 1; m_pResult && row <= m_pResult->GetRowCount(); ++row)
        if (m_pResult->GetAsString(Fields::id, row) == m_strChosenId)
            logId = m_pResult->GetAsInteger(Fields::log_id, row);
    if (CAccessProject_CustomizeSteelDiagramTable().DeleteSteelById(m_strChosenId)) {
        CSteeldiagramManager::Instance()->RemoveCsDiagram(m_strChosenId, logId);
        m_bDeleted = 1;
    } else {
        UIFunction::KWMessageBox(L"删除失败！", L"", MB_OK);
    }
    choose(CString());
    Refresh();
}

void CDlg_CsSteelDiagramManager::OnImport() {
    CFileDialog dialog(TRUE, nullptr, nullptr, kFileDialogFlags,
                       L"kwdb FILES (*.kwdb)|*.kwdb|kwjt Files (*.kwjt)|*.kwjt||", this);
    if (dialog.DoModal() != IDOK) return;
    CString error;
    if (!diagrams::IsCsShapeFileExtension(dialog.GetFileExt()) ||
        diagrams::ImportCsShapeFile(dialog.GetPathName(), error) < 0) {
        UIFunction::KWMessageBox(L"导入失败！", L"", MB_OK);
        return;
    }
    // The project's shapes were replaced: drawings cached under their ids are stale.
    CSteeldiagramManager::Instance()->RemoveAllCsDiagrams();
    m_bImported = 1;
    choose(CString());
    Refresh();
}

void CDlg_CsSteelDiagramManager::OnExport() {
    CFileDialog dialog(FALSE, L".kwjt", nullptr, kFileDialogFlags, L"kwjt Files (*.kwjt)|*.kwjt||", this);
    if (dialog.DoModal() != IDOK) return;
    CString error;
    if (diagrams::ExportCsShapeFile(dialog.GetPathName(), error) < 0)
        UIFunction::KWMessageBox(L"导出失败！", L"", MB_OK);
}

// ---- CDlg_CsSteelPickUpSet ----

BEGIN_MESSAGE_MAP(CDlg_CsSteelPickUpSet, CDialog)
    ON_BN_CLICKED(IDC_PICKUP_PLINE, &CDlg_CsSteelPickUpSet::OnPolylineClicked)
END_MESSAGE_MAP()

CDlg_CsSteelPickUpSet::CDlg_CsSteelPickUpSet(CWnd* parent) : CDialog(IDD_CS_STEEL_PICKUP_SET, parent) {}

CDlg_CsSteelPickUpSet::~CDlg_CsSteelPickUpSet() = default;

void CDlg_CsSteelPickUpSet::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PICKUP_LOWER, m_editLower);
    DDX_Control(dx, IDC_PICKUP_UPPER, m_editUpper);
}

BOOL CDlg_CsSteelPickUpSet::OnInitDialog() {
    CDialog::OnInitDialog();
    m_editLower.SetWindowText(m_strLower);
    m_editUpper.SetWindowText(m_strUpper);
    CheckDlgButton(IDC_PICKUP_PLINE, m_nMode == 2 ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_PICKUP_LINE, m_nMode == 1 ? BST_UNCHECKED : BST_CHECKED);
    OnPolylineClicked();
    return TRUE;
}

void CDlg_CsSteelPickUpSet::OnPolylineClicked() {
    const BOOL polylines = IsDlgButtonChecked(IDC_PICKUP_PLINE) == BST_CHECKED;
    m_editLower.EnableWindow(polylines);
    m_editUpper.EnableWindow(polylines);
}

namespace {
// The width a text gives; false for a text that is no number.
bool widthOf(const CString& text, double& width) {
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty()) return false;
    wchar_t* end = nullptr;
    width = wcstod(trimmed.GetString(), &end);
    return end && *end == L'\0';
}
}  // namespace

void CDlg_CsSteelPickUpSet::OnOK() {
    const bool polylines = IsDlgButtonChecked(IDC_PICKUP_PLINE) == BST_CHECKED;
    const bool lines = IsDlgButtonChecked(IDC_PICKUP_LINE) == BST_CHECKED;
    if (!polylines && !lines) {
        AfxMessageBox(L"请选择需要提取的线型！", MB_OK);
        return;
    }
    CString lower, upper;
    m_editLower.GetWindowText(lower);
    m_editUpper.GetWindowText(upper);
    double low = 0, high = 0;
    if (!widthOf(lower, low) || !widthOf(upper, high)) {
        AfxMessageBox(L"线宽必须是数字！", MB_OK);
        return;
    }
    if (low > high) {
        AfxMessageBox(L"线宽下限不能大于上限！", MB_OK);
        return;
    }
    m_nMode = polylines && lines ? 3 : polylines ? 1 : 2;
    m_strLower = lower;
    m_strUpper = upper;
    EndDialog(IDOK);
}
