#include "diagrams/choose_graph.h"

#include "diagrams/cs_steel_diagram_manager.h"
#include "diagrams/steel_diagram_manager.h"
#include "frame/module_instance.h"
#include "resources/resource.h"

#include <dataservice/shape_tables.h>
#include <logicdata/resource_override.h>
#include <projectdb/customize_steel_diagram_table.h>

#include <algorithm>

namespace {
using ShapeFields = CSysSteelDiagramTable::CFieldInfo;
using LibFields = CSysSteelDiagram_LibTable::CFieldInfo;
using CsFields = CProject_CustomizeSteelDiagramTable::CFieldInfo;

// The controls restricted mode hides: everything but the list, the manage button and Cancel.
constexpr int kSearchControls[] = {IDC_CHOOSE_HOOKS,        IDC_CHOOSE_BENDS,          IDC_CHOOSE_NUMBER,
                                   IDC_CHOOSE_BY_FEATURES,  IDC_CHOOSE_BY_NUMBER,      IDC_CHOOSE_NUMBER_LABEL,
                                   IDC_CHOOSE_NUMBER_GROUP, IDC_CHOOSE_FEATURES_GROUP, IDC_CHOOSE_BENDS_LABEL,
                                   IDC_CHOOSE_HOOKS_LABEL,  IDC_CHOOSE_HELP_GROUP,     IDC_CHOOSE_HELP};

// The figure-number range a typed text stands for; false for none.
bool numberRange(const CString& typed, int& low, int& high) {
    const int length = typed.GetLength();
    if (length == 0 || length > 4) return false;
    static const wchar_t* const kLow[] = {L"000", L"00", L"0", L""};
    static const wchar_t* const kHigh[] = {L"999", L"99", L"9", L""};
    low = _wtoi(typed + kLow[length - 1]);
    high = _wtoi(typed + kHigh[length - 1]);
    return true;
}
}  // namespace

BEGIN_MESSAGE_MAP(CDlg_ChooseGraph, CDialog)
    ON_CBN_SELENDOK(IDC_CHOOSE_BENDS, &CDlg_ChooseGraph::OnBendsChosen)
    ON_CBN_SELENDOK(IDC_CHOOSE_HOOKS, &CDlg_ChooseGraph::OnHooksChosen)
    ON_CBN_SELCHANGE(IDC_CHOOSE_BENDS, &CDlg_ChooseGraph::OnNothing)
    ON_CBN_SELENDCANCEL(IDC_CHOOSE_HOOKS, &CDlg_ChooseGraph::OnNothing)
    ON_BN_CLICKED(IDC_CHOOSE_BY_FEATURES, &CDlg_ChooseGraph::OnByFeatures)
    ON_BN_CLICKED(IDC_CHOOSE_BY_NUMBER, &CDlg_ChooseGraph::OnByNumber)
    ON_BN_CLICKED(IDC_CHOOSE_CUSTOMISED, &CDlg_ChooseGraph::OnCustomised)
    ON_BN_CLICKED(IDC_CHOOSE_MANAGE, &CDlg_ChooseGraph::OnManage)
    ON_EN_CHANGE(IDC_CHOOSE_NUMBER, &CDlg_ChooseGraph::OnNumberChanged)
    ON_MESSAGE(CVectorDiagram::kClickMessage, &CDlg_ChooseGraph::OnCellClick)
END_MESSAGE_MAP()

CDlg_ChooseGraph::CDlg_ChooseGraph(CWnd* parent) : CDialog(IDD_CHOOSE_GRAPH, parent) {}

CDlg_ChooseGraph::~CDlg_ChooseGraph() = default;

INT_PTR CDlg_ChooseGraph::DoModal() {
    UIFunction::KWMfc_ResourceOverride scope(frame::ModuleInstance());
    return CDialog::DoModal();
}

void CDlg_ChooseGraph::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CHOOSE_LIST, m_list);
    DDX_Control(dx, IDC_CHOOSE_HOOKS, m_comboHooks);
    DDX_Control(dx, IDC_CHOOSE_BENDS, m_comboBends);
    DDX_Control(dx, IDC_CHOOSE_NUMBER, m_editNumber);
    DDX_Control(dx, IDC_CHOOSE_BY_FEATURES, m_radioFeatures);
    DDX_Control(dx, IDC_CHOOSE_BY_NUMBER, m_radioNumber);
    DDX_Control(dx, IDC_CHOOSE_CUSTOMISED, m_radioCustomised);
    DDX_Control(dx, IDC_CHOOSE_MANAGE, m_buttonManage);
}

