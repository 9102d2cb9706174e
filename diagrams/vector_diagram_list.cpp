/*
 * Shows drawings in a scrolling grid of child windows that are reused: the cells stay in place,
 * and scrolling changes which drawing each of them holds. The index of a drawing is its cell's
 * index plus m_nTopRow times the column count; RedrawVector applies this to fill the cells, and
 * cellChosen to turn a click into a selection. InitDia has to run once the window exists, because
 * it creates the cells, and RedrawVector after it to fill them. A cell reports clicks to its
 * parent by message and passes its own pointer, and the list forwards the drawing's index to its
 * own parent.
 */
#include "diagrams/vector_diagram_list.h"

#include "frame/guarded_call.h"

#include <controlkits/mem_dc.h>
#include <dataset/dataset.h>
#include <mfc/exceptions.h>
#include <mfc/module.h>
#include <vectorview/drawables.h>
#include <vectorview/vector_graphic.h>

#include <utility>

// ---- CVectorDiagram ----

IMPLEMENT_DYNCREATE(CVectorDiagram, CVectorViewParm_Parms)

BEGIN_MESSAGE_MAP(CVectorDiagram, CVectorViewParm_Parms)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CVectorDiagram::CVectorDiagram() = default;
CVectorDiagram::~CVectorDiagram() = default;

// Goes straight to CWnd, past the view classes in between, so whatever they do at this step does
// not apply to a cell.
BOOL CVectorDiagram::PreCreateWindow(CREATESTRUCTW& cs) { return CWnd::PreCreateWindow(cs); }

// Appends to both arrays without clearing them, so names[i] and texts[i] belong together when the
// two come in with equal sizes. Drawables other than text parameters are skipped.
void CVectorDiagram::GetParms(CStringArray& names, CStringArray& texts) {
    const CDrawableArray& drawables = m_document.GetDrawableObjs();
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i) {
        auto* parm = dynamic_cast<CTextParm*>(drawables[i]);
        if (!parm) continue;
        names.Add(parm->GetParmName());
        texts.Add(parm->GetText());
    }
}

void CVectorDiagram::paintCell(CDC& dc, const CRect& client) {
    // The whole client area is filled first: RedrawVector asks for no erase and relies on the cell
    // covering every pixel.
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    // The view's own transform, so that what is drawn lines up with the
    // text parameters a click edits.
    CVectorGraphic graphic;
    graphic.SetDocument(&m_document);
    graphic.SetVectorViewCoordTran(&m_coordTran);
    graphic.SetSpecInfoHook(this);
    graphic.OnDraw(&dc);
}

namespace {
// The lines run along the client edge, so about half of the 4-pixel pen falls outside and is
// clipped, leaving a frame some 2 pixels wide.
void drawFrame(CDC& dc, const CRect& client, bool selected) {
    CPen pen(PS_SOLID, 4, selected ? CVectorDiagram::kSelectedColor : CVectorDiagram::kFrameColor);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(client.left, client.top);
    dc.LineTo(client.right, client.top);
    dc.LineTo(client.right, client.bottom);
    dc.LineTo(client.left, client.bottom);
    dc.LineTo(client.left, client.top);
    // The old pen goes back before the local one is destroyed, as GDI does not delete a pen that
    // is still selected.
    dc.SelectObject(old);
}
}  // namespace

void CVectorDiagram::OnPaint() {
    // Painting validates the cell first: whatever fails below, no repaint
    // loop and no message box come from here.
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    const bool painted = GuardedCall(
        GuardedFault([this] {
            // The flag is set by the first fault, so the message text is produced once per cell;
            // later faults give an empty string, however often the cell is repainted.
            return std::exchange(m_bPaintFaultLogged, true) ? CString() : CString(L"CVectorView::OnPaint() 错误");
        }),
        [&] {
            GetCommandOperation()->EndCommand();
            CMemDC dc(&paint, &client, false);  // the cell paints all of itself
            paintCell(dc, client);
            drawFrame(dc, client, m_bSelect != 0);
            return true;
        },
        [] { return false; });
    // After a fault the cell is drawn directly on the paint DC, white and with its frame, so that
    // the selection still shows.
    if (painted) return;
    paint.FillSolidRect(&client, RGB(255, 255, 255));
    drawFrame(paint, client, m_bSelect != 0);
}

