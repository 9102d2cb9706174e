// Times the shape chooser's thumbnail list over libraries of 100 and of
// 1,000 shapes (figure numbers 4000 up, each with its own drawing), beside
// painting the same visible drawings straight with the off-screen renderer
// (CVectorGraphic) into a bitmap of the same size, and prints the ratios:
//   first opening  - the number search "4" fills the list and it paints, cache cold
//   second opening - the same once more, cache warm (the drawings read again are counted)
//   page down      - scrolling one page down and painting, over every page
//   direct         - opening, zooming and painting the drawings of a page's cells, each
//                    into a bitmap of a cell's size copied onto the list at its place,
//                    and moving the scroll bar's thumb to the page
// The direct figure is the mean over the same pages the list showed.
// Each figure is the best of a few rounds, in milliseconds per operation.
// Not a test: it prints figures.
#include <dataservice/connect_manager.h>
#include <dataservice/shape_tables.h>
#include <dataset/sql_dataset.h>
#include <diagrams/choose_graph.h>
#include <diagrams/steel_diagram_manager.h>
#include <logicdata/resource_override.h>
#include <resources/resource.h>
#include <vectorview/shape_text.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kRounds = 5;

double milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A closed stirrup whose size follows the figure number, with its texts.
CByteArray drawingOf(int figure) {
    const int width = 300 + (figure % 7) * 40, height = 400 + (figure % 5) * 60;
    CString source;
    source.Format(
        L"pline closed 0,0 %d,0 %d,%d 0,%d\nline 0,%d 70,%d\ntextparm H \"H\" at=%d,%d h=60 type=2\n"
        L"textparm B \"B\" at=%d,-100 h=60 align=center type=2\n",
        width, width, height, height, height - 30, height - 100, width + 40, height / 2, width / 2);
    CGraphicDocument document;
    CString error;
    CByteArray bytes;
    if (kwvectorview::ParseShapeText(source, document, error)) document.SaveToBuffer(bytes);
    return bytes;
}

// A system-data folder whose shape library holds count shapes.
CString makeLibrary(int count) {
    wchar_t temp[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, temp);
    CString root;
    root.Format(L"%skw_chooser_benchmark_%d", temp, count);
    CreateDirectoryW(root, nullptr);
    CreateDirectoryW(root + L"\\sysdata", nullptr);
    const CString path = root + L"\\sysdata\\KwSysData.kwdb";
    DeleteFileW(path);
    CString error;
    auto db = CSQLiteDatabase::Open(path, CSQLiteDatabase::Create, error);
    db->ExecuteScript(
        L"CREATE TABLE SysSteelDiagram (id INTEGER NOT NULL PRIMARY KEY, libid INTEGER NOT NULL,"
        L" defaultheight INTEGER, formula TEXT NOT NULL, drawing BLOB);"
        L"CREATE TABLE SysSteelDiagram_Lib (id INTEGER NOT NULL PRIMARY KEY, libName TEXT NOT NULL,"
        L" parentid INTEGER NOT NULL, sortid INTEGER NOT NULL);",
        error);
    CSQLDataSet rows;
    rows.Query(db, CSQLSelect(L"SysSteelDiagram"));
    for (int i = 0; i < count; ++i) {
        const int row = rows.InsertRow(0);
        rows.SetAsInteger(L"id", row, 4000 + i);
        rows.SetAsInteger(L"libid", row, 42);
        rows.SetAsInteger(L"defaultheight", row, 60);
        rows.SetAsString(L"formula", row, L"2*(H+B)");
        const CByteArray bytes = drawingOf(4000 + i);
        rows.SetAsBinary(L"drawing", row, bytes.GetData(), size_t(bytes.GetSize()));
    }
    if (!rows.DoSqlUpdate()) fwprintf(stderr, L"library: %ls\n", rows.GetLastError().GetString());
    return root;
}

struct Figures {
    double cold = 1e9, warm = 1e9, page = 1e9, direct = 1e9;
    long coldReads = 0, warmReads = 0;
    int pages = 0;
};

