/*
 * Edits a set of schemes, each with a name, two ranges, a drawing's parameter values and a table
 * of rebar rows. m_pDataSet holds the schemes and m_nCurrent the one on screen, whose rows live
 * apart in a dataset attached to the grid. Before another scheme is shown, StoreScheme must write
 * the drawing and rows back into the current row; ShowScheme then loads the next. Selecting a tree
 * item drives that exchange, with m_bReady switching the handler off while items are destroyed.
 * Closing turns the whole set back into m_strXml.
 */
#include "rebar_dialogs/hjd_setting.h"

#include "frame/kw_common_ui_interface.h"
#include "rebar_dialogs/hjd_set_value.h"
#include "resources/resource.h"

#include <dataservice/shape_tables.h>
#include <logicdata/message_box.h>
#include <logicdata/vector_parms_table.h>
#include <projectdb/vo_component_manager.h>

namespace {

using Scheme = CHjdDataSetOpr::constdata;
using Face = CSysHjdface_InfoTable::CFieldInfo;
using Parms = CProject_VectorParmsTable::CFieldInfo;
using rebar_dialogs::hjd_form::Placement;
using rebar_dialogs::hjd_form::SectionType;

const wchar_t kLastScheme[] = L"最后一个节点不允许删除!";
const wchar_t kDamagedSchemes[] = L"后浇带方案数据已损坏，无法读取，将使用默认方案!";
const wchar_t kDamagedRows[] = L"该方案的钢筋数据已损坏，无法读取!";
const wchar_t kNoTemplate[] = L"没有可用的方案模板，无法添加方案!";
const wchar_t kSwitchSection[] = L"切换截面类型将放弃当前的所有修改，是否继续?";

// OnGridPicked tests the column by number, so its test has to follow any change in the order of
// these columns.
const wchar_t kRowsLayout[] =
    L"<?xml version=\"1.0\" encoding=\"GB2312\" ?><GridSet><GridHeaderFace>"
    L"<Section Alignment=\"Left\" Caption=\"编号\" Width=\"85\" ColumnName=\"bh\" Enable=\"0\"/>"
    L"<Section Alignment=\"Left\" Caption=\"钢筋名称\" Width=\"200\" ColumnName=\"gjmc\" Enable=\"0\"/>"
    L"<Section Alignment=\"Left\" Caption=\"钢筋\" Width=\"200\" ColumnName=\"gjvalue\" Enable=\"0\"/>"
    L"</GridHeaderFace></GridSet>";

// The component type of post-pour strips.
const int kStripComType = 809;

// The two ranges of a scheme's content; false unless it splits into exactly two.
bool splitRanges(const CString& content, CString& width, CString& height) {
    // "250<=B<=650|250<=H<=650" gives "250<=B<=650" and "250<=H<=650". Text with no bar or with
    // two is refused, and the outputs are then left untouched.
    const int bar = content.Find(L'|');
    if (bar < 0 || content.Find(L'|', bar + 1) >= 0) return false;
    width = content.Left(bar);
    height = content.Mid(bar + 1);
    return true;
}

// Copies every field of a row into another row, by index.
void copyRow(const NDataModelDataSet& from, int fromRow, NDataModelDataSet& to, int toRow) {
    // Fields are matched by position, so both datasets need the same field order; the shorter one
    // sets the limit.
    for (int field = 0; field < from.GetFieldCount() && field < to.GetFieldCount(); ++field)
        to.SetAsString(field, toRow, from.GetAsString(field, fromRow));
}

CStringArray list3(const CString& a, const CString& b, const CString& c) {
    CStringArray out;
    out.Add(a);
    out.Add(b);
    out.Add(c);
    return out;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlg_Hjd_Setting, CDialog_Common)
    ON_BN_CLICKED(IDC_HJD_ADD, &CDlg_Hjd_Setting::OnAdd)
    ON_BN_CLICKED(IDC_HJD_COPY, &CDlg_Hjd_Setting::OnCopy)
    ON_BN_CLICKED(IDC_HJD_MODIFY, &CDlg_Hjd_Setting::OnModify)
    ON_BN_CLICKED(IDC_HJD_DELETE, &CDlg_Hjd_Setting::OnDelete)
    ON_CBN_SELCHANGE(IDC_HJD_SECTION, &CDlg_Hjd_Setting::OnSectionChanged)
    ON_NOTIFY(TVN_SELCHANGEDW, IDC_HJD_TREE, &CDlg_Hjd_Setting::OnTreeSelChanged)
    ON_NOTIFY(GN_CELL_PICKED, IDC_HJD_GRID, &CDlg_Hjd_Setting::OnGridPicked)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CDlg_Hjd_Setting::CDlg_Hjd_Setting(CWnd* parent)
    : CDialog_Common(IDD_HJD_SETTING, parent),
      m_nStandardMode(CVOComponentManager::Instance()->GetProjectGangJinMode()) {}

CDlg_Hjd_Setting::~CDlg_Hjd_Setting() {
    // The grid is detached before its rows are deleted, so it does not hold a freed dataset while
    // its own destructor runs.
    NDataModelDataSet* rows = m_grid.GetDataSet();
    m_grid.SetDataSet(nullptr);
    delete rows;
    delete m_pDataSet;
}

void CDlg_Hjd_Setting::DoDataExchange(CDataExchange* dx) {
    CDialog_Common::DoDataExchange(dx);
    DDX_Control(dx, IDC_HJD_SECTION, m_section);
    DDX_Control(dx, IDC_HJD_SECTION_LABEL, m_sectionLabel);
    DDX_Control(dx, IDOK, m_ok);
    DDX_Control(dx, IDCANCEL, m_cancel);
    DDX_Control(dx, IDC_HJD_TREE, m_tree);
    DDX_Control(dx, IDC_HJD_SCHEME_GROUP, m_schemeGroup);
    DDX_Control(dx, IDC_HJD_MAIN_GROUP, m_mainGroup);
    DDX_Control(dx, IDC_HJD_MODIFY, m_modify);
    DDX_Control(dx, IDC_HJD_DELETE, m_delete);
    DDX_Control(dx, IDC_HJD_ADD, m_add);
    DDX_Control(dx, IDC_HJD_COPY, m_copy);
    DDX_Control(dx, IDC_HJD_DRAWING, m_drawing);
    DDX_Control(dx, IDC_HJD_GRID, m_grid);
}

bool CDlg_Hjd_Setting::CurrentInRange() const {
    // Dataset rows count from 1, and -1 in m_nCurrent means no current scheme. Methods that read
    // or write the current row check this first.
    return m_pDataSet && m_nCurrent >= 1 && m_nCurrent <= m_pDataSet->GetRowCount();
}

BOOL CDlg_Hjd_Setting::OnInitDialog() {
    CDialog_Common::OnInitDialog();
    // The kind's form holds for the whole run: the data and the section box
    // change the kind only within its family.
    m_form = rebar_dialogs::hjd_form::FormOf(m_nType, m_nStandardMode);
    // FormOf may have changed the kind, as it does for 12 in the older standard; loading the
    // schemes must use the changed one.
    m_nType = m_form.kind;
    // LayOut works out the wanted size from this first rectangle, so it is taken before anything
    // resizes the window.
    GetWindowRect(&m_rcStart);
    SetWindowText(m_strTitle);
    m_mainGroup.SetWindowText(m_strGroupCaption);
    // The controls are attached by now, so size and tree messages may be handled from here on.
    m_bReady = 1;
    m_drawing.SetComType(kStripComType);
    LayOut();
    CenterWindow();
    FillSection();
    m_grid.LoadGridSet(kRowsLayout);
    m_grid.SetFixedCount(1);
    LoadSchemes();
    // The tree shows the scheme it selects first; without one the current
    // scheme is shown here.
    if (m_form.schemeList) FillTree();
    // LoadRows always leaves a dataset in the grid, so an empty grid means no tree selection has
    // shown a scheme yet.
    if (!m_grid.GetDataSet()) ShowScheme();
    PickTypeFromData();
    return TRUE;
}

void CDlg_Hjd_Setting::FillSection() { m_section.SetDataList(rebar_dialogs::hjd_form::SectionList(m_form.sections)); }

void CDlg_Hjd_Setting::LoadSchemes() {
    delete m_pDataSet;
    m_pDataSet = nullptr;
    const auto kind = CHjdDataSetOpr::CType(m_nType);
    // Empty text goes straight to the default set of the kind. Text that fails to load ends there
    // too, but after a warning.
    if (!m_strXml.IsEmpty()) {
        m_pDataSet = CHjdDataSetOpr::GetTotalDataSet();
        if (m_pDataSet->LoadDataSetXMLBuf(m_strXml, 0)) return;
        delete m_pDataSet;
        m_pDataSet = nullptr;
        UIFunction::KWMessageBox(kDamagedSchemes, L"", MB_ICONWARNING);
    }
    m_pDataSet = CHjdDataSetOpr::GetDataSet(kind);
}

// With types 19 and 20 on offer and a single scheme whose VectorID is 80902, the kind becomes 20
// and the box shows that type. An id outside the form's types changes nothing.
void CDlg_Hjd_Setting::PickTypeFromData() {
    if (!m_pDataSet || !m_form.TypeFromData(m_pDataSet->GetRowCount())) return;
    const CString id = m_pDataSet->GetAsString(Scheme::VectorID, 1);
    const int kind = rebar_dialogs::hjd_form::KindOfSection(m_form.sections, id);
    if (kind < 0) return;
    m_nType = kind;
    m_section.SetValue(id);
}

// Tree items keep raw pointers to these records, so m_bReady must be 0 when they are freed or a
// selection message could follow a dead pointer.
void CDlg_Hjd_Setting::FreeItems() { m_items.clear(); }

HTREEITEM CDlg_Hjd_Setting::AppendItem(const CString& name, int row, const CString& width, const CString& height) {
    // m_items owns the record and the tree item points to it. The record sits on the heap, so the
    // pointer stays good when the vector grows.
    auto record = std::make_unique<SchemeItem>();
    record->row = row;
    record->width = width;
    record->height = height;
    const HTREEITEM item = m_tree.InsertItem(name, 0, 0, TVI_ROOT, TVI_LAST);
    m_tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(record.get()));
    m_items.push_back(std::move(record));
    return item;
}