void CVectorDiagram::OnLButtonDown(UINT flags, CPoint point) {
    // Sent before the cell handles the click itself; SendMessage waits, so a list has already
    // moved its selection when the base class runs.
    if (CWnd* parent = GetParent()) parent->SendMessage(kClickMessage, 0, reinterpret_cast<LPARAM>(this));
    // The window may be gone when the parent ended on the click.
    if (GetSafeHwnd()) CVectorViewParm_Parms::OnLButtonDown(flags, point);
}

void CVectorDiagram::OnLButtonDblClk(UINT, CPoint) {
    if (CWnd* parent = GetParent()) parent->SendMessage(kDoubleClickMessage, 0, reinterpret_cast<LPARAM>(this));
    if (GetSafeHwnd()) Default();
}

// The default window procedure chooses the cursor; the base view is not asked.
BOOL CVectorDiagram::OnSetCursor(CWnd*, UINT, UINT) { return BOOL(Default()); }

// ---- CVectorDiagramList ----

IMPLEMENT_DYNAMIC(CVectorDiagramList, CWnd)

BEGIN_MESSAGE_MAP(CVectorDiagramList, CWnd)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_VSCROLL()
    ON_MESSAGE(CVectorDiagram::kClickMessage, &CVectorDiagramList::OnCellClick)
    ON_MESSAGE(CVectorDiagram::kDoubleClickMessage, &CVectorDiagramList::OnCellDoubleClick)
END_MESSAGE_MAP()

CVectorDiagramList::CVectorDiagramList() { RegisterWindowClass(); }

// The array holds plain pointers to cells made with new, so they are deleted one by one. The files
// go only when the list owns them.
CVectorDiagramList::~CVectorDiagramList() {
    FreeVectorFiles();
    for (INT_PTR i = 0; i < m_arrDiagrams.GetSize(); ++i) delete m_arrDiagrams[i];
    m_arrDiagrams.RemoveAll();
}

BOOL CVectorDiagramList::RegisterWindowClass() {
    HINSTANCE instance = AfxGetInstanceHandle();
    WNDCLASSW info{};
    // The class is registered once per module; a second list finds it and returns here.
    if (GetClassInfoW(instance, kClassName, &info)) return TRUE;
    info.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    info.lpfnWndProc = ::DefWindowProcW;
    info.hInstance = instance;
    info.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Win32 takes a system colour as a class brush when 1 is added to its index.
    info.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    info.lpszClassName = kClassName;
    if (!AfxRegisterClass(&info)) AfxThrowResourceException();
    return TRUE;
}

BOOL CVectorDiagramList::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                                UINT id, void* context) {
    return CWnd::Create(className, windowName, style, rect, parent, id, context);
}

BOOL CVectorDiagramList::PreCreateWindow(CREATESTRUCTW& cs) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return CWnd::PreCreateWindow(cs);
}

int CVectorDiagramList::OnCreate(LPCREATESTRUCT cs) { return CWnd::OnCreate(cs) == -1 ? -1 : 0; }

void CVectorDiagramList::OnLButtonDown(UINT, CPoint) { Default(); }

// Without a window the client size counts as 0 by 0. The result is also stored in m_DrawInfo,
// which scrolling, selection and redrawing read, so it must be refreshed when the count or the
// cell size changes.
CVectorDiagramList::DrawInfo CVectorDiagramList::CalDrawInfo() {
    CRect client;
    if (GetSafeHwnd()) GetClientRect(&client);
    m_DrawInfo = diagrams::ComputeLayout(client.Width(), client.Height(), m_nDiaWidth, m_nDiaHeight, m_nDiaCount);
    return m_DrawInfo;
}

// The order matters: the cells are created from the layout, and the scroll bar is set from it as
// well.
void CVectorDiagramList::InitDia() {
    CalDrawInfo();
    CreateDiagramWindows();
    UpdateVScroll();
}

