// Times the floor and component check tree on a project of 50 floors with
// 20 component types of 20 components each (20,000 components), beside a
// plain tree view that gets the same items in the same order, and prints
// both and their ratio:
//   check tree  - InitTree (floors, type hierarchy, one component read per
//                 floor and type) then SelectAllItems and a floor unticked
//                 and ticked again
//   plain tree  - TVM_INSERTITEM of the same captions under the same parents
// The project is a database file written for the run. Each figure is the
// best of a few rounds, in milliseconds. Not a test: it prints figures.
#include <dataset/sql_dataset.h>
#include <project_dialogs/floor_gj_tree_ctrl.h>
#include <projectdb/project_var.h>

#include <objbase.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kFloors = 50;
constexpr int kTypes = 20;
constexpr int kComponents = 20;
constexpr int kRounds = 5;

CString typeXml() {
    CString xml = L"<Root><Groups><Group Name=\"构件\" ComType=\"100\">";
    for (int t = 0; t < kTypes; ++t) {
        CString type;
        type.Format(L"<Type Name=\"类型%d\" ComType=\"%d\"/>", t + 1, 101 + t);
        xml += type;
    }
    return xml + L"</Group></Groups></Root>";
}

bool writeProject(const CString& path, CString& error) {
    DeleteFileW(path);
    auto db = CSQLiteDatabase::Open(path, CSQLiteDatabase::Create, error);
    if (!db ||
        !db->ExecuteScript(L"CREATE TABLE Floor (id INTEGER PRIMARY KEY, lcmc TEXT, sortid INTEGER);"
                           L"CREATE TABLE Components_GJ (id INTEGER PRIMARY KEY, floorid INTEGER, comtype INTEGER,"
                           L" comname TEXT, showid INTEGER);"
                           L"CREATE INDEX Components_GJ_FloorComType ON Components_GJ (floorid, comtype);",
                           error))
        return false;
    CSQLDataSet floors, components;
    if (!floors.Query(db, CSQLSelect(L"Floor")) || !components.Query(db, CSQLSelect(L"Components_GJ"))) return false;
    int id = 1;
    for (int f = 1; f <= kFloors; ++f) {
        const int row = floors.InsertRow(0);
        CString name;
        name.Format(L"%d", f);
        floors.SetAsInteger(L"id", row, f);
        floors.SetAsString(L"lcmc", row, name);
        floors.SetAsInteger(L"sortid", row, f);
        for (int t = 0; t < kTypes; ++t)
            for (int c = 0; c < kComponents; ++c) {
                const int r = components.InsertRow(0);
                CString component;
                component.Format(L"KZ%d", c + 1);
                components.SetAsInteger(L"id", r, id++);
                components.SetAsInteger(L"floorid", r, f);
                components.SetAsInteger(L"comtype", r, 101 + t);
                components.SetAsString(L"comname", r, component);
                components.SetAsInteger(L"showid", r, kComponents - c);
            }
    }
    if (!floors.DoSqlUpdate() || !components.DoSqlUpdate()) {
        error = floors.GetLastError() + components.GetLastError();
        return false;
    }
    return true;
}

double bestOf(const std::function<void()>& prepare, const std::function<void()>& measured) {
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        prepare();
        auto start = std::chrono::steady_clock::now();
        measured();
        best = std::min(best,
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The same items into a plain tree view: top, floors, the group, its types
// and, under each, the type's components in their shown order.
void fillPlain(CTreeCtrl& tree) {
    HTREEITEM top = tree.InsertItem(L"所有构件", 0, 0, TVI_ROOT, TVI_LAST);
    for (int f = 1; f <= kFloors; ++f) {
        CString name;
        name.Format(L"%d层", f);
        HTREEITEM floor = tree.InsertItem(name, 0, 0, top, TVI_LAST);
        HTREEITEM group = tree.InsertItem(L"构件", 0, 0, floor, TVI_LAST);
        for (int t = 0; t < kTypes; ++t) {
            CString type;
            type.Format(L"类型%d", t + 1);
            HTREEITEM typeItem = tree.InsertItem(type, 0, 0, group, TVI_LAST);
            for (int c = kComponents; c >= 1; --c) {
                CString component;
                component.Format(L"KZ%d", c);
                tree.InsertItem(component, 0, 0, typeItem, TVI_LAST);
            }
        }
    }
}

}  // namespace

int wmain() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    const CString path = CString(folder) + L"kw_check_tree_benchmark.kwdb";
    CString error;
    if (!writeProject(path, error) || !CProjectVar::Instance()->OpenProject(path)) {
        fwprintf(stderr, L"cannot make the benchmark project: %ls\n", error.GetString());
        return 1;
    }
    CWnd host;
    host.CreateEx(0, L"STATIC", L"host", WS_POPUP, 0, 0, 400, 600, nullptr, nullptr);
    CFloor_GJTreeCtrl check;
    CTreeCtrl plain;
    check.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 600), &host, 1);
    plain.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, CRect(200, 0, 400, 600),
                 &host, 2);
    const CString xml = typeXml();

    const double checkMs = bestOf([&] { check.DeleteAllNodeItem(); },
                                  [&] {
                                      check.InitTree(1, xml, 1, 1);
                                      check.SelectAllItems(1);
                                      HTREEITEM floor = check.GetChildItem(check.GetRootItem());
                                      check.SetItemSelect(floor, 0);
                                      check.SetItemSelect(floor, 1);
                                  });
    CStringArray chosen;
    check.GetSelGJ(chosen);
    const double plainMs = bestOf([&] { plain.DeleteAllItems(); }, [&] { fillPlain(plain); });

    wprintf(L"check tree, %d floors x %d types x %d components (%d items, %d chosen)\n", kFloors, kTypes, kComponents,
            int(check.GetCount()), int(chosen.GetSize()));
    wprintf(L"  check tree: build and tick  %8.1f ms\n", checkMs);
    wprintf(L"  plain tree: insert          %8.1f ms\n", plainMs);
    wprintf(L"  ratio                       %8.2f (target: within 2)\n", checkMs / plainMs);

    check.DestroyWindow();
    plain.DestroyWindow();
    host.DestroyWindow();
    CProjectVar::Instance()->CloseProject();
    DeleteFileW(path);
    CoUninitialize();
    return 0;
}