void CDlg_Hjd_Setting::FillTree() {
    // Deleting items can move the selection and send its message; with the flag at 0
    // OnTreeSelChanged ignores it.
    m_bReady = 0;
    m_tree.DeleteAllItems();
    FreeItems();
    m_bReady = 1;
    m_tree.ModifyStyle(0, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                              TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS);
    for (int row = 1; m_pDataSet && row <= m_pDataSet->GetRowCount(); ++row) {
        CString width, height;
        // A scheme whose ranges cannot be split gets no tree item but stays in the dataset. That
        // is why the record carries the dataset row: if row 2 is skipped, the second item stands
        // for row 3.
        if (!splitRanges(m_pDataSet->GetAsString(Scheme::FAContent, row), width, height)) continue;
        AppendItem(m_pDataSet->GetAsString(Scheme::FAName, row), row, width, height);
    }
    // Selecting the item raises OnTreeSelChanged, and that handler is what puts the scheme on
    // screen.
    if (HTREEITEM first = m_tree.GetRootItem()) m_tree.SelectItem(first);
}

void CDlg_Hjd_Setting::ShowScheme() {
    if (!CurrentInRange()) return;
    LoadRows();
    ShowDrawing(m_nCurrent);
}

void CDlg_Hjd_Setting::ShowDrawing(int row) {
    CString id = m_pDataSet->GetAsString(Scheme::VectorID, row);
    // In the newer standard this id is shown as the first type of family 302. Only the local id
    // and the box change; the scheme's stored VectorID stays as it is.
    if (id == L"80904" && m_nStandardMode > 1) {
        id = L"120719";
        m_section.SetValue(id);
    }
    BYTE* buffer = nullptr;
    int length = 0;
    // The buffer comes back as this method's own and is released below whether or not the drawing
    // loads.
    CAccessSysData_CsfvectordiagramTable().GetVectorGraph(_wtoi(id), kStripComType, m_nStandardMode, buffer, length);
    m_drawing.ResetVectorView();
    // StoreDrawing relies on this flag to know that the view holds values worth saving.
    m_bDrawingShown = length > 0 && m_drawing.LoadFile(buffer, size_t(length));
    delete[] buffer;
    if (!m_bDrawingShown) {
        // No drawing: the view stays empty and the scheme's stored values are kept.
        m_drawing.SetValue(CString());
        m_drawing.Invalidate();
        return;
    }
    m_drawing.ZoomAll();
    m_drawing.SetValue(id);
    const CString values = m_pDataSet->GetAsString(Scheme::VectorParm, row);
    // The scheme's own values go over the freshly loaded drawing. Empty or unreadable text is
    // passed over and the drawing stays as loaded.
    if (!values.IsEmpty()) {
        CProject_VectorParmsTable parms;
        parms.InitFieldStr();
        if (parms.LoadDataSetXMLBuf(values, 0)) m_drawing.SetParmValue_DataSet_GraphVO(&parms);
    }
    m_drawing.Invalidate();
}

