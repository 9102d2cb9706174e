// The item-feature dialog through the facade: lines added, deleted and
// filled from the variables, in the caller's own datasets.
#include "project_testing.h"

#include <frame/kw_common_ui_interface.h>
#include <projectdb/qdde_xmatt_table.h>

#include <dataset/dataset.h>

#include <gtest/gtest.h>

using namespace kwtest;

namespace {

using XMAtt = CProject_QDDE_XMAttTable::CFieldInfo;

constexpr int kFeatures = 292;
constexpr int kVariables = 293;
constexpr int kAdd = 368;
constexpr int kDelete = 1003;
// Where the cells are: the header's and a row's default heights, the
// layouts' column widths.
constexpr int kHeader = 22;
constexpr int kRow = 20;
constexpr int kFeatureColumns[] = {75, 185, 270, 355};
constexpr int kVariableColumns[] = {60, 155};

// A click on a grid cell, handled before the script goes on.
void clickCell(kwtest::DialogWindow& d, int grid, int x, int row) {
    const LPARAM at = MAKELPARAM(x, kHeader + row * kRow + kRow / 2);
    PostMessageW(d.Control(grid), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(d.Control(grid), WM_LBUTTONUP, 0, at);
    d.Key(VK_SHIFT);  // a key nobody handles: it returns once the click was handled
}
void clickFeature(kwtest::DialogWindow& d, int column, int row) {
    clickCell(d, kFeatures, kFeatureColumns[column], row);
}
void clickVariable(kwtest::DialogWindow& d, int column, int row) {
    clickCell(d, kVariables, kVariableColumns[column], row);
}

class ItemFeaturesTest : public testing::Test {
protected:
    void SetUp() override {
        features.AddField(XMAtt::ID, DM_FIELD_INTEGER);
        features.AddField(XMAtt::parmdisplayname, DM_FIELD_WSTRING);
        features.AddField(XMAtt::parmvalue, DM_FIELD_WSTRING);
        features.AddField(XMAtt::listdata, DM_FIELD_WSTRING);
        features.AddField(XMAtt::QDNumber, DM_FIELD_WSTRING);
        features.AddField(XMAtt::Output1, DM_FIELD_INTEGER);
        const int row = features.InsertRow(0);
        features.SetAsInteger(XMAtt::ID, row, 1);
        features.SetAsString(XMAtt::parmdisplayname, row, L"土壤类别");
        features.SetAsString(XMAtt::QDNumber, row, L"010101001");
        features.SetAsInteger(XMAtt::Output1, row, 1);

        fixtures::FillBillVariables(variables);
    }

    int run(NDataModelDataSet* vars, kwtest::DialogDriver::Script script) {
        return driver.Run(
            [&] { return CKwCommonUIInterface::GetInPutFromDlg_QDDE_XMTZ(&features, vars, L"010101002"); },
            std::move(script));
    }

    // Each line as "name|value|merge|output|ID|number".
    std::vector<std::wstring> lines() const {
        std::vector<std::wstring> out;
        for (int row = 1; row <= features.GetRowCount(); ++row) {
            CString line;
            line.Format(L"%s|%s|%s|%s|%s|%s", features.GetAsString(XMAtt::parmdisplayname, row).GetString(),
                        features.GetAsString(XMAtt::parmvalue, row).GetString(),
                        features.GetAsString(XMAtt::listdata, row).GetString(),
                        features.GetAsString(XMAtt::Output1, row).GetString(),
                        features.GetAsString(XMAtt::ID, row).GetString(),
                        features.GetAsString(XMAtt::QDNumber, row).GetString());
            out.push_back(line.GetString());
        }
        return out;
    }

    NDataModelDataSet features, variables;
    kwtest::DialogDriver driver;
};

TEST_F(ItemFeaturesTest, AddedLinesAreNewOutputLinesOfTheItem) {
    const int result = run(&variables, [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"项目特征");
        d.Click(kAdd);
        d.Click(kAdd);
        d.Click(IDOK);
        d.WaitClosed();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(lines(),
              (std::vector<std::wstring>{L"土壤类别|||1|1|010101001", L"|||1|-1|010101002", L"|||1|-1|010101002"}));
}

TEST_F(ItemFeaturesTest, DeleteTakesTheFocusedLine) {
    const int result = run(&variables, [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"项目特征");
        d.Click(kAdd);
        clickFeature(d, 0, 0);
        d.Click(kDelete);
        d.Click(IDOK);
        d.WaitClosed();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(lines(), (std::vector<std::wstring>{L"|||1|-1|010101002"}));
}

TEST_F(ItemFeaturesTest, BeforeALineIsChosenNoneIsDeletedOrFilled) {
    const int result = run(&variables, [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"项目特征");
        d.Click(kDelete);
        d.Click(kAdd);  // the new line is not chosen either
        d.Click(kDelete);
        clickVariable(d, 1, 0);
        clickFeature(d, 0, 1);  // now a line is chosen, and it goes
        d.Click(kDelete);
        d.Click(IDOK);
        d.WaitClosed();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(lines(), (std::vector<std::wstring>{L"土壤类别|||1|1|010101001"}));
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

TEST_F(ItemFeaturesTest, AVariableFillsABlankLineAndAppendsToTheFocusedTextColumn) {
    const int result = run(&variables, [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"项目特征");
        d.Click(kAdd);
        clickFeature(d, 0, 1);
        clickVariable(d, 1, 0);  // a blank line takes name, value and the merge condition
        clickFeature(d, 1, 0);
        clickVariable(d, 1, 1);  // a line with text gets the value appended to the focused column
        clickFeature(d, 3, 0);
        clickVariable(d, 1, 1);  // but never to the output switch
        clickFeature(d, 2, 1);
        clickVariable(d, 0, 1);  // the name column of the variables gives nothing
        d.Click(IDOK);
        d.WaitClosed();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(lines(),
              (std::vector<std::wstring>{L"土壤类别|1km||1|1|010101001", L"土壤类别|一类土|=一类土|1|-1|010101002"}));
}

TEST_F(ItemFeaturesTest, CancelKeepsTheEditsInTheCallersDatasets) {
    const int result = run(&variables, [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"项目特征");
        d.Click(kAdd);
        d.Click(IDCANCEL);
        d.WaitClosed();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(features.GetRowCount(), 2);
}

TEST_F(ItemFeaturesTest, WithoutVariablesAPickChangesNothing) {
    const int result = run(nullptr, [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"项目特征");
        clickFeature(d, 1, 0);
        clickVariable(d, 1, 0);
        d.Click(IDOK);
        d.WaitClosed();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(lines(), (std::vector<std::wstring>{L"土壤类别|||1|1|010101001"}));
}

TEST_F(ItemFeaturesTest, NoFeaturesNoDialog) {
    EXPECT_EQ(CKwCommonUIInterface::GetInPutFromDlg_QDDE_XMTZ(nullptr, &variables, L""), 0);
}

}  // namespace
