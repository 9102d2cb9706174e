// Times the dataset grid and the component-parameter grid on parameter
// datasets of 100,000 and of 10,000 rows, each beside a list view in virtual
// mode (LVS_OWNERDATA) that shows the same rows and columns in the same
// window, and prints both and their ratio:
//   bind       - SetDataSet on the grid; LVM_SETITEMCOUNT on the list view
//   paint page - repainting the whole visible page (RDW_UPDATENOW)
//   page down  - scrolling one page down and repainting
// The component-parameter grid's binding filters out hidden rows and sorts
// by ParmID; it is also printed beside the same filter and sort of the same
// rows held as plain structs, and the dataset's filter and sort alone beside
// them too (the rest of binding is the grid's own part).
// The rebar result grid, which shows its grade and joint-type codes through
// their names, is measured the same way on result rows.
// The tree grid is timed the same way on the same rows: bind, paint a page
// and page down, beside the list view.
// Each figure is the best of a few rounds, in milliseconds per operation.
// Not a test: it prints figures.
#include <controls/grid_ctrl_cal_result.h>
#include <controls/grid_ctrl_parms_value.h>
#include <dataservice/sys_com_params_set_table.h>
#include <grid/dataset_grid.h>
#include <mfc/afx.h>
#include <treegrid/tree_grid.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kRounds = 5;
constexpr int kRepeats = 20;
const wchar_t* const kFields[] = {L"ParmID", L"parmname", L"parmvalue", L"InputMode", L"listdata"};
const wchar_t kLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"序号\" ColumnName=\"ParmID\" Width=\"60\"/>"
    L"<Section Caption=\"参数名称\" ColumnName=\"parmname\" Width=\"140\"/>"
    L"<Section Caption=\"参数值\" ColumnName=\"parmvalue\" Width=\"140\"/>"
    L"<Section Caption=\"输入方式\" ColumnName=\"InputMode\" Width=\"70\"/>"
    L"<Section Caption=\"列表\" ColumnName=\"listdata\" Width=\"120\"/>"
    L"</GridHeaderFace><GridStytle><HeaderStytle Height=\"22\"/><Rows Height=\"20\"/></GridStytle></GridSet>";

// The component-parameter grid's columns: name and a wrapping value.
const wchar_t kParmsLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"参数名称\" ColumnName=\"parmname\" Width=\"200\" Enable=\"0\"/>"
    L"<Section Caption=\"参数值\" ColumnName=\"parmvalue\" Width=\"330\" WordWrap=\"true\"/>"
    L"</GridHeaderFace><GridStytle><HeaderStytle Height=\"22\"/><Rows Height=\"20\"/></GridStytle></GridSet>";

using Fields = CSysComParamsSetTable::CFieldInfo;

// The result grid's columns, the coded ones among them.
const wchar_t kResultLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"钢筋类别\" ColumnName=\"gjlb\" Width=\"120\"/>"
    L"<Section Caption=\"钢筋级别\" ColumnName=\"gjjb\" Width=\"110\"/>"
    L"<Section Caption=\"直径(mm)\" ColumnName=\"zj\" Width=\"60\"/>"
    L"<Section Caption=\"根数\" ColumnName=\"gs\" Width=\"60\"/>"
    L"<Section Caption=\"搭接形式\" ColumnName=\"djxs\" Width=\"100\"/>"
    L"</GridHeaderFace><GridStytle><HeaderStytle Height=\"22\"/><Rows Height=\"20\"/></GridStytle></GridSet>";

// A host's result grid: the name lists built, the pick lists given at binding.
class CBenchResultGrid : public CGridCtrl_CalReaultGrid {
public:
    CBenchResultGrid() { InitAry(); }
    void SetDataSet(NDataModelDataSet* dataSet) override {
        CGridCtrl_CalReaultGrid::SetDataSet(dataSet);
        InitInputMode();
    }
};