void CDlg_Hjd_Setting::StoreDrawing(int row) {
    // Without a loaded drawing the view has no values of this scheme, and saving would replace the
    // stored ones.
    if (!m_bDrawingShown) return;
    m_drawing.ReleaseView();
    CProject_VectorParmsTable parms;
    parms.InitFieldStr();
    m_drawing.GetVectorDataSet_GraphVO(&parms);
    CString xml;
    parms.SaveDataSetXMLBuf(xml);
    m_pDataSet->SetAsString(Scheme::VectorParm, row, xml);
}

// Needs m_nCurrent to be still the scheme on screen. Afterwards the grid has no rows, so a caller
// that keeps the scheme on screen must call ShowScheme again.
void CDlg_Hjd_Setting::StoreScheme() {
    if (!CurrentInRange()) return;
    StoreDrawing(m_nCurrent);
    StoreRows();
}

void CDlg_Hjd_Setting::LoadRows() {
    if (!CurrentInRange()) return;
    const CString xml = m_pDataSet->GetAsString(Scheme::MainFace, m_nCurrent);
    NDataModelDataSet* rows = CHjdDataSetOpr::GetMainFaceDataSet();
    m_bRowsEdited = false;
    // Empty text is a scheme without stored rows, not damage; only text that is present and fails
    // to load sets the flag.
    m_bRowsDamaged = !xml.IsEmpty() && !rows->LoadDataSetXMLBuf(xml, 0);
    if (m_bRowsDamaged) UIFunction::KWMessageBox(kDamagedRows, L"", MB_ICONWARNING);
    CHjdDataSetOpr::AddQtgjInfo(rows, CHjdDataSetOpr::CType(m_nType));
    NDataModelDataSet* old = m_grid.GetDataSet();
    // The grid gets the new rows before the old ones are deleted, so it never points at a freed
    // dataset.
    m_grid.SetDataSet(rows);
    delete old;
}