BOOL CDlg_ChooseGraph::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_bRestricted) {
        initRestricted();
        return TRUE;
    }
    m_list.SetDiaWidth(150);
    m_list.SetDiaHeight(100);
    m_list.SetDiaCount(6);
    m_list.InitDia();
    m_radioFeatures.SetCheck(BST_CHECKED);
    m_radioNumber.SetCheck(BST_UNCHECKED);
    m_radioCustomised.SetCheck(BST_UNCHECKED);
    m_buttonManage.EnableWindow(FALSE);
    OnByFeatures();

    m_pLibs.reset(CAccessSysData_SteelDiagram_LibTable().GetLibDataSetFirstLevel());
    if (m_pLibs) {
        m_pLibs->ResetSortField();
        m_pLibs->AddSortField(LibFields::id, 1);
        m_pLibs->Sort();
        for (int row = 1; row <= m_pLibs->GetRowCount(); ++row)
            m_comboBends.AddString(m_pLibs->GetAsString(LibFields::libName, row));
    }
    m_comboBends.SetCurSel(0);
    OnBendsChosen();
    return TRUE;
}

void CDlg_ChooseGraph::initRestricted() {
    const int count = int(m_arrAllowedIds.GetSize());
    m_list.SetDiaWidth(150);
    m_list.SetDiaHeight(100);
    m_list.SetDiaCount(count);
    // The list's size below makes room for every allowed shape.
    const int rows = (count + 2) / 3;
    // Every allowed shape fits: three to a row, no scroll bar.
    m_list.ShowScrollBar(SB_VERT, FALSE);
    m_list.ModifyStyle(WS_VSCROLL, 0, SWP_FRAMECHANGED);
    m_list.MoveWindow(5, 20, 456, rows * 102);
    m_list.InitDia();
    for (int id : kSearchControls) GetDlgItem(id)->ShowWindow(SW_HIDE);
    // Customised shapes are not among the allowed ones.
    for (CWnd* control : {static_cast<CWnd*>(&m_radioCustomised), static_cast<CWnd*>(&m_buttonManage)}) {
        control->ShowWindow(SW_HIDE);
        control->EnableWindow(FALSE);
    }
    std::vector<int> figures;
    std::unique_ptr<CSysSteelDiagramTable> shapes(CAccessSysData_SteelDiagramTable().GetDataSet());
    for (int row = 1; shapes && row <= shapes->GetRowCount(); ++row) {
        const UINT id = UINT(shapes->GetAsInteger(ShapeFields::id, row));
        for (INT_PTR i = 0; i < m_arrAllowedIds.GetSize(); ++i)
            if (m_arrAllowedIds[i] == id) {
                figures.push_back(int(id));
                break;
            }
    }
    show(figures);
    CRect window;
    GetWindowRect(&window);
    MoveWindow(window.left, window.top, 476, rows * 102 + 100);
    // Cancel stays at the bottom right of the smaller dialog.
    CRect client, cancel;
    GetClientRect(&client);
    CWnd* button = GetDlgItem(IDCANCEL);
    button->GetWindowRect(&cancel);
    button->MoveWindow(client.right - cancel.Width() - 10, client.bottom - cancel.Height() - 10, cancel.Width(),
                       cancel.Height());
}

void CDlg_ChooseGraph::show(const std::vector<int>& figures) {
    CArray<CMemFile*, CMemFile*> drawings;
    m_shownIds.clear();
    CSteeldiagramManager::Instance()->PreloadDiagramFiles(figures);
    for (int figure : figures) {
        CMemFile* drawing = CSteeldiagramManager::Instance()->GetDiagramFile(figure);
        if (!drawing) continue;
        drawings.Add(drawing);
        CString id;
        id.Format(L"%d", figure);
        m_shownIds.push_back(id);
    }
    m_list.SetVectorFiles(drawings, FALSE);
    m_list.RedrawVector();
}

void CDlg_ChooseGraph::OnNothing() {}

void CDlg_ChooseGraph::OnBendsChosen() {
    m_comboHooks.ResetContent();
    m_comboBends.EnableWindow(TRUE);
    const int chosen = m_comboBends.GetCurSel();
    if (m_pLibs && chosen >= 0 && chosen < m_pLibs->GetRowCount()) {
        m_pSubLibs.reset(CAccessSysData_SteelDiagram_LibTable().GetLibDataSetChildLevel(
            m_pLibs->GetAsInteger(LibFields::id, chosen + 1)));
        for (int row = 1; m_pSubLibs && row <= m_pSubLibs->GetRowCount(); ++row)
            m_comboHooks.AddString(m_pSubLibs->GetAsString(LibFields::libName, row));
        m_comboHooks.SetCurSel(0);
    }
    OnHooksChosen();
}

void CDlg_ChooseGraph::OnHooksChosen() {
    const int chosen = m_comboHooks.GetCurSel();
    if (!m_pSubLibs || chosen < 0 || chosen >= m_pSubLibs->GetRowCount()) return;
    m_pLibShapes.reset(
        CAccessSysData_SteelDiagramTable().GetSteeldiagramDataSet(m_pSubLibs->GetAsInteger(LibFields::id, chosen + 1)));
    std::vector<int> figures;
    for (int row = 1; m_pLibShapes && row <= m_pLibShapes->GetRowCount(); ++row)
        figures.push_back(m_pLibShapes->GetAsInteger(ShapeFields::id, row));
    show(figures);
}