void fillResults(NDataModelDataSet& set, int rows) {
    for (const wchar_t* field : {L"gjlb", L"gjjb", L"zj", L"gs", L"djxs", L"gjlx"})
        set.AddField(field, DM_FIELD_WSTRING);
    set.AddField(L"resulttype", DM_FIELD_INTEGER);
    const wchar_t* const grades[] = {L"c3", L"CFE", L"h", L"B", L"Q9"};
    for (int i = 1; i <= rows; ++i) {
        int row = set.InsertRow(0);
        CString text;
        text.Format(L"钢筋%d", i);
        set.SetAsString(L"gjlb", row, text);
        set.SetAsString(L"gjjb", row, grades[i % 5]);
        text.Format(L"%d", 6 + i % 20);
        set.SetAsString(L"zj", row, text);
        set.SetAsString(L"gs", row, text);
        text.Format(L"%d", 1 + i % 9);
        set.SetAsString(L"djxs", row, text);
        set.SetAsInteger(L"resulttype", row, 1 + i % 2);
    }
}

// One component parameter as plain data.
struct PlainParameter {
    int parmId;
    CString name;
    CString value;
    CString mode;
    CString hide;
};

// Component parameters of the typed, yes/no list and plain modes, out of
// ParmID order, every tenth one hidden.
std::vector<PlainParameter> componentParameters(int rows) {
    const wchar_t* const modes[] = {L"1", L"2", L"7"};
    std::vector<PlainParameter> parameters;
    parameters.reserve(size_t(rows));
    for (int i = 1; i <= rows; ++i) {
        PlainParameter p;
        p.parmId = int((long long)i * 7919 % rows) + 1;  // a permutation of 1 .. rows
        p.name.Format(L"参数%d", i);
        p.value.Format(L"A8@%d", 100 + i % 100);
        p.mode = modes[i % 3];
        p.hide = i % 10 ? L"0" : L"1";
        parameters.push_back(p);
    }
    return parameters;
}

void fillComponentParameters(NDataModelDataSet& set, int rows) {
    set.InitFieldStr();
    for (const PlainParameter& p : componentParameters(rows)) {
        int row = set.InsertRow(0);
        set.SetAsInteger(Fields::ParmID, row, p.parmId);
        set.SetAsInteger(Fields::comtype, row, 101);
        set.SetAsString(Fields::parmname, row, p.name);
        set.SetAsString(Fields::parmvalue, row, p.value);
        set.SetAsString(Fields::InputMode, row, p.mode);
        set.SetAsString(Fields::listdata, row, L"是\\1;否\\0;");
        set.SetAsString(Fields::Hide, row, p.hide);
    }
}

void fillParameters(NDataModelDataSet& set, int rows) {
    set.AddField(L"ParmID", DM_FIELD_INTEGER);
    for (int i = 1; i < 5; ++i) set.AddField(kFields[i], DM_FIELD_WSTRING);
    for (int i = 1; i <= rows; ++i) {
        int row = set.InsertRow(0);
        CString text;
        set.SetAsInteger(L"ParmID", row, i);
        text.Format(L"参数%d", i);
        set.SetAsString(L"parmname", row, text);
        text.Format(L"A8@%d", 100 + i % 100);
        set.SetAsString(L"parmvalue", row, text);
        text.Format(L"%d", 1 + i % 7);
        set.SetAsString(L"InputMode", row, text);
        set.SetAsString(L"listdata", row, L"是\\1;否\\0;");
    }
}

// The window that holds both controls and answers the list view's questions from the dataset.
class CBenchWindow : public CWnd {
public:
    NDataModelDataSet* m_set = nullptr;
    std::vector<int> m_fields;  // the dataset field of each list-view column
    CString m_text;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        auto* info = reinterpret_cast<NMLVDISPINFOW*>(lParam);
        if (info->hdr.code != LVN_GETDISPINFOW) return CWnd::OnNotify(wParam, lParam, result);
        if (info->item.mask & LVIF_TEXT) {
            m_text = m_set->GetAsString(m_fields[size_t(info->item.iSubItem)], info->item.iItem + 1);
            info->item.pszText = const_cast<wchar_t*>(m_text.GetString());
        }
        *result = 0;
        return TRUE;
    }
};