void CDlg_Hjd_Setting::StoreRows() {
    NDataModelDataSet* rows = m_grid.GetDataSet();
    if (!rows) return;
    // Damaged text is left in the scheme until the user edits a row; otherwise merely looking at
    // the scheme would overwrite it.
    if (CurrentInRange() && (!m_bRowsDamaged || m_bRowsEdited)) {
        CString xml;
        rows->SaveDataSetXMLBuf(xml);
        m_pDataSet->SetAsString(Scheme::MainFace, m_nCurrent, xml);
    }
    // The grid lets go of the rows before they go.
    m_grid.SetDataSet(nullptr);
    delete rows;
}

void CDlg_Hjd_Setting::OnTreeSelChanged(NMHDR*, LRESULT* result) {
    *result = 0;
    if (!m_bReady) return;
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!item) return;
    const auto* record = reinterpret_cast<const SchemeItem*>(m_tree.GetItemData(item));
    if (!record) return;
    // Storing comes before m_nCurrent changes, because it writes into the row m_nCurrent names;
    // the other way round, the old scheme's rows and drawing would land in the new one.
    StoreScheme();
    m_nCurrent = record->row;
    ShowScheme();
    if (CurrentInRange()) m_mainGroup.SetWindowText(m_pDataSet->GetAsString(Scheme::FAContent, m_nCurrent));
}

