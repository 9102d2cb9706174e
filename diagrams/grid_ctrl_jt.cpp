/*
 * Draws the shape of each dataset row in one grid column and sizes the rows to fit their shapes.
 * The drawing field's text is the key to everything: CheckDiagramId sorts it into customised or
 * system shapes, and each kind has its own maps of heights and opened documents. PaintCell fetches
 * the cached document, writes the row's values into its texts and draws it through the single
 * m_Graphic and m_CoordTran. Grid rows count from 0 and dataset rows from 1, hence the "+ 1" at
 * each crossing. A double click leads to the editor, whose accepted result goes back into the row.
 */
#include "diagrams/grid_ctrl_jt.h"

#include "diagrams/steel_diagram_manager.h"
#include "diagrams/steel_parm_modify.h"
#include "frame/opener.h"

#include <dataservice/qtgj.h>
#include <dataservice/shape_tables.h>
#include <projectdb/customize_steel_diagram_table.h>
#include <vectorview/drawables.h>

#include <memory>

namespace {
constexpr COLORREF kLineColor = RGB(160, 160, 160);

// Key is given by the caller because it stands only in the body, where it cannot be deduced. The
// map owns its documents, and it is emptied afterwards so that no deleted pointer stays in it.
template <class Map, class Key>
void deleteDocuments(Map& map) {
    POSITION pos = map.GetStartPosition();
    while (pos) {
        Key key;
        CGraphicDocument* document = nullptr;
        // This moves pos to the next entry before the document is deleted; the delete does not
        // touch the map, so pos stays valid.
        map.GetNextAssoc(pos, key, document);
        delete document;
    }
    map.RemoveAll();
}

// Gives null for a null file or one that does not open, and the half-made document is then freed.
// On success the caller owns the document; the file is not deleted here.
CGraphicDocument* openDocument(CMemFile* file, CVectorViewCoordTran* coordTran) {
    if (!file) return nullptr;
    auto document = std::make_unique<CGraphicDocument>();
    document->SetVectorViewCoordTran(coordTran);
    if (!document->OpenDocument(file)) return nullptr;
    return document.release();
}
}  // namespace

IMPLEMENT_DYNCREATE(CGridCtrl_JT, CGridCtrlForDataSet)

BEGIN_MESSAGE_MAP(CGridCtrl_JT, CGridCtrlForDataSet)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CGridCtrl_JT::CGridCtrl_JT() : m_mapDocuments(10), m_mapCsDocuments(10), m_mapRowHeights(10), m_mapCsRowHeights(10) {
    // The graphic and the documents opened later share this one transformation, so a zoom set
    // through the graphic also holds for the document it draws.
    m_Graphic.SetVectorViewCoordTran(&m_CoordTran);
    m_Graphic.SetZoomAllMargin(10);
    InitRowsDefaultHeight();
    InitCsSteelRowsDefaultHeight();
}

CGridCtrl_JT::~CGridCtrl_JT() {
    deleteDocuments<decltype(m_mapDocuments), int>(m_mapDocuments);
    deleteDocuments<decltype(m_mapCsDocuments), CString>(m_mapCsDocuments);
}

void CGridCtrl_JT::SetDataSet(int thColumn, int jtColumn, NDataModelDataSet* dataSet) {
    m_nThColumn = thColumn;
    m_nJtColumn = jtColumn;
    // The columns are stored first, so a row height asked for while the base class binds the
    // dataset is already read from the new drawing column.
    CGridCtrlForDataSet::SetDataSet(dataSet);
}

void CGridCtrl_JT::InitRowsDefaultHeight() {
    std::unique_ptr<CSysSteelDiagramTable> shapes(CAccessSysData_SteelDiagramTable().GetDataSet());
    using Fields = CSysSteelDiagramTable::CFieldInfo;
    for (int row = 1; shapes && row <= shapes->GetRowCount(); ++row) {
        const int id = shapes->GetAsInteger(Fields::id, row);
        const int height = shapes->GetAsInteger(Fields::defaultheight, row);
        // Shapes without a positive height stay out of the map, so their lookup fails and the
        // grid's standard row height applies.
        if (id > 0 && height > 0) m_mapRowHeights.SetAt(id, height);
    }
}