double bestMilliseconds(const std::function<void()>& setUp, const std::function<void()>& operation, int repeats) {
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        setUp();
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < repeats; ++i) operation();
        std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        best = std::min(best, spent.count() / repeats);
    }
    return best;
}

void print(int rows, const char* what, double grid, double baseline, const char* baselineName = "list view") {
    std::printf("%7d rows  %-12s  grid %8.3f ms  %-13s %8.3f ms  ratio %5.2f\n", rows, what, grid, baselineName,
                baseline, baseline > 0 ? grid / baseline : 0.0);
}

// Binding's filter and sort: the dataset's own, and the same work on plain structs.
void measureFilterAndSort(int rows, double bindGrid) {
    std::unique_ptr<CSysComParamsSetTable> set;
    const double dataset = bestMilliseconds(
        [&] {
            set = std::make_unique<CSysComParamsSetTable>();
            fillComponentParameters(*set, rows);
        },
        [&] {
            set->SetFilter(Fields::Hide, L"=", L"0");
            set->DoFilter();
            set->AddSortField(Fields::ParmID, 1);
            set->Sort();
        },
        1);
    const std::vector<PlainParameter> all = componentParameters(rows);
    std::vector<const PlainParameter*> shown;
    const double structs = bestMilliseconds(
        [&] { shown.clear(); },
        [&] {
            for (const PlainParameter& p : all)
                if (p.hide == L"0") shown.push_back(&p);
            std::stable_sort(shown.begin(), shown.end(),
                             [](const PlainParameter* a, const PlainParameter* b) { return a->parmId < b->parmId; });
        },
        1);
    print(rows, "bind", bindGrid, structs, "plain structs");
    std::printf("%7d rows  %-12s  set  %8.3f ms  %-13s %8.3f ms  ratio %5.2f  (the grid's own part %.3f ms)\n", rows,
                "filter+sort", dataset, "plain structs", structs, structs > 0 ? dataset / structs : 0.0,
                bindGrid - dataset);
}

// Paints a page and pages down in the grid and in the list view, both
// showing the same shownRows rows; showRow scrolls the grid to a row.
void measurePaging(int rows, int shownRows, HWND grid, HWND list, const std::function<void(int)>& showRow) {
    auto redraw = [](HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); };
    auto showListRow = [&](int row) { SendMessageW(list, LVM_ENSUREVISIBLE, row, FALSE); };
    const double paintGrid = bestMilliseconds([&] { showRow(shownRows / 2); }, [&] { redraw(grid); }, kRepeats);
    const double paintList = bestMilliseconds([&] { showListRow(shownRows / 2); }, [&] { redraw(list); }, kRepeats);
    print(rows, "paint page", paintGrid, paintList);

    // Every round pages through rows it has not shown before.
    auto pageDown = [&](HWND window, const std::function<void(int)>& show) {
        int start = shownRows / 4;
        return bestMilliseconds(
            [&] {
                show(start);
                start += shownRows / 10;
            },
            [&] {
                SendMessageW(window, WM_VSCROLL, SB_PAGEDOWN, 0);
                UpdateWindow(window);
            },
            kRepeats);
    };
    const double downGrid = pageDown(grid, showRow);
    const double downList = pageDown(list, showListRow);
    print(rows, "page down", downGrid, downList);
}