void CVectorDiagramList::CreateDiagramWindows() {
    // A column count of 0 would divide by zero in the position formulas below.
    if (!GetSafeHwnd() || m_DrawInfo.nCols <= 0) return;
    const int first = int(m_arrDiagrams.GetSize());
    for (int i = 0; i < m_DrawInfo.nCells; ++i) {
        // Example with 3 columns and cells of 100 by 80: cell 4 is in column 1 and row 1, so x =
        // 100 and y = 80, and with the margin of 2 its window spans (102, 82) to (198, 158).
        const int x = (i % m_DrawInfo.nCols) * m_nDiaWidth;
        const int y = (i / m_DrawInfo.nCols) * m_nDiaHeight;
        auto* cell = new CVectorDiagram;
        // Thumbnails are for choosing: a click selects, it edits no text.
        cell->SetEnableEditParm(0);
        // Added before its window is created, so the destructor deletes the cell even if the
        // creation fails.
        m_arrDiagrams.Add(cell);
        cell->Create(0, CRect(x + 2, y + 2, x + m_nDiaWidth - 2, y + m_nDiaHeight - 2), this, UINT(first + i + 1));
        cell->ShowWindow(SW_SHOW);
    }
}

// The previous files are released before m_bOwnFiles changes, since the old flag says whether they
// may be deleted. Pass 0 for files borrowed from CSteeldiagramManager, which must not be deleted
// by their users. The cells keep what they show and m_nSelItem stays as it is until the caller
// sets a selection and redraws.
void CVectorDiagramList::SetVectorFiles(const CArray<CMemFile*, CMemFile*>& files, int ownFiles) {
    FreeVectorFiles();
    m_bOwnFiles = ownFiles;
    m_arrVectorFiles.Copy(files);
    m_nDiaCount = int(m_arrVectorFiles.GetSize());
    CalDrawInfo();
    m_nTopRow = 0;
    if (GetSafeHwnd()) UpdateVScroll();
}

void CVectorDiagramList::FreeVectorFiles() {
    if (m_bOwnFiles)
        for (INT_PTR i = 0; i < m_arrVectorFiles.GetSize(); ++i) {
            delete m_arrVectorFiles[i];
            m_arrVectorFiles[i] = nullptr;
        }
    m_arrVectorFiles.RemoveAll();
}

// An index outside the cells gives null. Selection code depends on this, because the selected
// drawing may be scrolled out of view.
CVectorDiagram* CVectorDiagramList::GetCell(int index) const {
    if (index < 0 || index >= m_arrDiagrams.GetSize()) return nullptr;
    return static_cast<CVectorDiagram*>(m_arrDiagrams[index]);
}

namespace {
// Shows or hides a cell only when that changes something: every call is a
// round trip to the window system.
void showCell(CWnd* cell, bool show) {
    // Compares the cell's own style bit, so the answer is right even while the list itself is
    // hidden.
    if (((cell->GetStyle() & WS_VISIBLE) != 0) != show) cell->ShowWindow(show ? SW_SHOW : SW_HIDE);
}
}  // namespace