void CDlg_ChooseGraph::OnByFeatures() {
    m_bBrowse = 1;
    m_radioNumber.SetCheck(BST_UNCHECKED);
    m_radioCustomised.SetCheck(BST_UNCHECKED);
    m_buttonManage.EnableWindow(FALSE);
    m_editNumber.EnableWindow(FALSE);
    m_comboBends.EnableWindow(TRUE);
    m_comboHooks.EnableWindow(TRUE);
    GetDlgItem(IDC_CHOOSE_HELP_GROUP)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_CHOOSE_HELP)->ShowWindow(SW_HIDE);
    OnHooksChosen();
}

void CDlg_ChooseGraph::OnByNumber() {
    m_bBrowse = 0;
    m_radioFeatures.SetCheck(BST_UNCHECKED);
    m_radioCustomised.SetCheck(BST_UNCHECKED);
    m_buttonManage.EnableWindow(FALSE);
    m_editNumber.EnableWindow(TRUE);
    m_comboBends.EnableWindow(FALSE);
    m_comboHooks.EnableWindow(FALSE);
    GetDlgItem(IDC_CHOOSE_HELP_GROUP)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_CHOOSE_HELP)->ShowWindow(SW_SHOW);
    SearchByNumber();
}

void CDlg_ChooseGraph::OnNumberChanged() {
    if (!m_bBrowse && !m_bRestricted) SearchByNumber();
}

void CDlg_ChooseGraph::SearchByNumber() {
    CString typed;
    m_editNumber.GetWindowText(typed);
    int low = 0, high = 0;
    std::vector<int> figures;
    m_pResult = std::make_unique<CSysSteelDiagramTable>();
    if (numberRange(typed, low, high)) {
        std::unique_ptr<CSysSteelDiagramTable> shapes(CAccessSysData_SteelDiagramTable().GetDataSet());
        for (int row = 1; shapes && row <= shapes->GetRowCount(); ++row) {
            const int id = shapes->GetAsInteger(ShapeFields::id, row);
            if (id < low) continue;
            if (id > high) break;
            figures.push_back(id);
        }
    }
    show(figures);
}

void CDlg_ChooseGraph::OnCustomised() {
    m_bBrowse = 0;
    m_radioNumber.SetCheck(BST_UNCHECKED);
    m_radioFeatures.SetCheck(BST_UNCHECKED);
    m_buttonManage.EnableWindow(TRUE);
    m_editNumber.EnableWindow(FALSE);
    m_comboBends.EnableWindow(FALSE);
    m_comboHooks.EnableWindow(FALSE);
    GetDlgItem(IDC_CHOOSE_HELP_GROUP)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_CHOOSE_HELP)->ShowWindow(SW_HIDE);
    LoadCustomised();
}

void CDlg_ChooseGraph::LoadCustomised() {
    auto result = std::make_unique<CProject_CustomizeSteelDiagramTable>();
    std::unique_ptr<CSQLDataSet> shapes(CAccessProject_CustomizeSteelDiagramTable().GetDataSet());
    CArray<CMemFile*, CMemFile*> drawings;
    m_shownIds.clear();
    if (shapes) {
        shapes->ResetSortField();
        shapes->AddSortField(CsFields::id, 1);
        shapes->Sort();
        for (int row = 1; row <= shapes->GetRowCount(); ++row) {
            const CString id = shapes->GetAsString(CsFields::id, row);
            // A shape without a drawing has nothing to click: it gets no row.
            CMemFile* drawing = CSteeldiagramManager::Instance()->GetCsDiagramFile(id);
            if (!drawing) continue;
            shapes->RowsCopy(row, row, 0, result.get());
            drawings.Add(drawing);
            m_shownIds.push_back(id);
        }
    }
    m_pResult = std::move(result);
    m_list.SetVectorFiles(drawings, FALSE);
    m_list.RedrawVector();
}

void CDlg_ChooseGraph::OnManage() {
    CDlg_CsSteelDiagramManager manager(nullptr);
    std::unique_ptr<CSQLDataSet> shapes(CAccessProject_CustomizeSteelDiagramTable().GetDataSet());
    for (int row = 1; shapes && row <= shapes->GetRowCount(); ++row)
        manager.m_arrIds.Add(shapes->GetAsString(CsFields::id, row));
    manager.DoModal();
    if (manager.m_bImported || manager.m_bDeleted) {
        LoadCustomised();
        m_bCsChanged = 1;
    }
}

LRESULT CDlg_ChooseGraph::OnCellClick(WPARAM, LPARAM lParam) {
    const INT_PTR index = lParam;
    if (index < 0 || index >= INT_PTR(m_shownIds.size())) return 0;
    m_strChosenId = m_shownIds[size_t(index)];
    freeDataSets();
    EndDialog(IDOK);
    return 0;
}

void CDlg_ChooseGraph::OnOK() {}

void CDlg_ChooseGraph::OnCancel() {
    freeDataSets();
    CDialog::OnCancel();
}

void CDlg_ChooseGraph::freeDataSets() {
    m_pLibs.reset();
    m_pSubLibs.reset();
    m_pLibShapes.reset();
    m_pResult.reset();
}