// Returns the time of binding.
template <class Grid, class Set>
double measure(const char* title, int rows, CBenchWindow& window, void (*fill)(NDataModelDataSet&, int),
               const wchar_t* layout) {
    // Binding filters and sorts the set in place: every round binds a fresh one.
    auto set = std::make_unique<Set>();
    fill(*set, rows);
    window.m_set = set.get();
    std::printf("%s\n", title);

    Grid grid;
    grid.Create(CRect(0, 0, 560, 600), &window, 1);
    grid.LoadGridSet(layout);
    HWND list = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_OWNERDATA,
                                570, 0, 560, 600, window.m_hWnd, HMENU(2), GetModuleHandleW(nullptr), nullptr);
    for (int i = 0; i < grid.GetColumns().GetCount(); ++i) {
        LVCOLUMNW column{LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM};
        CString field = grid.GetColumns()[i].GetCaption();
        column.cx = grid.GetColumns()[i].GetWidth();
        column.pszText = const_cast<wchar_t*>(field.GetString());
        column.iSubItem = i;
        SendMessageW(list, LVM_INSERTCOLUMNW, i, LPARAM(&column));
        window.m_fields.push_back(set->GetColNum(field));
    }
    const double bindGrid = bestMilliseconds(
        [&] {
            grid.SetDataSet(nullptr);
            set = std::make_unique<Set>();
            fill(*set, rows);
        },
        [&] { grid.SetDataSet(set.get()); }, 1);
    window.m_set = set.get();
    const int shownRows = set->GetRowCount();
    const double bindList = bestMilliseconds([&] { SendMessageW(list, LVM_SETITEMCOUNT, 0, 0); },
                                             [&] { SendMessageW(list, LVM_SETITEMCOUNT, shownRows, 0); }, 1);
    print(rows, "bind", bindGrid, bindList);

    measurePaging(rows, shownRows, grid.m_hWnd, list, [&](int row) { grid.SetTopRow(row); });

    DestroyWindow(list);
    grid.DestroyWindow();
    window.m_set = nullptr;
    window.m_fields.clear();
    return bindGrid;
}

// The tree grid beside the list view on the dataset grid's rows.
void measureTree(int rows, CBenchWindow& window) {
    auto set = std::make_unique<NDataModelDataSet>();
    fillParameters(*set, rows);
    window.m_set = set.get();
    std::printf("tree grid\n");
    CTreeGridCtrlForDataSet grid(0, 0, 0, 0);
    grid.Create(CRect(0, 0, 560, 600), &window, 1);
    grid.LoadGridXML(kLayout);
    HWND list = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_OWNERDATA,
                                570, 0, 560, 600, window.m_hWnd, HMENU(2), GetModuleHandleW(nullptr), nullptr);
    for (int i = 0; i < grid.GetColumnCount(); ++i) {
        LVCOLUMNW column{LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM};
        CString field = grid.GetLayoutColumnName(i);
        column.cx = grid.GetColumnWidth(i);
        column.pszText = const_cast<wchar_t*>(field.GetString());
        column.iSubItem = i;
        SendMessageW(list, LVM_INSERTCOLUMNW, i, LPARAM(&column));
        window.m_fields.push_back(set->GetColNum(field));
    }
    const double bindGrid = bestMilliseconds([&] { grid.SetDataSet(nullptr); }, [&] { grid.SetDataSet(set.get()); }, 1);
    const double bindList = bestMilliseconds([&] { SendMessageW(list, LVM_SETITEMCOUNT, 0, 0); },
                                             [&] { SendMessageW(list, LVM_SETITEMCOUNT, rows, 0); }, 1);
    print(rows, "bind", bindGrid, bindList);

    measurePaging(rows, rows, grid.m_hWnd, list, [&](int row) { grid.EnsureVisible(row, 0); });

    DestroyWindow(list);
    grid.DestroyWindow();
    window.m_set = nullptr;
    window.m_fields.clear();
}

}  // namespace

int main() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSW wc{};
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"KwGridBenchmark";
    RegisterClassW(&wc);
    CBenchWindow window;
    window.CreateEx(0, L"KwGridBenchmark", L"grid benchmark", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1160, 660,
                    nullptr, nullptr);
    std::printf("Dataset grid beside a virtual list view, best of %d rounds\n", kRounds);
    for (int rows : {10000, 100000})
        measure<CGridCtrlForDataSet, NDataModelDataSet>("dataset grid", rows, window, fillParameters, kLayout);
    for (int rows : {10000, 100000}) {
        const double bind = measure<CGridCtrl_ParmsValue, CSysComParamsSetTable>(
            "component-parameter grid", rows, window, fillComponentParameters, kParmsLayout);
        measureFilterAndSort(rows, bind);
    }
    for (int rows : {10000, 100000})
        measure<CBenchResultGrid, NDataModelDataSet>("rebar result grid", rows, window, fillResults, kResultLayout);
    for (int rows : {10000, 100000}) measureTree(rows, window);
    window.DestroyWindow();
    return 0;
}