void CDlg_Hjd_Setting::OnSectionChanged() {
    const std::vector<SectionType>& types = m_form.sections;
    const CString id = m_section.GetValue();
    const int kind = rebar_dialogs::hjd_form::KindOfSection(types, id);
    // An unknown id or the type already in use does nothing, so no question is asked.
    if (kind < 0 || kind == m_nType) return;
    if (UIFunction::KWMessageBox(kSwitchSection, L"", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        // The schemes and the type stay as they were.
        for (const SectionType& type : types)
            if (type.kind == m_nType) m_section.SetValue(type.id);
        return;
    }
    m_nType = kind;
    // This detaches and frees the grid's rows; what it writes into the dataset is dropped with it
    // on the next line.
    StoreRows();
    delete m_pDataSet;
    m_pDataSet = nullptr;
    // With the text left in place LoadSchemes would read the old schemes again instead of the
    // defaults of the new kind.
    m_strXml.Empty();
    LoadSchemes();
    if (m_form.schemeList) {
        // With no current scheme, the selection made by FillTree stores nothing. The drawing still
        // on screen belongs to the old type and must not reach the new set.
        m_nCurrent = -1;
        FillTree();
    } else {
        ShowScheme();
    }
}

bool CDlg_Hjd_Setting::AskScheme(const CString& name, const CString& width, const CString& height,
                                 CStringArray& values) {
    CDlg_Hjd_SetValue dialog(this);
    // In the patterns [<=] stands for a single character, so the second branch takes "B<650" or
    // "B=650", while "B<=650" needs the third.
    dialog.SetValueInfo(
        list3(L"方案名称", L"梁宽范围", L"梁高范围"), list3(name, width, height),
        list3(L"", L"(\\d+[<]=?B<=?\\d+)|(B[<=]\\d+)|(B<=\\d+)", L"(\\d+[<]=?H<=?\\d+)|(H[<=]\\d+)|(H<=\\d+)"));
    dialog.SetConstList(list3(L"", L"", L""));
    dialog.SetExampleInfo(list3(L"如:方案1", L"如:250<=B<=650", L"如:250<=H<=650"));
    dialog.SetHintInfo(list3(L"", L"B:梁宽", L"H:梁高"));
    // On Cancel the caller's array is not touched.
    if (dialog.DoModal() != IDOK) return false;
    dialog.GetValues(values);
    return values.GetSize() == 3;
}

void CDlg_Hjd_Setting::OnAdd() {
    // An empty scheme set may get its first scheme too.
    if (!m_pDataSet || (m_pDataSet->GetRowCount() > 0 && !CurrentInRange())) return;
    CStringArray values;
    if (!AskScheme(L"方案1", L"250<=B<=650", L"250<=H<=650", values)) return;
    std::unique_ptr<NDataModelDataSet> pattern(CHjdDataSetOpr::GetDataSet(CHjdDataSetOpr::CType(m_nType)));
    // The new scheme is copied from row 1 of the kind's default set, so a set with no row or with
    // several cannot serve as the pattern. The user's entries are dropped then.
    if (pattern->GetRowCount() != 1) {
        UIFunction::KWMessageBox(kNoTemplate, L"", MB_ICONWARNING);
        return;
    }
    pattern->SetAsString(Scheme::FAName, 1, values[0]);
    pattern->SetAsString(Scheme::FAContent, 1, values[1] + L"|" + values[2]);
    const int row = m_pDataSet->InsertRow(0);
    copyRow(*pattern, 1, *m_pDataSet, row);
    // The selection stores the scheme being left and shows the new one, so the row must be
    // complete before this call.
    m_tree.SelectItem(AppendItem(values[0], row, values[1], values[2]));
}

void CDlg_Hjd_Setting::OnCopy() {
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!item || !m_pDataSet) return;
    const auto* record = reinterpret_cast<const SchemeItem*>(m_tree.GetItemData(item));
    // The row comes from the record, so it is checked against the dataset before it is used.
    if (!record || record->row < 1 || record->row > m_pDataSet->GetRowCount()) return;
    // The copy takes the scheme as it stands on screen.
    StoreScheme();
    // StoreScheme took the rows out of the grid; this puts them back while the source scheme is
    // still current.
    ShowScheme();
    const int row = m_pDataSet->InsertRow(0);
    // Source and target are rows of one dataset. Every field is taken, so the copy starts with the
    // same name and ranges.
    copyRow(*m_pDataSet, record->row, *m_pDataSet, row);
    m_tree.SelectItem(AppendItem(m_tree.GetItemText(item), row, record->width, record->height));
}

