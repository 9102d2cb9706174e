// The floor and component check tree on the sample projects: its layouts,
// modes and selection strings.
#include "project_testing.h"

#include "support/sample_data.h"

#include <project_dialogs/floor_gj_tree_ctrl.h>
#include <projectdb/project_var.h>

#include <gtest/gtest.h>

using namespace kwtest;

namespace {

// Every test gets a new tree in a hidden host window, with ProjectA open and a second project file
// open beside it. The tests fill the tree with InitTree, tick items by their path of texts, and
// read the choice back as strings.
class FloorTreeTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.Open(L"ProjectA"));
        ASSERT_TRUE(
            CProjectVar::Instance()->OpenExternProject(kwtest::SampleFolder() + L"\\projects\\ExternProject.kwdb"));
        ASSERT_TRUE(host.CreateEx(0, L"STATIC", L"host", WS_POPUP, 0, 0, 400, 600, nullptr, nullptr));
        // The tree is created as a child of the host, so the host window has to exist first.
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 600), &host, 100));
    }
    void TearDown() override {
        // The tree's window goes before its parent, while both C++ objects are still alive.
        tree.DestroyWindow();
        host.DestroyWindow();
    }

    // Builds the tree of the sample hierarchy and ticks the items at the paths.
    void build(int mode, int floorFirst, const std::vector<std::vector<std::wstring>>& ticks) {
        // InitTree replaces what the tree held, so build can be called again and again on one
        // tree. A failed ASSERT in here ends build but not the test that called it.
        ASSERT_EQ(tree.InitTree(mode, kHierarchy, 1, floorFirst), 1);
        for (const auto& path : ticks) {
            HTREEITEM item = FindItem(tree, path);
            ASSERT_NE(item, nullptr) << "no item " << testing::PrintToString(path);
            // A tick reaches beyond the item itself: the components below it become chosen, and
            // the type above it becomes partly ticked.
            tree.SetItemSelect(item, 1);
        }
    }

    // Members are destroyed in reverse order, so the tree goes first, then the host and the data,
    // and com last.
    ComScope com;
    kwtest::SampleData data;
    CWnd host;
    CFloor_GJTreeCtrl tree;
};

TEST_F(FloorTreeTest, FloorFirstLayoutCombinesFloorsTypesAndSortedComponents) {
    // Mode 0 expands type 201 into 201 and 202, and sorts each type's
    // components on showid (KZ2 before KZ1); sub-types carry the components,
    // the sub-typed type and the groups none.
    ASSERT_EQ(tree.InitTree(0, kHierarchy, 1, 1), 1);
    EXPECT_EQ(Dump(tree),
              L"所有构件\n"
              L"  1层\n"
              L"    柱\n      砼柱\n        KZ2\n        KZ1\n        GZ1\n"
              L"    基础\n      独立基础\n        阶形\n          DJ1\n        坡形\n      其他\n"
              L"  2层\n"
              L"    柱\n      砼柱\n        KZ1\n"
              L"    基础\n      独立基础\n        阶形\n        坡形\n          DJ2\n      其他\n");
    EXPECT_EQ(tree.GetTreeMode(), 0);
}

TEST_F(FloorTreeTest, TypeFirstLayoutPutsTheFloorsUnderEachGroup) {
    // Mode 1 reads the rebar components: no expansion of 201.
    ASSERT_EQ(tree.InitTree(1, kHierarchy, 1, 0), 1);
    // Without the expansion GZ1, a component of type 202, does not show up, and each floor appears
    // once under each group.
    EXPECT_EQ(Dump(tree),
              L"所有构件\n"
              L"  柱\n    1层\n      砼柱\n        KZ1\n    2层\n      砼柱\n        KZ1\n"
              L"  基础\n    1层\n      独立基础\n        阶形\n        坡形\n      其他\n"
              L"    2层\n      独立基础\n        阶形\n        坡形\n      其他\n");
}

TEST_F(FloorTreeTest, AnotherProjectFileShowsItsOwnFloors) {
    // Mode 2 reads the second project file opened in SetUp, which has a floor 3层 that ProjectA
    // lacks.
    ASSERT_EQ(tree.InitTree(2, kHierarchy, 1, 1), 1);
    HTREEITEM top = tree.GetRootItem();
    std::vector<std::wstring> floors;
    for (HTREEITEM floor = tree.GetChildItem(top); floor; floor = tree.GetNextSiblingItem(floor))
        floors.push_back(tree.GetItemText(floor).GetString());
    EXPECT_EQ(floors, (std::vector<std::wstring>{L"1层", L"2层", L"3层"}));
    EXPECT_NE(FindItem(tree, {L"所有构件", L"2层", L"柱", L"砼柱", L"KZ1"}), nullptr);
}