// Does by hand what a page of the list has to do, for the drawings a page
// shows (every cell, the partly visible last row too): opens each drawing
// from its memory file, zooms it to fit a cell's client area, paints it and
// its frame into a bitmap of that size and copies the bitmap onto the list
// window at the cell's place; a page whose top row differs from the scroll
// bar's position moves the thumb there, as a page down must. The list does
// the same through one child window per cell.
double directPage(CVectorDiagramList& list, int first, int cells) {
    SCROLLINFO scroll{};
    scroll.cbSize = sizeof scroll;
    list.GetScrollInfo(SB_VERT, &scroll, SIF_ALL);
    CClientDC screen(&list);
    CRect cellClient;
    list.GetCell(0)->GetClientRect(&cellClient);
    CRect cellWindow;
    list.GetCell(0)->GetWindowRect(&cellWindow);
    const int inset = (cellWindow.Width() - cellClient.Width()) / 2;
    const auto& layout = list.GetDrawInfo();
    const double ms = milliseconds([&] {
        for (int i = 0; i < cells; ++i) {
            CMemFile* file = CSteeldiagramManager::Instance()->GetDiagramFile(4000 + first + i);
            if (!file) continue;
            CGraphicDocument document;
            document.OpenDocument(file);
            CDC dc;
            dc.CreateCompatibleDC(&screen);
            CBitmap bitmap;
            bitmap.CreateCompatibleBitmap(&screen, cellClient.Width(), cellClient.Height());
            CBitmap* old = dc.SelectObject(&bitmap);
            CVectorGraphic graphic;
            graphic.SetDocument(&document);
            graphic.ZoomAll(cellClient);
            graphic.OnDraw(&dc);
            CPen pen(PS_SOLID, 4, CVectorDiagram::kFrameColor);
            CPen* oldPen = dc.SelectObject(&pen);
            dc.MoveTo(cellClient.left, cellClient.top);
            dc.LineTo(cellClient.right, cellClient.top);
            dc.LineTo(cellClient.right, cellClient.bottom);
            dc.LineTo(cellClient.left, cellClient.bottom);
            dc.LineTo(cellClient.left, cellClient.top);
            dc.SelectObject(oldPen);
            const int x = (i % layout.nCols) * 150 + 2 + inset, y = (i / layout.nCols) * 100 + 2 + inset;
            screen.BitBlt(x, y, cellClient.Width(), cellClient.Height(), &dc, 0, 0, SRCCOPY);
            dc.SelectObject(old);
        }
        // A page down moves the scroll bar's thumb to the page's top row.
        const int top = first / std::max(layout.nCols, 1);
        if (scroll.nPos != top) {
            scroll.fMask = SIF_POS;
            scroll.nPos = top;
            list.SetScrollInfo(SB_VERT, &scroll, TRUE);
        }
        GdiFlush();
    });
    return ms;
}

void paint(CWnd& window) { window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN); }

Figures measure(int count) {
    const CString root = makeLibrary(count);
    SetEnvironmentVariableW(L"KW_SYSDATA_PATH", root);
    Figures f;
    for (int round = 0; round < kRounds; ++round) {
        CSteeldiagramManager::Release();
        CConnectManager::Release();
        UIFunction::KWMfc_ResourceOverride scope(GetModuleHandleW(L"KwCommonUI18_x64.dll"));
        CDlg_ChooseGraph chooser;
        chooser.Create(IDD_CHOOSE_GRAPH);
        chooser.ShowWindow(SW_SHOW);
        chooser.SendDlgItemMessage(IDC_CHOOSE_BY_NUMBER, BM_CLICK);
        paint(chooser);

        long reads = CAccessSysData_SteelDiagramTable::GetDrawingReads();
        f.cold = std::min(f.cold, milliseconds([&] {
                              chooser.m_editNumber.SetWindowText(L"4");
                              paint(chooser.m_list);
                          }));
        f.coldReads = CAccessSysData_SteelDiagramTable::GetDrawingReads() - reads;

        chooser.m_editNumber.SetWindowText(L"");
        reads = CAccessSysData_SteelDiagramTable::GetDrawingReads();
        f.warm = std::min(f.warm, milliseconds([&] {
                              chooser.m_editNumber.SetWindowText(L"4");
                              paint(chooser.m_list);
                          }));
        f.warmReads = CAccessSysData_SteelDiagramTable::GetDrawingReads() - reads;

        const auto& layout = chooser.m_list.GetDrawInfo();

        double total = 0;
        int pages = 0;
        while (chooser.m_list.GetTopRow() < layout.nRows - 1) {
            total += milliseconds([&] {
                chooser.m_list.SendMessage(WM_VSCROLL, SB_PAGEDOWN);
                paint(chooser.m_list);
            });
            ++pages;
        }
        f.pages = pages;
        if (pages) f.page = std::min(f.page, total / pages);

        // The same pages drawn directly: the first one and every one a page down shows.
        double direct = 0;
        int directPages = 0;
        for (int top = 0;; top = std::min(top + std::max(layout.nVisRows, 1), layout.nRows - 1)) {
            const int first = top * layout.nCols;
            direct += directPage(chooser.m_list, first, std::min(layout.nCells, chooser.m_list.GetDiaCount() - first));
            ++directPages;
            if (top >= layout.nRows - 1) break;
        }
        f.direct = std::min(f.direct, direct / directPages);
        chooser.DestroyWindow();
    }
    CSteeldiagramManager::Release();
    CConnectManager::Release();
    return f;
}

}  // namespace

int wmain() {
    wprintf(L"shape chooser thumbnail list, ms (best of %d), ratio to painting the page's drawings directly\n",
            kRounds);
    for (int count : {100, 1000}) {
        const Figures f = measure(count);
        wprintf(
            L"%5d shapes: direct page %.2f | first opening %.2f (%.1fx, %ld drawings read) | second opening %.2f "
            L"(%.1fx, %ld read) | page down %.2f (%.1fx, %d pages)\n",
            count, f.direct, f.cold, f.cold / f.direct, f.coldReads, f.warm, f.warm / f.direct, f.warmReads, f.page,
            f.page / f.direct, f.pages);
    }
    return 0;
}