void CDlg_Hjd_Setting::OnModify() {
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!CurrentInRange() || !item) return;
    CString width, height;
    // Content that does not split into two ranges cannot be shown in the edits, so the scheme is
    // left alone.
    if (!splitRanges(m_pDataSet->GetAsString(Scheme::FAContent, m_nCurrent), width, height)) return;
    CStringArray values;
    if (!AskScheme(m_pDataSet->GetAsString(Scheme::FAName, m_nCurrent), width, height, values)) return;
    const CString content = values[1] + L"|" + values[2];
    m_pDataSet->SetAsString(Scheme::FAName, m_nCurrent, values[0]);
    m_pDataSet->SetAsString(Scheme::FAContent, m_nCurrent, content);
    m_tree.SetItemText(item, values[0]);
    // The record has to follow the dataset, since OnCopy takes the ranges for the new item from
    // it.
    if (auto* record = reinterpret_cast<SchemeItem*>(m_tree.GetItemData(item))) {
        record->row = m_nCurrent;
        record->width = values[1];
        record->height = values[2];
    }
    m_mainGroup.SetWindowText(content);
}

void CDlg_Hjd_Setting::OnDelete() {
    if (!CurrentInRange()) return;
    if (m_pDataSet->GetRowCount() == 1) {
        UIFunction::KWMessageBox(kLastScheme, L"", 0);
        return;
    }
    // The rows must leave the grid before their scheme goes. The drawing is not stored, as its row
    // is about to be deleted.
    StoreRows();
    m_bReady = 0;
    m_tree.DeleteAllItems();
    FreeItems();
    m_bReady = 1;
    m_pDataSet->DeleteRow(m_nCurrent);
    // Deleting row 2 of 3 makes the old row 3 the new row 2. Were m_nCurrent still 2, the
    // selection in FillTree would save the deleted scheme's drawing into it.
    m_nCurrent = -1;
    // The tree is built anew because the records behind the deleted row would carry outdated row
    // numbers.
    if (m_form.schemeList) FillTree();
}

void CDlg_Hjd_Setting::OnGridPicked(NMHDR* header, LRESULT* result) {
    *result = 0;
    const GridNotify& notify = *reinterpret_cast<const GridNotify*>(header);
    NDataModelDataSet* rows = m_grid.GetDataSet();
    // Column 2 alone opens an editor. The notification counts rows from 0 and the dataset from 1,
    // so grid row 0 is dataset row 1.
    if (notify.column != 2 || !rows) return;
    const int row = notify.row + 1;
    if (row < 1 || row > rows->GetRowCount()) return;
    EditRow(rows, row);
}

