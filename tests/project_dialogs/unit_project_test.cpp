// Choosing what to import from another project file, through the
// launcher, as a user meets the two dialogs.
#include "project_testing.h"

#include "support/sample_data.h"

#include <frame/globel_function.h>
#include <projectdb/project_var.h>

#include <gtest/gtest.h>

using namespace kwtest;

namespace {

constexpr int kTree = 4000;
constexpr int kOverwrite = 4009;
constexpr int kComponentMethod = 4021;
constexpr int kFloors = 2000;
constexpr int kFolders = 2002;
constexpr int kAll = 2007;
constexpr int kNone = 2008;
constexpr int kClear = 4053;

class UnitProjectTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            CProjectVar::Instance()->OpenExternProject(kwtest::SampleFolder() + L"\\projects\\ExternProject.kwdb"));
    }

    // The full form with arrays that already hold an entry.
    struct Result {
        int returned = -1;
        CStringArray components, types;
        int overwrite = -1, clearTarget = -1;
        CUIntArray floors, folders;
        Result() {
            components.Add(L"old");
            types.Add(L"old");
            floors.Add(99);
            folders.Add(99);
        }
    };
    Result run(int mode, const CString& xml, kwtest::DialogDriver::Script script) {
        Result r;
        r.returned = driver.Run(
            [&] {
                return Globel_Function::GetUnitProject_SelComID(mode, xml, r.components, r.types, r.overwrite, r.floors,
                                                                r.folders, r.clearTarget);
            },
            std::move(script));
        return r;
    }

    std::vector<UINT> values(const CUIntArray& array) {
        std::vector<UINT> out;
        for (int i = 0; i < array.GetSize(); ++i) out.push_back(array[i]);
        return out;
    }

    ComScope com;
    kwtest::SampleData data;
    kwtest::DialogDriver driver;
};

TEST_F(UnitProjectTest, EverythingStartsTickedAndOkHandsItAllOver) {
    Result r = run(1, kHierarchy, [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"选择要导入构件");
        EXPECT_EQ(d.Check(kOverwrite), BST_CHECKED);
        EXPECT_FALSE(d.IsVisible(4001));
        EXPECT_FALSE(d.IsVisible(4002));
        EXPECT_EQ(ItemState(d, kTree, {L"所有构件"}), 1);
        d.Click(IDOK);
        d.WaitClosed();
    });
    ASSERT_EQ(r.returned, 1);
    // Mode 1 shows the other file's quantity components, whose types count.
    EXPECT_EQ(Strings(r.components),
              (std::vector<std::wstring>{L"old", L"1|201|102", L"1|201|101", L"1|5031|105", L"1|1001|0", L"2|201|103",
                                         L"2|5032|106", L"2|1001|0", L"3|1001|0"}));
    EXPECT_EQ(Strings(r.types),
              (std::vector<std::wstring>{L"old", L"1|201", L"1|5031", L"1|5032", L"1|1001", L"2|201", L"2|5031",
                                         L"2|5032", L"2|1001", L"3|201", L"3|5031", L"3|5032", L"3|1001"}));
    EXPECT_EQ(r.overwrite, 1);
    // The picker never ran.
    EXPECT_EQ(values(r.floors), std::vector<UINT>{99});
    EXPECT_EQ(values(r.folders), std::vector<UINT>{99});
    EXPECT_EQ(r.clearTarget, 0);
}

TEST_F(UnitProjectTest, UntickingLeavesComponentsAndTheOverwriteFlagOut) {
    // Other modes show the rebar components and no types.
    CStringArray components;
    int overwrite = -1;
    int returned = driver.Run(
        [&] { return Globel_Function::GetUnitProject_SelComID(0, kHierarchy, components, overwrite); },
        [](kwtest::Screen& screen) {
            kwtest::DialogWindow d = screen.WaitDialog(L"选择要导入构件");
            // Unticking the only component of floor 2 unticks its type,
            // shows its group and floor partly ticked, and the top item too.
            ASSERT_TRUE(ClickCheckBox(d, kTree, {L"所有构件", L"2层", L"柱", L"砼柱", L"KZ1"}));
            EXPECT_EQ(ItemState(d, kTree, {L"所有构件", L"2层", L"柱", L"砼柱"}), 0);
            EXPECT_EQ(ItemState(d, kTree, {L"所有构件", L"2层"}), 2);
            EXPECT_EQ(ItemState(d, kTree, {L"所有构件"}), 2);
            // Ticking it again ticks everything above once more.
            ASSERT_TRUE(ClickCheckBox(d, kTree, {L"所有构件", L"2层", L"柱", L"砼柱", L"KZ1"}));
            EXPECT_EQ(ItemState(d, kTree, {L"所有构件"}), 1);
            // A whole floor off.
            ASSERT_TRUE(ClickCheckBox(d, kTree, {L"所有构件", L"1层"}));
            d.Click(kOverwrite);
            d.Click(IDOK);
            d.WaitClosed();
        });
    ASSERT_EQ(returned, 1);
    EXPECT_EQ(Strings(components), (std::vector<std::wstring>{L"2|201|202"}));
    EXPECT_EQ(overwrite, 0);
}