TEST_F(FloorTreeTest, TickedEntriesComeOutPerFloorInTheModesRules) {
    struct Case {
        const char* name;
        int mode;
        int floorFirst;
        // Each path leads from the root down to the item to tick.
        std::vector<std::vector<std::wstring>> ticks;
        // Entries are "floor|type".
        std::vector<std::wstring> types;
        // Entries are "floor|type|component", with 0 as the component for type 1001, which has
        // none.
        std::vector<std::wstring> components;
    };
    // Under mode 0 the two lists can name different types: ticking GZ1 alone gives the type entry
    // 1|201 but the component entry 1|202|104, because 202 is shown within 201. The floors come
    // out in tree order, not in the order of the ticks.
    const Case cases[] = {
        {"a ticked type over components, and type 1001 without any",
         0,
         1,
         {{L"所有构件", L"1层", L"柱", L"砼柱"}, {L"所有构件", L"2层", L"基础", L"其他"}},
         {L"1|201", L"2|1001"},
         {L"1|201|102", L"1|201|101", L"1|202|104", L"2|1001|0"}},
        {"one component ticks its type partly, which still counts as chosen",
         0,
         1,
         {{L"所有构件", L"1层", L"柱", L"砼柱", L"GZ1"}},
         {L"1|201"},
         {L"1|202|104"}},
        {"sub-types are the types of a sub-typed type",
         2,
         1,
         {{L"所有构件", L"1层", L"基础", L"独立基础"}},
         {L"1|5031", L"1|5032"},
         {L"1|5031|105"}},
        {"type-first: a floor met under two groups keeps one record, its types together",
         0,
         0,
         {{L"所有构件", L"基础", L"2层", L"独立基础", L"坡形"},
          {L"所有构件", L"柱", L"1层"},
          {L"所有构件", L"基础", L"1层", L"其他"},
          {L"所有构件", L"柱", L"2层"}},
         {L"1|201", L"1|1001", L"2|201", L"2|5032"},
         {L"1|201|102", L"1|201|101", L"1|202|104", L"1|1001|0", L"2|201|103", L"2|5032|106"}},
        {"rebar modes give no types and no 1001 entries", 3, 1, {{L"所有构件"}}, {}, {L"1|201|201", L"2|201|202"}},
        {"mode 1 likewise", 1, 0, {{L"所有构件", L"柱"}}, {}, {L"1|201|201", L"2|201|202"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.mode, c.floorFirst, c.ticks);
        // Both calls append to their arrays, so each case needs empty ones.
        CStringArray types, components;
        // The result is 1 even in the rebar modes, where no types are added.
        EXPECT_EQ(tree.GetSelComType(types), 1);
        EXPECT_EQ(tree.GetSelGJ(components), 1);
        EXPECT_EQ(Strings(types), c.types);
        EXPECT_EQ(Strings(components), c.components);
    }
}

TEST_F(FloorTreeTest, SelectionsAppendToTheCallersArrays) {
    build(1, 1, {{L"所有构件", L"2层"}});
    CStringArray components;
    components.Add(L"kept");
    tree.GetSelGJ(components);
    // The second call adds 2|201|202 again, since earlier entries are neither cleared nor checked
    // for duplicates. A caller who wants a fresh list has to empty the array first.
    tree.GetSelGJ(components);
    EXPECT_EQ(Strings(components), (std::vector<std::wstring>{L"kept", L"2|201|202", L"2|201|202"}));
}

TEST_F(FloorTreeTest, TextsWithoutATreeAreRefused) {
    // Mode 1 gives no types even with the root ticked, so an empty type list later on shows that
    // the refused call did not switch the mode.
    build(1, 1, {{L"所有构件"}});
    const std::wstring built = DumpStates(tree);
    // An empty text keeps the tree and its mode: mode 0 would also give types.
    EXPECT_EQ(tree.InitTree(0, L"", 1, 1), 0);
    EXPECT_EQ(DumpStates(tree), built);
    EXPECT_EQ(tree.GetTreeMode(), 1);
    CStringArray types;
    tree.GetSelComType(types);
    EXPECT_EQ(types.GetSize(), 0);
    // A text that does not parse clears the old tree.
    EXPECT_EQ(tree.InitTree(0, L"<Root><Groups>", 1, 1), 0);
    // The root is gone too, so the tree is completely empty after a text that cannot be parsed.
    EXPECT_EQ(tree.GetCount(), 0u);
    // A document without groups gives the floors alone.
    EXPECT_EQ(tree.InitTree(0, L"<Root/>", 1, 1), 1);
    EXPECT_EQ(Dump(tree), L"所有构件\n  1层\n  2层\n");
}

TEST_F(FloorTreeTest, RebuildingFreesTheRecordsOfEveryItem) {
    // A floor whose components run long: every item goes, each with its
    // record (counted in floor_tree_records_test.cpp).
    ASSERT_EQ(tree.InitTree(0, kHierarchy, 1, 1), 1);
    HTREEITEM type = FindItem(tree, {L"所有构件", L"1层", L"柱", L"砼柱"});
    // The records are handed to the tree, which frees them along with their items. All 20000 are
    // siblings under one type, with component ids 1000 to 20999.
    for (int i = 0; i < 20000; ++i)
        tree.InsertItem_Own(type, L"KZ", new CFloor_GJTreeCtrl::CNodeInfo(1, 201, 1000 + i, L"KZ", 3));
    // An item without a record goes as well.
    tree.InsertItem_Own(type, L"none", nullptr);
    // This record sits behind the item without one, so clearing the tree must carry on past a null
    // record.
    tree.InsertItem_Own(type, L"KZ", new CFloor_GJTreeCtrl::CNodeInfo(1, 201, 99999, L"KZ", 3));
    EXPECT_EQ(tree.DeleteAllNodeItem(), 1);
    EXPECT_EQ(tree.GetCount(), 0u);
}

}  // namespace