void CDlg_Hjd_Setting::EditRow(NDataModelDataSet* rows, int row) {
    const CString name = rows->GetAsString(Face::GJMC, row);
    // Rows of other rebar (named after something, such as "后浇带其他钢筋")
    // are edited in the other-rebar editor.
    if (name.Find(L"其他钢筋") > 0) {
        CString figures, xml;
        if (!CKwCommonUIInterface::Instance()->GetQtgj(L"2A8", rows->GetAsString(Face::SLValue, row), kStripComType,
                                                       figures, xml, nullptr, 0, name, L"1001"))
            return;
        // SLValue keeps the editor's full text, which is handed back to it on the next edit;
        // GJValue takes the figures for the grid to show.
        rows->SetAsString(Face::SLValue, row, xml);
        rows->SetAsString(Face::GJValue, row, figures);
        m_bRowsEdited = true;
        // Setting the same dataset again refreshes the grid; it is not a replacement, so nothing
        // is deleted.
        m_grid.SetDataSet(rows);
        m_grid.Invalidate();
        // The editor hides the windows above it while the host draws.
        ShowWindow(SW_SHOW);
        return;
    }
    CString quantityHint = rows->GetAsString(Face::SLHitInfo, row);
    CString lengthHint = rows->GetAsString(Face::LenHitInfo, row);
    // Hints are stored on one line with bars: "a|b" appears as two lines in the hint window.
    quantityHint.Replace(L"|", L"\r\n");
    lengthHint.Replace(L"|", L"\r\n");

    // The drawing's parameters, longer names first, after the strip width.
    CProject_VectorParmsTable parms;
    parms.InitFieldStr();
    m_drawing.GetVectorDataSet_GraphVO(&parms);
    // ExampleText hands the names on in row order, so the sorting here decides which name comes
    // first, for example B1 ahead of B.
    parms.ResetSortField();
    parms.AddSortField(Parms::parmname, 0);
    parms.Sort();
    const int first = parms.InsertRow(1);
    parms.SetAsString(Parms::parmname, first, L"HJDK");
    parms.SetAsString(Parms::parmvalue, first, L"后浇带宽");

    CDlg_Hjd_SetValue dialog(this);
    dialog.SetTitle(name);
    dialog.SetValueInfo(list3(L"钢筋", L"钢筋数量", L"钢筋长度"),
                        list3(rows->GetAsString(Face::GJValue, row), rows->GetAsString(Face::SLValue, row),
                              rows->GetAsString(Face::LenValue, row)),
                        list3(rows->GetAsString(Face::CheckValue, row), L"const", L"const"));
    // Rows 2 and 3 use the "const" check, and these are the lists it is given; the notation in row
    // 1 is checked by the row's own CheckValue instead.
    dialog.SetConstList(list3(L"", rows->GetAsString(Face::SLConst, row), rows->GetAsString(Face::LenConst, row)));
    dialog.SetHintInfo(list3(L"", quantityHint, lengthHint));
    // The dialog does not own the dataset. It is declared before the dialog and so outlives it.
    dialog.SetParmDataSet(&parms);
    if (dialog.DoModal() != IDOK) return;
    CStringArray values;
    dialog.GetValues(values);
    if (values.GetSize() != 3) return;
    rows->SetAsString(Face::GJValue, row, values[0]);
    rows->SetAsString(Face::SLValue, row, values[1]);
    rows->SetAsString(Face::LenValue, row, values[2]);
    // Marks the rows as worth saving even if the stored text was damaged; from here on StoreRows
    // replaces that text.
    m_bRowsEdited = true;
    m_grid.SetDataSet(rows);
    m_grid.Invalidate();
}

// Shared by OK and Cancel: the screen is stored first, then the records and datasets are released,
// and m_strXml receives the schemes while the dataset still exists.
void CDlg_Hjd_Setting::CloseSteps() {
    StoreScheme();
    // The tree still has its items, whose records are freed below, so its messages are switched
    // off first.
    m_bReady = 0;
    // StoreScheme returns early when no scheme is current and leaves the rows in the grid; this
    // call releases them in that case and otherwise finds nothing to do.
    StoreRows();
    FreeItems();
    if (m_pDataSet) m_pDataSet->SaveDataSetXMLBuf(m_strXml);
    delete m_pDataSet;
    m_pDataSet = nullptr;
}

void CDlg_Hjd_Setting::OnOK() {
    CloseSteps();
    EndDialog(IDOK);
}

void CDlg_Hjd_Setting::OnCancel() {
    // m_strXml is rewritten here as well, so the IDCANCEL result is what tells the caller that the
    // dialog was cancelled.
    CloseSteps();
    EndDialog(IDCANCEL);
}

void CDlg_Hjd_Setting::OnSize(UINT type, int cx, int cy) {
    CDialog_Common::OnSize(type, cx, cy);
    // Size messages that arrive before OnInitDialog has attached the controls, or after closing
    // has begun, are ignored.
    if (m_bReady) LayOut();
}