// May run again after construction: it adds or overwrites heights and removes none, so the entry
// of a shape no longer in the table remains.
void CGridCtrl_JT::InitCsSteelRowsDefaultHeight() {
    std::unique_ptr<CSQLDataSet> shapes(CAccessProject_CustomizeSteelDiagramTable().GetDataSet());
    using Fields = CProject_CustomizeSteelDiagramTable::CFieldInfo;
    for (int row = 1; shapes && row <= shapes->GetRowCount(); ++row) {
        const CString id = shapes->GetAsString(Fields::id, row);
        const int height = shapes->GetAsInteger(Fields::height, row);
        if (id.IsEmpty() || height <= 0) continue;
        CString text;
        // This map keeps heights as text: 120 is stored as "120" and turned back by _wtoi on
        // lookup.
        text.Format(L"%d", height);
        m_mapCsRowHeights.SetAt(id, text);
    }
}

int CGridCtrl_JT::CheckDiagramId(const CString& id) {
    // The letter may stand anywhere: "Z12" and "12z" give 1, "12" gives 0. The member holds the
    // answer for the id tested last, which can come from painting or a height query, so callers
    // here use the return value.
    m_bCsDiagram = id.FindOneOf(L"Zz") >= 0 ? 1 : 0;
    return m_bCsDiagram;
}

int CGridCtrl_JT::GetSteeldiagramRowHeight(int figure) {
    int height = 0;
    return m_mapRowHeights.Lookup(figure, height) ? height : m_rows.GetHeight();
}

int CGridCtrl_JT::GetCsSteeldiagramRowHeight(const CString& id) {
    CString height;
    return m_mapCsRowHeights.Lookup(id, height) ? _wtoi(height) : m_rows.GetHeight();
}

CString CGridCtrl_JT::drawingIdOf(int dataRow) const {
    NDataModelDataSet* set = GetDataSet();
    // An empty id stands for no dataset or a row out of range, and callers treat it like an empty
    // field.
    if (!set || dataRow < 1 || dataRow > set->GetRowCount()) return CString();
    return set->GetAsString(m_nJtColumn, dataRow);
}

// Row 0 reads dataset row 1. If its id is "25" and figure 25 has height 60, the row is 60 high; an
// empty id converts to 0 and gets the standard height.
int CGridCtrl_JT::GetRowHeight(int row) {
    NDataModelDataSet* set = GetDataSet();
    if (!set || row < 0 || row >= set->GetRowCount()) return m_rows.GetHeight();
    const CString id = drawingIdOf(row + 1);
    if (CheckDiagramId(id)) return GetCsSteeldiagramRowHeight(id);
    const int figure = _wtoi(id);
    return figure > 0 ? GetSteeldiagramRowHeight(figure) : m_rows.GetHeight();
}

CGraphicDocument* CGridCtrl_JT::GetDocument(int id) {
    CGraphicDocument* document = nullptr;
    if (m_mapDocuments.Lookup(id, document)) return document;
    if (id <= 0) return nullptr;
    document = openDocument(CSteeldiagramManager::Instance()->GetDiagramFile(id), &m_CoordTran);
    // Only an opened document is cached, so a shape whose drawing is absent or does not open is
    // tried again at the next call.
    if (document) m_mapDocuments.SetAt(id, document);
    return document;
}

CGraphicDocument* CGridCtrl_JT::GetCsDocument(const CString& id) {
    CGraphicDocument* document = nullptr;
    if (m_mapCsDocuments.Lookup(id, document)) return document;
    document = openDocument(CSteeldiagramManager::Instance()->GetCsDiagramFile(id), &m_CoordTran);
    // The map becomes the owner; callers must not delete the pointer, which stays valid until the
    // grid is destroyed.
    if (document) m_mapCsDocuments.SetAt(id, document);
    return document;
}

CKW_TranStringDataSet* CGridCtrl_JT::GetJtDataSet() { return CJTParmDataSet::GetDataSet(); }

