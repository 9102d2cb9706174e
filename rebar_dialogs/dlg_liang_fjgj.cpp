#include "rebar_dialogs/dlg_liang_fjgj.h"

#include "diagrams/choose_graph.h"
#include "frame/module_instance.h"
#include "rebar_dialogs/other_rebar_rules.h"
#include "resources/resource.h"

#include <dataservice/qtgj.h>
#include <logicdata/message_box.h>
#include <logicdata/resource_override.h>
#include <mfc/menu.h>

#include <memory>

namespace {

constexpr int kNameColumn = 1;
constexpr int kThColumn = 2;
constexpr int kGjColumn = 3;
constexpr int kJtColumn = 4;
constexpr int kCountColumn = 5;
// How much narrower the window is while the favourites are hidden.
constexpr int kPanelWidth = 200;

// Paints a button's face with its caption into a bitmap of the button's
// size: raised for the up state, sunken for the pressed one.
HBITMAP paintFace(CWnd& button, bool pressed) {
    CRect rect;
    button.GetClientRect(&rect);
    CString text;
    button.GetWindowText(text);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, rect.Width(), rect.Height());
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    FillRect(memory, &rect, GetSysColorBrush(COLOR_BTNFACE));
    RECT edge = rect;
    DrawEdge(memory, &edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    // A small bar drawing in front of the caption, in the rebar colour.
    RECT bar = {4, rect.Height() / 2 - 1, 12, rect.Height() / 2 + 1};
    HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
    FillRect(memory, &bar, red);
    DeleteObject(red);
    HGDIOBJ oldFont = SelectObject(memory, HFONT(button.SendMessage(WM_GETFONT)));
    SetBkMode(memory, TRANSPARENT);
    RECT textRect = {14, 0, rect.Width(), rect.Height()};
    if (pressed) OffsetRect(&textRect, 1, 1);
    DrawTextW(memory, text, -1, &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(memory, oldFont);
    SelectObject(memory, oldBitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

void paintButton(CBitmapButton& button) {
    button.m_bitmap.DeleteObject();
    button.m_bitmapSel.DeleteObject();
    button.m_bitmap.Attach(paintFace(button, false));
    button.m_bitmapSel.Attach(paintFace(button, true));
}

CString cellMessage(int row, int column, const CString& text) {
    CString message;
    message.Format(L"%d行%d列：%s不符合格式", row, column, text.GetString());
    return message;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgLiangFjgj, CDialog)
    ON_BN_CLICKED(IDC_FJGJ_NEW, &CDlgLiangFjgj::OnNew)
    ON_BN_CLICKED(IDC_FJGJ_DELETE, &CDlgLiangFjgj::OnDelete)
    ON_BN_CLICKED(IDC_FJGJ_COPY, &CDlgLiangFjgj::OnCopy)
    ON_BN_CLICKED(IDC_FJGJ_CLEAR, &CDlgLiangFjgj::OnClear)
    ON_BN_CLICKED(IDC_FJGJ_PANEL, &CDlgLiangFjgj::OnPanel)
    ON_BN_CLICKED(IDC_FJGJ_FAVOURITE, &CDlgLiangFjgj::OnFavourite)
    ON_BN_CLICKED(IDC_FJGJ_DRAW, &CDlgLiangFjgj::OnDraw)
    ON_BN_CLICKED(IDC_FJGJ_PICKUP, &CDlgLiangFjgj::OnPickUp)
    ON_BN_CLICKED(IDC_FJGJ_ZOOM, &CDlgLiangFjgj::OnZoom)
    ON_BN_CLICKED(IDC_FJGJ_PICKUP_SET, &CDlgLiangFjgj::OnPickUpSet)
    ON_COMMAND(ID_FJGJ_DELETE_FAVOURITE, &CDlgLiangFjgj::OnDeleteFavourite)
    ON_NOTIFY(GN_BEFORE_STORE, IDC_FJGJ_GRID, &CDlgLiangFjgj::OnGridBeforeStore)
    ON_NOTIFY(GN_CELL_BUTTON, IDC_FJGJ_GRID, &CDlgLiangFjgj::OnGridCellButton)
    ON_NOTIFY(GN_RIGHT_CLICK, IDC_FJGJ_GRID, &CDlgLiangFjgj::OnGridContextMenu)
    ON_NOTIFY(NM_DBLCLK, IDC_FJGJ_TREE, &CDlgLiangFjgj::OnTreeDblClk)
    ON_NOTIFY(NM_RCLICK, IDC_FJGJ_TREE, &CDlgLiangFjgj::OnTreeRClick)
END_MESSAGE_MAP()

CDlgLiangFjgj::CDlgLiangFjgj(CWnd* parent) : CDialog(IDD_LIANG_FJGJ, parent) {}

CDlgLiangFjgj::~CDlgLiangFjgj() {
    // A dialog that ended without OK or Cancel (its window destroyed) still frees its rows.
    m_grid.SetDataSet(0, 0, nullptr);
    delete m_pDataSet;
}

void CDlgLiangFjgj::SetTitle(const CString& title) { m_strTitle = title; }
void CDlgLiangFjgj::SetDefaultTh(const CString& figure) { m_strDefaultTh = figure; }

INT_PTR CDlgLiangFjgj::DoModal() {
    UIFunction::KWMfc_ResourceOverride scope(frame::ModuleInstance());
    return CDialog::DoModal();
}

void CDlgLiangFjgj::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_FJGJ_GRID, m_grid);
    DDX_Control(dx, IDC_FJGJ_TREE, m_tree);
    DDX_Control(dx, IDC_FJGJ_DRAW, m_buttonDraw);
    DDX_Control(dx, IDC_FJGJ_PICKUP, m_buttonPickUp);
    DDX_Control(dx, IDC_FJGJ_ZOOM, m_buttonZoom);
}

BOOL CDlgLiangFjgj::OnInitDialog() {
    BeginWaitCursor();
    CDialog::OnInitDialog();
    GetWindowRect(&m_rectFull);
    SetWindowPos(nullptr, 0, 0, m_rectFull.Width(), m_rectFull.Height(), SWP_NOMOVE | SWP_NOZORDER);
    CenterWindow();
    GetWindowRect(&m_rectFull);
    for (CBitmapButton* button : {&m_buttonDraw, &m_buttonPickUp, &m_buttonZoom}) paintButton(*button);

    BuildFavouriteTree();
    if (m_strTitle.IsEmpty()) {
        const CString title = otherrebar::TitleOf(m_nComType);
        if (!title.IsEmpty()) SetWindowText(title);
    } else {
        SetWindowText(m_strTitle);
    }
    LoadRows();
    InitGrid();
    EndWaitCursor();
    return TRUE;
}

void CDlgLiangFjgj::LoadRows() {
    m_pDataSet = CKW_QTGJ::GetDataSet();
    if (m_strQtgjXml.IsEmpty()) return;
    if (m_pDataSet->LoadDataSetXMLBuf(m_strQtgjXml, 0)) {
        otherrebar::LogIdsToCustomisedIds(*m_pDataSet);
        return;
    }
    UIFunction::KWMessageBox(L"平法界面中\"其他箍筋\"处数据遭遇破坏！", L"", 0);
    m_strQtgjXml.Empty();
    delete m_pDataSet;
    m_pDataSet = CKW_QTGJ::GetDataSet();
}

void CDlgLiangFjgj::InitGrid() {
    const CString caption = otherrebar::NotationCaption(m_bStirrup, m_nComType, m_strTitle);
    CString layout;
    layout.Format(
        L"<GridSet><GridHeaderFace>"
        L"<Section Alignment=\"left\" Caption=\"序号\" ColumnName=\"index\" Width=\"40\"/>"
        L"<Section Alignment=\"left\" Caption=\"钢筋名称\" ColumnName=\"steelname\" Width=\"80\"/>"
        L"<Section Alignment=\"left\" Caption=\"图号\" ColumnName=\"th\" Width=\"50\"/>"
        L"<Section Alignment=\"left\" Caption=\"%s\" ColumnName=\"gj\" Width=\"100\"/>"
        L"<Section Alignment=\"left\" Caption=\"简图\" ColumnName=\"jt\" Width=\"200\"/>"
        L"<Section Alignment=\"left\" Caption=\"数量\" ColumnName=\"xl\" Width=\"50\"/>"
        L"</GridHeaderFace></GridSet>",
        caption.GetString());
    m_grid.LoadGridSet(layout);
    m_grid.GetColumns()[0].SetFixedSize(TRUE);
    m_grid.GetColumns()[kThColumn].SetEditStyle(kEditButton);
    m_grid.SetAllowEdit(TRUE);
    m_grid.SetDataSet(kThColumn, kJtColumn, m_pDataSet);
}

int CDlgLiangFjgj::AppendRow() {
    const int row = m_pDataSet->InsertRow(0);
    m_grid.SetRowCount(m_pDataSet->GetRowCount());
    return row;
}

void CDlgLiangFjgj::FocusLastRow(int column) {
    const int count = m_pDataSet->GetRowCount();
    if (count > 0) m_grid.SetCursor(CGridCell(column < 0 ? 0 : column, count - 1), TRUE, TRUE);
}

void CDlgLiangFjgj::AfterRowsChanged() {
    m_grid.SetRowCount(m_pDataSet->GetRowCount());
    otherrebar::Renumber(*m_pDataSet);
    m_grid.Invalidate();
}

void CDlgLiangFjgj::ShowOneMessage(const CString& text, UINT flags) { UIFunction::KWMessageBox(text, L"", flags); }

void CDlgLiangFjgj::OnNew() {
    if (!m_pDataSet) return;
    const int row = AppendRow();
    m_pDataSet->SetAsString(CKW_QTGJ::gj, row, m_strDefaultGj);
    m_pDataSet->SetAsString(CKW_QTGJ::xl, row, L"1");
    otherrebar::AssignSystemShape(*m_pDataSet, row, otherrebar::DefaultFigure(m_strDefaultTh, m_nComType));
    FocusLastRow(m_grid.GetCol());
    AfterRowsChanged();
    CString name;
    name.Format(L"其他钢筋%d", m_pDataSet->GetAsInteger(CKW_QTGJ::index, row));
    m_pDataSet->SetAsString(CKW_QTGJ::steel_name, row, name);
}

void CDlgLiangFjgj::OnDelete() {
    if (!m_pDataSet) return;
    const int row = m_grid.GetRow();
    const int column = m_grid.GetCol();
    if (row < 0 || row >= m_pDataSet->GetRowCount()) return;
    if (UIFunction::KWMessageBox(L"是否删除", L"", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    m_grid.CancelEdit();
    m_pDataSet->DeleteRow(row + 1);
    const int count = m_pDataSet->GetRowCount();
    m_grid.SetRowCount(count);
    // The cursor moves up only while rows remain.
    if (row >= count && count > 0) m_grid.SetCursor(CGridCell(column, row - 1), TRUE, TRUE);
    m_grid.Invalidate();
}

void CDlgLiangFjgj::OnCopy() {
    if (!m_pDataSet) return;
    const int source = m_grid.GetRow() + 1;
    if (source < 1 || source > m_pDataSet->GetRowCount()) return;
    const int row = AppendRow();
    for (int field = 0; field < m_pDataSet->GetFieldCount(); ++field)
        m_pDataSet->SetAsString(field, row, m_pDataSet->GetAsString(field, source));
    AfterRowsChanged();
    m_grid.InitCsSteelRowsDefaultHeight();
}

void CDlgLiangFjgj::OnClear() {
    if (!m_pDataSet || m_pDataSet->GetRowCount() == 0) return;
    if (UIFunction::KWMessageBox(L"是否清空", L"", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    m_grid.CancelEdit();
    m_pDataSet->Reset();
    AfterRowsChanged();
}

void CDlgLiangFjgj::OnPanel() {
    CString text;
    GetDlgItemText(IDC_FJGJ_PANEL, text);
    CRect rect;
    GetWindowRect(&rect);
    const bool hide = text == L"<";
    SetDlgItemText(IDC_FJGJ_PANEL, hide ? L">" : L"<");
    const int width = hide ? m_rectFull.Width() - kPanelWidth : m_rectFull.Width();
    SetWindowPos(nullptr, 0, 0, width, rect.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

void CDlgLiangFjgj::OnGridBeforeStore(NMHDR* header, LRESULT* result) {
    GridNotify& notify = *reinterpret_cast<GridNotify*>(header);
    *result = 0;
    if (!m_pDataSet) return;
    CString text = notify.text;
    if (notify.column != kNameColumn) text.MakeUpper();
    bool accepted = true;
    if (notify.column == kGjColumn && !text.IsEmpty()) accepted = otherrebar::CheckNotation(m_nComType, text) != 0;
    if (notify.column == kCountColumn) accepted = otherrebar::IsPositiveCount(text) != 0;
    if (!accepted) {
        ShowOneMessage(cellMessage(notify.row + 1, notify.column, text), MB_ICONWARNING);
        *result = GN_REFUSE;
        return;
    }
    const int row = notify.row + 1;
    const CString field = m_grid.GetColumns()[notify.column].GetCaption();
    if (row <= m_pDataSet->GetRowCount() && (field == CKW_QTGJ::th || field == CKW_QTGJ::jt)) {
        const bool byJt = field == CKW_QTGJ::jt;
        if (otherrebar::IsCustomisedId(text))
            otherrebar::AssignCustomisedShape(*m_pDataSet, row, text, byJt);
        else
            otherrebar::AssignSystemShape(*m_pDataSet, row, _wtoi(text), byJt);
        m_grid.InitCsSteelRowsDefaultHeight();
    }
    notify.text = text;
}

void CDlgLiangFjgj::OnGridCellButton(NMHDR* header, LRESULT* result) {
    const GridNotify& notify = *reinterpret_cast<GridNotify*>(header);
    *result = 0;
    m_grid.CancelEdit();
    if (notify.column != kThColumn || !m_pDataSet) return;
    const int row = notify.row + 1;
    CDlg_ChooseGraph chooser(this);
    const INT_PTR answer = chooser.DoModal();
    if (chooser.m_bCsChanged == 1) RefreshCustomisedRows();
    // The refresh may have removed the row the button was pressed in.
    if (answer == IDOK && !chooser.m_strChosenId.IsEmpty() && row <= m_pDataSet->GetRowCount()) {
        const CString& id = chooser.m_strChosenId;
        if (!otherrebar::IsCustomisedId(id)) {
            otherrebar::AssignSystemShape(*m_pDataSet, row, _wtoi(id));
        } else {
            otherrebar::AssignCustomisedShape(*m_pDataSet, row, id);
            if (m_pDataSet->GetAsString(CKW_QTGJ::gj, row).IsEmpty())
                m_pDataSet->SetAsString(CKW_QTGJ::gj, row, otherrebar::kCustomisedNotation);
            m_grid.InitCsSteelRowsDefaultHeight();
        }
    }
    m_grid.Invalidate();
    Invalidate();
}

void CDlgLiangFjgj::OnGridContextMenu(NMHDR*, LRESULT* result) {
    *result = 0;
    if (!m_pDataSet) return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_LIANG_FJGJ_MENU)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    if (m_pDataSet->GetRowCount() == 0)
        for (UINT id : {IDC_FJGJ_CLEAR, IDC_FJGJ_DELETE, IDC_FJGJ_COPY}) popup->EnableMenuItem(id, MF_GRAYED);
    CPoint point;
    GetCursorPos(&point);
    popup->TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, this);
}

void CDlgLiangFjgj::OnOK() {
    if (!m_pDataSet) return;
    m_grid.SetEditing(FALSE);
    // The check runs on the rows as they are; only a passed check converts
    // them (from a copy) and hands them out.
    m_strCheckMessage = otherrebar::CheckRows(*m_pDataSet, m_nComType, m_bStirrup, otherrebar::CustomisedShapeExists);
    if (!m_strCheckMessage.IsEmpty()) {
        ShowOneMessage(m_strCheckMessage, 0);
        return;
    }
    std::unique_ptr<NDataModelDataSet> copy(CKW_QTGJ::GetDataSet());
    const int count = m_pDataSet->GetRowCount();
    CString xml;
    if ((count > 0 && m_pDataSet->RowsCopy(1, count, 0, copy.get()) != count) ||
        !otherrebar::CustomisedIdsToLogIds(*copy) || !copy->SaveDataSetXMLBuf_NoDelete(xml)) {
        ShowOneMessage(L"其它钢筋数据保存失败!", MB_ICONWARNING);
        return;
    }
    if (!WriteFavourites()) return;
    m_strThList = otherrebar::FigureList(*m_pDataSet);
    m_strQtgjXml = xml;
    ReleaseFavouriteRecords();
    closeRows();
    EndDialog(IDOK);
}

void CDlgLiangFjgj::OnCancel() {
    ReleaseFavouriteRecords();
    closeRows();
    CDialog::OnCancel();
}

void CDlgLiangFjgj::closeRows() {
    m_grid.SetDataSet(0, 0, nullptr);
    delete m_pDataSet;
    m_pDataSet = nullptr;
}