namespace {

// Gives the control's rectangle in the parent's client coordinates, the ones that place expects
// for child controls.
CRect clientRectOf(CWnd& parent, CWnd& control) {
    CRect rect;
    control.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}

void place(CWnd& control, int x, int y) {
    control.SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void CDlg_Hjd_Setting::LayOut() {
    // Resizing the window below sends WM_SIZE, which calls LayOut again through OnSize; the flag
    // stops that inner call.
    if (m_bLayingOut) return;
    m_bLayingOut = true;
    CWnd* schemeList[] = {&m_schemeGroup, &m_tree, &m_add, &m_copy, &m_modify, &m_delete};
    for (CWnd* control : schemeList) control->ShowWindow(m_form.listShown ? SW_SHOW : SW_HIDE);
    m_sectionLabel.ShowWindow(m_form.sectionShown ? SW_SHOW : SW_HIDE);
    m_section.ShowWindow(m_form.sectionShown ? SW_SHOW : SW_HIDE);

    // Without the scheme list the dialog's left edge moves right by its width.
    CRect window = m_rcStart;
    if (!m_form.listShown) {
        CRect group;
        m_schemeGroup.GetWindowRect(&group);
        window.left += group.Width();
    }
    CRect current;
    GetWindowRect(&current);
    // Only the size is compared, so a dialog the user has moved stays where it is. The right edge
    // is kept: with it at 1000, a start width of 900 and a group 200 wide, the window becomes 700
    // wide and starts at 300.
    if (current.Size() != window.Size())
        SetWindowPos(nullptr, current.right - window.Width(), current.top, window.Width(), window.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);

    if (m_form.placement == Placement::Compact) {
        place(m_mainGroup, 15, 0);
        // Each control is measured again after it is placed, because the next one is positioned
        // from it: group, then drawing, then grid.
        const CRect main = clientRectOf(*this, m_mainGroup);
        place(m_drawing, main.left + 10, main.top + m_form.drawingOffset);
        const CRect drawing = clientRectOf(*this, m_drawing);
        place(m_grid, main.left + 10, drawing.bottom + 10);
        if (m_form.sectionShown) {
            const CRect label = clientRectOf(*this, m_sectionLabel);
            // The label ends where the box begins: with the group's centre at 300 and a label 60
            // wide, the label starts at 240 and the box at 300.
            place(m_sectionLabel, main.CenterPoint().x - label.Width(), main.top + 13);
            place(m_section, main.CenterPoint().x, main.top + 10);
        }
    } else if (m_form.placement == Placement::Stacked) {
        place(m_sectionLabel, clientRectOf(*this, m_sectionLabel).left, 15);
        place(m_section, clientRectOf(*this, m_section).left, 15);
        place(m_mainGroup, clientRectOf(*this, m_mainGroup).left, 0);
        place(m_drawing, clientRectOf(*this, m_drawing).left, 35);
        const CRect drawing = clientRectOf(*this, m_drawing);
        const CRect grid = clientRectOf(*this, m_grid);
        // Ten right of its place in the template.
        if (!m_bGridShifted) {
            // LayOut runs on every resize, so the shifted position is fixed once; adding 10 to the
            // current place each time would make the grid creep to the right.
            m_nGridLeft = grid.left + 10;
            m_bGridShifted = true;
        }
        place(m_grid, m_nGridLeft, drawing.bottom + 10);
    }
    // For InPlace this is the whole placement. It comes last because the buttons are measured from
    // the group's final position.
    if (m_form.placement != Placement::Template) {
        const CRect main = clientRectOf(*this, m_mainGroup);
        const CRect cancel = clientRectOf(*this, m_cancel);
        place(m_cancel, main.right - cancel.Width(), main.bottom + 10);
        const CRect ok = clientRectOf(*this, m_ok);
        // With the group's right edge at 600 and both buttons 80 wide, Cancel starts at 520 and OK
        // at 435, leaving a gap of 5.
        place(m_ok, main.right - cancel.Width() - 5 - ok.Width(), main.bottom + 10);
    }
    m_bLayingOut = false;
}
