/*
 * Lets the user pick a mesh form from a list and shows that form's drawing with the given
 * dimensions filled in. SetInitInfo has to run before the dialog opens, because OnInitDialog
 * builds the list from the mode and preselects the form. A selection change goes through
 * ShowSelected, which loads the drawing and records its id in m_nGraphId. OnOK uses that id to
 * decide whether to rebuild the parameter string, and GetResultInfo then reads both results from
 * the members.
 */
#include "diagrams/dialog_choose_wp.h"

#include "diagrams/wire_mesh_forms.h"
#include "resources/resource.h"

#include <dataservice/vector_graph_tables.h>

#include <commctrl.h>

BEGIN_MESSAGE_MAP(CDialog_ChooseWP, CDialog_Common)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_CHOOSE_WP_LIST, &CDialog_ChooseWP::OnItemChanged)
END_MESSAGE_MAP()

CDialog_ChooseWP::CDialog_ChooseWP(CWnd* parent) : CDialog_Common(IDD_CHOOSE_WP, parent) {}
CDialog_ChooseWP::~CDialog_ChooseWP() = default;

void CDialog_ChooseWP::SetInitInfo(int mode, const CString& form, const CString& parameters) {
    m_nMode = mode;
    m_strForm = form;
    m_strParameters = parameters;
}

void CDialog_ChooseWP::GetResultInfo(CString& form, CString& parameters) const {
    form = m_strForm;
    parameters = m_strParameters;
}

void CDialog_ChooseWP::DoDataExchange(CDataExchange* dx) {
    CDialog_Common::DoDataExchange(dx);
    DDX_Control(dx, IDC_CHOOSE_WP_LIST, m_list);
    DDX_Control(dx, IDC_CHOOSE_WP_VIEW, m_view);
}

BOOL CDialog_ChooseWP::OnInitDialog() {
    CDialog_Common::OnInitDialog();
    // The list is usable only from here on: the base call runs DoDataExchange, which attaches the
    // controls.
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, L"网片形式", LVCFMT_LEFT, 120);
    const std::vector<diagrams::MeshForm> forms = diagrams::MeshFormsOf(m_nMode);
    for (size_t i = 0; i < forms.size(); ++i) m_list.InsertItem(int(i), forms[i].text);
    const int preset = diagrams::MeshFormIndexOf(forms, m_strForm);
    // Selecting the item shows its drawing (LVN_ITEMCHANGED).
    m_list.SetItemState(preset, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(preset, FALSE);
    ShowSelected();
    return TRUE;
}

void CDialog_ChooseWP::OnItemChanged(NMHDR*, LRESULT* result) {
    *result = 0;
    m_view.ReleaseView();
    // The list also notifies for the item that loses the selection; ShowSelected may then find
    // nothing selected and keeps the current drawing.
    ShowSelected();
}

void CDialog_ChooseWP::ShowSelected() {
    POSITION position = m_list.GetFirstSelectedItemPosition();
    if (!position) return;
    const int item = m_list.GetNextSelectedItem(position);
    const std::vector<diagrams::MeshForm> forms = diagrams::MeshFormsOf(m_nMode);
    // The items were inserted in the order of MeshFormsOf, so the item index is also the index
    // into forms.
    if (item < 0 || item >= int(forms.size())) return;
    m_strForm = forms[size_t(item)].text;

    BYTE* buffer = nullptr;
    int length = 0;
    CSysDataVectorGraphGjOpr gj;
    CAccessSysData_VectorGraph_GraphicsTable graphics;
    const BOOL found = m_nMode ? gj.GetVectorGraph(forms[size_t(item)].graphId, 1, buffer, length)
                               : graphics.GetVectorGraph_VectorID(forms[size_t(item)].graphId, buffer, length);
    // The old drawing and its id go first, so a form whose drawing is absent or fails to load
    // leaves an empty view and id 0, and OK then keeps the input string.
    m_view.GetDocument()->Reset();
    m_nGraphId = 0;
    if (found && length > 0 && m_view.LoadFile(buffer, size_t(length))) {
        // The id names the shown drawing only once it loaded.
        m_nGraphId = forms[size_t(item)].graphId;
        CStringArray names, values, infos;
        // The values come from the input string each time, so dimensions typed on one form do not
        // carry over to the next.
        diagrams::ParseMeshParameters(m_strParameters, names, values);
        for (INT_PTR i = 0; i < names.GetSize(); ++i) infos.Add(CString());
        m_view.SetParmsValue(names, values, infos);
        m_view.ZoomAll();
    }
    m_view.Invalidate();
}

void CDialog_ChooseWP::OnOK() {
    m_view.ReleaseView();
    if (m_nGraphId) {
        CVectorViewParm_Parms::CParmArray* parms = m_view.GetParms();
        CStringArray names, values;
        // A null array leaves names and values empty; otherwise the array is this method's to
        // delete.
        for (INT_PTR i = 0; parms && i < parms->GetSize(); ++i) {
            names.Add((*parms)[i].m_strParmName);
            values.Add((*parms)[i].m_strParmValue);
        }
        delete parms;
        m_strParameters = diagrams::MeshParameterString(names, values);
    }
    // No item selected: the form last selected stays.
    POSITION position = m_list.GetFirstSelectedItemPosition();
    if (position) m_strForm = m_list.GetItemText(m_list.GetNextSelectedItem(position), 0);
    CDialog_Common::OnOK();
}