TEST_F(UnitProjectTest, CancelLeavesEveryReferenceAsItWas) {
    Result r = run(1, kHierarchy, [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"选择要导入构件");
        d.Click(IDCANCEL);
        d.WaitClosed();
    });
    EXPECT_EQ(r.returned, 0);
    EXPECT_EQ(Strings(r.components), std::vector<std::wstring>{L"old"});
    EXPECT_EQ(r.overwrite, -1);
    EXPECT_EQ(r.clearTarget, -1);
}

TEST_F(UnitProjectTest, ATreeTextWithoutATreeIsReportedAndNothingIsChosen) {
    for (const wchar_t* xml : {L"", L"<Root><Groups>"}) {
        SCOPED_TRACE(testing::PrintToString(CString(xml).GetString()));
        Result r = run(1, xml, [](kwtest::Screen& screen) { screen.WaitMessageBox().Answer(IDOK); });
        EXPECT_EQ(r.returned, 0);
        ASSERT_EQ(driver.MessageBoxes().size(), 1u);
        EXPECT_EQ(driver.MessageBoxes()[0].text, L"要导入的构件结构信息为空或无法读取!");
        EXPECT_EQ(Strings(r.components), std::vector<std::wstring>{L"old"});
    }
}

TEST_F(UnitProjectTest, ThePickerChoosesFloorsAndFoldersAndACancelKeepsTheChoice) {
    Result r = run(1, kHierarchy, [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"选择要导入构件");
        d.Click(kComponentMethod);
        {
            kwtest::DialogWindow picker = screen.WaitDialog(L"选择构件法构件");
            // System folders (ids of 100 and more) are left out; a folder
            // whose parent is not placed before it goes under the root.
            EXPECT_EQ(DumpWindow(picker, kFolders),
                      L"所有构件夹 [ ]\n"
                      L"  基础构件夹 [ ]\n    独立基础 [ ]\n"
                      L"  后列子件夹 [ ]\n  后列父件夹 [ ]\n  跳过父件的子件夹 [ ]\n");
            EXPECT_EQ(DumpWindow(picker, kFloors), L"1 [ ]\n2 [ ]\n3 [ ]\n");
            ASSERT_TRUE(ClickCheckBox(picker, kFloors, {L"2"}));
            ASSERT_TRUE(ClickCheckBox(picker, kFloors, {L"3"}));
            picker.Click(kAll);
            picker.Click(kNone);
            // A folder ticks the folders under it.
            ASSERT_TRUE(ClickCheckBox(picker, kFolders, {L"所有构件夹", L"基础构件夹"}));
            ASSERT_TRUE(ClickCheckBox(picker, kFolders, {L"所有构件夹", L"跳过父件的子件夹"}));
            picker.Click(kClear);
            picker.Click(IDOK);
            picker.WaitClosed();
        }
        d.Click(kComponentMethod);
        {
            kwtest::DialogWindow picker = screen.WaitDialog(L"选择构件法构件");
            picker.Click(kAll);
            picker.Click(IDCANCEL);
            picker.WaitClosed();
        }
        d.Click(IDOK);
        d.WaitClosed();
    });
    ASSERT_EQ(r.returned, 1);
    EXPECT_EQ(values(r.floors), (std::vector<UINT>{99, 2, 3}));
    EXPECT_EQ(values(r.folders), (std::vector<UINT>{99, 1, 2, 4}));
    EXPECT_EQ(r.clearTarget, 1);
}

TEST_F(UnitProjectTest, SelectAllTicksEveryFolder) {
    Result r = run(1, kHierarchy, [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"选择要导入构件");
        d.Click(kComponentMethod);
        kwtest::DialogWindow picker = screen.WaitDialog(L"选择构件法构件");
        picker.Click(kAll);
        picker.Click(IDOK);
        picker.WaitClosed();
        d.Click(IDOK);
        d.WaitClosed();
    });
    ASSERT_EQ(r.returned, 1);
    EXPECT_EQ(values(r.floors), std::vector<UINT>{99});
    EXPECT_EQ(values(r.folders), (std::vector<UINT>{99, 1, 2, 3, 5, 4}));
    EXPECT_EQ(r.clearTarget, 0);
}

}  // namespace