void CGridCtrl_JT::GetParmsFromDataset(NDataModelDataSet* dataSet, CParms& parms) {
    // Values are appended to parms without clearing it, and a null dataset adds nothing.
    for (int row = 1; dataSet && row <= dataSet->GetRowCount(); ++row)
        parms.Add(CParm(dataSet->GetAsString(CJTParmDataSet::CFieldInfo::parmname, row),
                        dataSet->GetAsString(CJTParmDataSet::CFieldInfo::parmvalue, row), L"", 0));
}

void CGridCtrl_JT::GetDiagramParms(int row, CParms& parms) {
    NDataModelDataSet* set = GetDataSet();
    if (!set || row < 0 || row >= set->GetRowCount()) return;
    std::unique_ptr<CKW_TranStringDataSet> parameters(GetJtDataSet());
    // If the text does not load, parms stays as it came in; for a painted cell that is empty, so
    // texts show their names.
    if (parameters->LoadDataSetInfo(set->GetAsString(CKW_QTGJ::JTParms, row + 1)))
        GetParmsFromDataset(parameters.get(), parms);
}

// The texts are written into the cached document, which rows with the same shape share. It
// therefore has to run for the row at hand right before drawing, or the values of the row painted
// earlier would show.
void CGridCtrl_JT::SetDiagramText(CGraphicDocument* document, CParms& parms) {
    const CDrawableArray& drawables = document->GetDrawableObjs();
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i) {
        auto* text = dynamic_cast<CTextParm*>(drawables[i]);
        if (!text) continue;
        const CParm* parm = parms.Find(text->GetParmName());
        text->SetText(parm && !parm->m_strValue.IsEmpty() ? parm->m_strValue : text->GetParmName());
    }
}

void CGridCtrl_JT::SetCsDiagramText(const CString& id, CGraphicDocument* document, CParms& parms) {
    // A shape without formula parameters keeps its drawn texts; otherwise
    // every text shows as a system shape's does, also one that is not a
    // formula parameter.
    CKW_TranStringDataSet* formulaParms = nullptr;
    if (!CAccessProject_CustomizeSteelDiagramTable().GetFormulaParams(id, formulaParms) || !formulaParms) return;
    // The parameter dataset is this method's to delete, also on the early return below.
    std::unique_ptr<CKW_TranStringDataSet> owned(formulaParms);
    if (owned->GetRowCount() == 0) return;
    SetDiagramText(document, parms);
}

void CGridCtrl_JT::PaintCell(CDC* dc, CGridCell cell, CRect rect) {
    if (cell.x != m_nJtColumn || !GetDataSet()) {
        CGridCtrlForDataSet::PaintCell(dc, cell, rect);
        return;
    }
    // Sets the cell's colours on the device context first, as the fill below takes its background
    // colour from there.
    GetCellColors(cell, dc);
    dc->FillSolidRect(&rect, dc->GetBkColor());
    const CString id = drawingIdOf(cell.y + 1);
    const bool customised = CheckDiagramId(id) != 0;
    // A text that is no number converts to 0, which has no document; the cell then gets just its
    // background and grid lines.
    CGraphicDocument* document = customised ? GetCsDocument(id) : GetDocument(_wtoi(id));
    if (document) {
        CParms parms;
        GetDiagramParms(cell.y, parms);
        if (customised)
            SetCsDiagramText(id, document, parms);
        else
            SetDiagramText(document, parms);
        // The transformation still holds the zoom of the cell drawn before, so the scale is set
        // back before this one is fitted.
        m_CoordTran.SetScale(1.0);
        m_Graphic.SetDocument(document);
        // A cell too small for the drawing and its margin shows none; a
        // drawing never spills over its cell.
        if (m_Graphic.ZoomAll(rect)) {
            // Restoring the saved state removes the clip region again; otherwise the grid lines
            // below and the cells painted next would be cut to this cell.
            const int saved = dc->SaveDC();
            dc->IntersectClipRect(rect.left, rect.top, rect.right, rect.bottom);
            m_Graphic.OnDraw(dc);
            dc->RestoreDC(saved);
        }
    }
    // The lines come last because the fill covers the whole cell. They lie just inside it: a cell
    // from 0 to 100 has its vertical line at 99.
    if (m_gridLines & kLinesVert)
        PaintLine(dc, CPoint(rect.right - 1, rect.top), CPoint(rect.right - 1, rect.bottom), kLineColor, &m_gridPen1);
    if (m_gridLines & kLinesHorz)
        PaintLine(dc, CPoint(rect.left, rect.bottom - 1), CPoint(rect.right, rect.bottom - 1), kLineColor, &m_gridPen1);
}