void CVectorDiagramList::RedrawVector() {
    const int cells = GetCellCount();
    // Every cell is reset (as ResetVectorView does), unselected, and repainted once at the end.
    for (int i = 0; i < cells; ++i) {
        // An edit in progress is cancelled before the document under it is reset.
        GetCell(i)->CancelEdit();
        GetCell(i)->GetDocument()->Reset();
        GetCell(i)->SetSelect(0);
    }
    // Example: with top row 2 and 3 columns the first cell shows drawing 6, and cell 4 shows
    // drawing 10.
    int drawing = std::max(m_nTopRow, 0) * m_DrawInfo.nCols;
    int cell = 0;
    for (; drawing < m_arrVectorFiles.GetSize() && cell < cells; ++drawing, ++cell) {
        CMemFile* file = m_arrVectorFiles[drawing];
        CVectorDiagram* view = GetCell(cell);
        // The selected drawing's cell is framed, an empty one too, as a click on it does.
        if (drawing == m_nSelItem) view->SetSelect(1);
        if (!file || file->GetLength() == 0) {
            // An empty cell keeps its place, so that every cell stands for its drawing's index.
            showCell(view, true);
            continue;
        }
        view->GetDocument()->OpenDocument(file);
        // Only the selected drawing takes the values of the dataset, and only after it has been
        // opened, since they are written into its parameters.
        if (drawing == m_nSelItem && m_pSelVectorDataSet) view->SetParmValue_DataSet(m_pSelVectorDataSet);
        showCell(view, true);
        view->ZoomAll();
    }
    // Cells past the last drawing are hidden, as on a last page that is not full.
    for (; cell < cells; ++cell) showCell(GetCell(cell), false);
    // Every cell in one request rather than one per cell. No erase is asked
    // for (each cell paints all of itself); one already pending, such as where
    // a cell was just hidden, stays.
    if (GetSafeHwnd()) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CVectorDiagramList::storeTopRow(int row) {
    m_nTopRow = row;
    RedrawVector();
}

// Redraws only when the clamped row differs, so scrolling against either end costs nothing.
void CVectorDiagramList::SetTopRow(int row) {
    const int clamped = diagrams::ClampTopRow(row, m_DrawInfo);
    if (clamped != m_nTopRow) storeTopRow(clamped);
}

// Brings the selected drawing's row to the top as far as clamping allows: item 7 in 3 columns asks
// for row 2. It redraws even if the row stays the same, and the minimum of 1 column avoids a
// division by zero before there is a layout.
void CVectorDiagramList::ReSetVectorPos() {
    const int cols = std::max(m_DrawInfo.nCols, 1);
    storeTopRow(diagrams::ClampTopRow(m_nSelItem / cols, m_DrawInfo));
    UpdateVScroll();
}

void CVectorDiagramList::SelectDiagram(int cell, int select) {
    if (CVectorDiagram* view = GetCell(cell)) view->SetSelect(select);
}

int CVectorDiagramList::GetCurSelItemVectorParm2DataSet() {
    // Example: item 7 with top row 3 and 3 columns gives cell -2, so there is no view and the
    // result is 0. A visible cell gives 1 even when no dataset is set.
    CVectorDiagram* view = GetCell(m_nSelItem - m_nTopRow * m_DrawInfo.nCols);
    if (!view) return 0;
    if (m_pSelVectorDataSet) {
        // Emptied first, so that nothing of an earlier selection is mixed with the new values.
        m_pSelVectorDataSet->Reset();
        view->GetVectorDataSet(m_pSelVectorDataSet);
    }
    return 1;
}

void CVectorDiagramList::UpdateVScroll() {
    if (!GetSafeHwnd()) return;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    GetScrollInfo(SB_VERT, &info, SIF_ALL);
    const diagrams::ScrollValues wanted = diagrams::WantedScroll(m_DrawInfo, m_nTopRow);
    // Writing the same values again would only make the window system redraw the bar.
    if (info.nMin == wanted.min && info.nMax == wanted.max && int(info.nPage) == wanted.page && info.nPos == wanted.pos)
        return;
    info.fMask = SIF_ALL;
    info.nMin = wanted.min;
    info.nMax = wanted.max;
    info.nPage = UINT(wanted.page);
    info.nPos = wanted.pos;
    SetScrollInfo(SB_VERT, &info, TRUE);
}

void CVectorDiagramList::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // The track position is read from the scroll bar because the position in the message has only
    // 16 bits.
    GetScrollInfo(SB_VERT, &info, SIF_ALL);
    SetTopRow(diagrams::ScrollRequest(int(code), m_nTopRow, info.nTrackPos, m_DrawInfo));
    UpdateVScroll();
    CWnd::OnVScroll(code, position, bar);
}

// The pointer in the message is compared with the cells and never followed. One that matches no
// cell clears the visible selection but leaves m_nSelItem alone and informs nobody.
LRESULT CVectorDiagramList::cellChosen(LPARAM from, UINT message) {
    int chosen = -1;
    for (int i = 0; i < GetCellCount(); ++i) {
        GetCell(i)->SetSelect(0);
        if (reinterpret_cast<LPARAM>(GetCell(i)) == from) chosen = i;
    }
    if (chosen >= 0) {
        m_nSelItem = chosen + m_nTopRow * m_DrawInfo.nCols;
        // Filled before the parent is told, so that its handler already finds the chosen drawing's
        // values in the dataset.
        GetCurSelItemVectorParm2DataSet();
        GetCell(chosen)->SetSelect(1);
        if (CWnd* parent = GetParent()) parent->SendMessage(message, 0, LPARAM(m_nSelItem));
    }
    // The parent may have destroyed the list while handling the message, so the window is tested
    // again.
    if (GetSafeHwnd()) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return 0;
}

LRESULT CVectorDiagramList::OnCellClick(WPARAM, LPARAM lParam) {
    return cellChosen(lParam, CVectorDiagram::kClickMessage);
}

// Windows sends a button-down before the double click, so the parent hears of a click on the same
// cell first.
LRESULT CVectorDiagramList::OnCellDoubleClick(WPARAM, LPARAM lParam) {
    return cellChosen(lParam, CVectorDiagram::kDoubleClickMessage);
}