void CGridCtrl_JT::SetCursor(CGridCell cell, BOOL select, BOOL show) {
    CGridCtrlForDataSet::SetCursor(cell, select, show);
    InvalidateFixed();
}

BOOL CGridCtrl_JT::OnMouseWheel(UINT, short delta, CPoint) {
    // One wheel message scrolls one line however large delta is; a delta of 0 counts as down.
    SendMessage(WM_VSCROLL, delta <= 0 ? SB_LINEDOWN : SB_LINEUP);
    return BOOL(Default());
}

void CGridCtrl_JT::OnLButtonDblClk(UINT flags, CPoint point) {
    CGridCell cell;
    if (GetGridRect().PtInRect(point) && HitTest(point, cell) && cell.x == m_nJtColumn)
        DoModifySteelDiagramParms(cell.y);
    // The editor runs its own message loop, during which the grid's window may be destroyed, so
    // the handle is tested before the base class gets the click.
    if (GetSafeHwnd()) CGridCtrlForDataSet::OnLButtonDblClk(flags, point);
}

void CGridCtrl_JT::DoModifySteelDiagramParms(int row) {
    NDataModelDataSet* set = GetDataSet();
    if (!set || row < 0 || row >= set->GetRowCount()) return;
    std::unique_ptr<CKW_TranStringDataSet> parameters(GetJtDataSet());
    parameters->LoadDataSetInfo(set->GetAsString(CKW_QTGJ::JTParms, row + 1));
    const CString id = drawingIdOf(row + 1);
    if (id.IsEmpty()) {
        MessageBox(L"请先输入图号！", nullptr, MB_OK);
        return;
    }
    const bool customised = CheckDiagramId(id) != 0;
    // A row with parameters of its own brings its own formula; a row without any starts from the
    // formula stored with the shape.
    CString formula;
    if (parameters->GetRowCount() > 0)
        formula = set->GetAsString(CKW_QTGJ::JTFormula, row + 1);
    else if (customised)
        formula = CAccessProject_CustomizeSteelDiagramTable().GetFormula(id);
    else
        formula = CAccessSysData_SteelDiagramTable().GetFormula(_wtoi(id));
    CMemFile* drawing = customised ? CSteeldiagramManager::Instance()->GetCsDiagramFile(id)
                                   : CSteeldiagramManager::Instance()->GetDiagramFile(_wtoi(id));
    // Without a drawing there is nothing to edit and the row stays unchanged. The file comes from
    // the shared cache and is not deleted here.
    if (!drawing) return;
    // The editor changes the loaded parameters in place; only OK saves them into the row.
    const bool accepted = frame::OpenDialog<CDlg_SteelParmModify>(
        [&](CDlg_SteelParmModify& editor) {
            editor.m_strFormula = formula;
            // A customised shape without parameters yet takes those stored with the shape.
            editor.m_bCsDiagram = customised && parameters->GetRowCount() == 0 ? 1 : 0;
            editor.m_strDiagramId = id;
            editor.m_pVectorFile = drawing;
            editor.m_pParmDataSet = parameters.get();
            // The values typed here are checked like every other parameter value.
            editor.m_bCheck = 1;
        },
        [&](CDlg_SteelParmModify& editor) { formula = editor.m_strFormula; }, this);
    // On cancel the edited parameters vanish with the local dataset, so the row keeps its old text
    // and formula.
    if (!accepted) return;
    CString text;
    parameters->SaveDataSetInfo(text);
    set->SetAsString(CKW_QTGJ::JTParms, row + 1, text);
    set->SetAsString(CKW_QTGJ::JTFormula, row + 1, formula);
    Invalidate();
}
