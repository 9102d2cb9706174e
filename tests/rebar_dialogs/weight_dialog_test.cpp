// The unit-weight dialog driven as a user meets it, on a copy of sample
// project A of the test's own.
#include <dataservice/connect_manager.h>
#include <frame/globel_function.h>
#include <projectdb/project_info_table.h>
#include <projectdb/project_var.h>
#include <projectdb/rebar_tables.h>
#include <resources/rebar_ids.h>

#include "driver/dialog_driver.h"
#include "support/sample_data.h"
#include "support/strings.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using kwtest::ws;

// On a copy of sample project A.
class WeightDialogTest : public ::testing::Test {
protected:
    // "diameter:sg" of the stored rows of a rebar type, in diameter order.
    std::wstring stored(int type) {
        // Reads through a connection of its own, so the tests see what reached the project file
        // and not what the dialog or a shared dataset holds in memory.
        CString error;
        auto db = CSQLiteDatabase::Open(m_project, CSQLiteDatabase::ReadOnly, error);
        CSQLDataSet rows;
        EXPECT_TRUE(rows.Query(db, CSQLSelect(L"SpecificGravity").Where(L"gjlx", type).OrderBy(L"diameter")));
        std::wstring text;
        // Rows of this dataset count from 1, so the last index equals the row count.
        for (int row = 1; row <= rows.GetRowCount(); ++row)
            text += ws(rows.GetAsString(L"diameter", row) + L":" + rows.GetAsString(L"sg", row) + L" ");
        return text;
    }
    std::wstring coefficient() {
        CString value;
        CAccessProject_ProjectInfoTable().GetProjectInfo_ParmValue(L"bzxs", value);
        return ws(value);
    }

    // Must stay declared above m_project, which is initialized from it; members are set up in
    // declaration order.
    kwtest::SampleProjectCopy m_copy{L"ProjectA"};
    const CString& m_project = m_copy.Path();
};

// The rows of type 1 in the untouched sample. Diameters are stored in tenths, so 65 is 6.5, and
// the weight is the coefficient times the diameter squared: 0.00617 * 6.5 * 6.5 = 0.2607, kept as
// 0.261. The trailing space matches the one that stored() puts after each row.
const std::wstring kOrdinary =
    L"60:0.222 65:0.261 80:0.395 100:0.617 120:0.888 140:1.209 160:1.580 180:1.999 200:2.468 220:2.986 250:3.856 ";

// Clicks the tab as the mouse does; the tab control tells the dialog.
void clickTab(kwtest::DialogWindow& d, int index) {
    HWND tab = d.Control(IDC_WEIGHT_TAB);
    RECT item{};
    // The control fills the local RECT through this pointer, which works because the dialog runs
    // in the test's own process. The timeout of 5000 ms keeps a hung dialog from blocking the test
    // for good.
    SendMessageTimeoutW(tab, TCM_GETITEMRECT, WPARAM(index), LPARAM(&item), SMTO_NORMAL, 5000, nullptr);
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    // Selecting by mouse message makes the control notify its parent, which then switches the
    // page; TCM_SETCURSEL would move the selection without that notice. The messages are sent, not
    // posted, so the click has been handled before the caller goes on.
    SendMessageTimeoutW(tab, WM_LBUTTONDOWN, MK_LBUTTON, at, SMTO_NORMAL, 5000, nullptr);
    SendMessageTimeoutW(tab, WM_LBUTTONUP, 0, at, SMTO_NORMAL, 5000, nullptr);
}

// Adds a row to the current tab through the small input dialog. That dialog closes even on "abc"
// or an empty weight, as the rows are checked on the main dialog's OK.
void addRow(kwtest::Screen& screen, kwtest::DialogWindow& d, const wchar_t* diameter, const wchar_t* weight) {
    d.Click(IDC_WEIGHT_ADD);
    kwtest::DialogWindow ask = screen.WaitDialog(L"比重设置");
    ask.Type(IDC_WEIGHT_SET_DIAMETER, diameter);
    ask.Type(IDC_WEIGHT_SET_WEIGHT, weight);
    ask.Click(IDOK);
    // The main dialog can be used again only after the input dialog is gone, so the next click has
    // to wait for this.
    ask.WaitClosed();
}

}  // namespace

// Tab index 1 holds the rows of type 5. The typed 6.5 is stored as 65, and its weight stays the
// typed 0.26 instead of the 0.261 that the coefficient would give.
TEST_F(WeightDialogTest, ADiameterAddedOnTheSecondTabIsWrittenOnOK) {
    kwtest::DialogDriver driver;
    const int result = driver.Run(
        [] { return Globel_Function::GetGJ_WeightDlg(nullptr); },
        [](kwtest::Screen& screen) {
            kwtest::DialogWindow d = screen.WaitDialog(L"钢筋比重");
            EXPECT_EQ(d.Items(IDC_WEIGHT_COEFFICIENT), (std::vector<CString>{L"0.00617", L"0.006165", L"0.00616539"}));
            EXPECT_EQ(ws(d.Text(IDC_WEIGHT_COEFFICIENT)), L"0.00617");
            clickTab(d, 1);
            // The coefficient belongs to the ordinary bars of the first tab, so its controls are
            // hidden here.
            EXPECT_FALSE(d.IsVisible(IDC_WEIGHT_COEFFICIENT));
            EXPECT_FALSE(d.IsVisible(IDC_WEIGHT_FORMULA_LABEL));
            addRow(screen, d, L"6.5", L"0.26");
            d.Click(IDOK);
            d.WaitClosed();
        });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(stored(5), L"60:0.222 65:0.26 80:0.395 ");
    // An addition on one tab leaves the rows of the first tab and the coefficient as they were.
    EXPECT_EQ(stored(1), kOrdinary);
    EXPECT_EQ(coefficient(), L"0.00617");
}

TEST_F(WeightDialogTest, ATypedCoefficientRecomputesOrdinaryWeightsAndIsStored) {
    kwtest::DialogDriver driver;
    const int result = driver.Run([] { return Globel_Function::GetGJ_WeightDlg(nullptr); },
                                  [](kwtest::Screen& screen) {
                                      kwtest::DialogWindow d = screen.WaitDialog(L"钢筋比重");
                                      // Typing is enough to recompute the ordinary weights:
                                      // 0.006165 * 14 * 14 = 1.20834, so 1.209 becomes 1.208. Some
                                      // weights, such as 0.617, round to the same text as before.
                                      d.Type(IDC_WEIGHT_COEFFICIENT, L"0.006165");
                                      d.Click(IDOK);
                                      d.WaitClosed();
                                  });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(stored(1),
              L"60:0.222 65:0.260 80:0.395 100:0.617 120:0.888 140:1.208 160:1.578 180:1.997 200:2.466 220:2.984 "
              L"250:3.853 ");
    // Type 6 keeps its 0.261 for 6.5, where the new coefficient would give 0.260: the
    // recomputation does not reach this type.
    EXPECT_EQ(stored(6), L"65:0.261 80:0.395 ");
    EXPECT_EQ(coefficient(), L"0.006165");
}

TEST_F(WeightDialogTest, MalformedCoefficientsAreRefusedAndNeverStored) {
    kwtest::DialogDriver driver;
    const int result = driver.Run([] { return Globel_Function::GetGJ_WeightDlg(nullptr); },
                                  [](kwtest::Screen& screen) {
                                      kwtest::DialogWindow d = screen.WaitDialog(L"钢筋比重");
                                      // Each text brings up one box, for a leading point, a letter
                                      // and a second point. The box has to be answered before the
                                      // next text can be typed.
                                      for (const wchar_t* typed : {L".", L"0.0a", L"0.1."}) {
                                          d.Type(IDC_WEIGHT_COEFFICIENT, typed);
                                          kwtest::MessageBoxWindow box = screen.WaitMessageBox();
                                          EXPECT_EQ(ws(box.Caption()), L"错误提示");
                                          box.Answer(IDOK);
                                      }
                                      // An empty box wipes nothing.
                                      d.Type(IDC_WEIGHT_COEFFICIENT, L"");
                                      d.Click(IDOK);
                                      d.WaitClosed();
                                  });
    EXPECT_EQ(result, 1);
    // Stops the test here if a box is missing, since the lines below index into the list.
    ASSERT_EQ(driver.MessageBoxes().size(), 3u);
    EXPECT_EQ(ws(driver.MessageBoxes()[0].text), L"第一位不能是小数点");
    EXPECT_EQ(ws(driver.MessageBoxes()[1].text), L"不能输入非数字字符");
    EXPECT_EQ(ws(driver.MessageBoxes()[2].text), L"小数点个数不能大于1");
    // "0.1" was the last coefficient accepted on the way.
    EXPECT_EQ(coefficient(), L"0.1");
    // The first 18 characters are two rows of nine. They follow the accepted 0.1: 0.1 * 36 = 3.600
    // and 0.1 * 42.25 = 4.225.
    EXPECT_EQ(stored(1).substr(0, 18), L"60:3.600 65:4.225 ");
}

// Bad rows on two tabs are reported together in one box, in tab order and not in the order they
// were added.
TEST_F(WeightDialogTest, OKChecksTheRowsOfEveryTabAndCancelLeavesTheTableAsItWas) {
    kwtest::DialogDriver driver;
    const int result = driver.Run(
        [] { return Globel_Function::GetGJ_WeightDlg(nullptr); },
        [](kwtest::Screen& screen) {
            kwtest::DialogWindow d = screen.WaitDialog(L"钢筋比重");
            clickTab(d, 2);
            // The third row of this tab, after the stored 65 and 80. Its diameter is bad as well,
            // but a row gets one message and the empty weight is the one named.
            addRow(screen, d, L"abc", L"");
            clickTab(d, 0);
            // Row 12, after the eleven stored ones. It also repeats diameter 12, yet the bad
            // weight is reported; row 13 has a valid weight, so there the repeated 14 shows.
            addRow(screen, d, L"12", L"x");
            addRow(screen, d, L"14", L"1.1");
            d.Click(IDOK);
            kwtest::MessageBoxWindow box = screen.WaitMessageBox();
            EXPECT_EQ(ws(box.Text()),
                      L"普通钢筋：第12行比重输入错误!\r\n普通钢筋：第13行直径重复!\r\n冷轧扭：第3行比重不能为空!\r\n");
            box.Answer(IDOK);
            // Still open: delete the last row, then give up.
            d.Click(IDC_WEIGHT_DELETE);
            // Deleting asks first, and the answer here is No.
            screen.WaitMessageBox().Answer(IDNO);
            d.Click(IDCANCEL);
            d.WaitClosed();
        });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(stored(1), kOrdinary);
    EXPECT_EQ(stored(6), L"65:0.261 80:0.395 ");
    // The dataset that the application shares in memory, checked apart from the file: 11 ordinary
    // rows plus two for each of the other two types make 15, so the added rows did not leak into
    // it.
    CSQLDataSet* shared = CAccessProject_SpecificGravityTable().GetDataSet();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetRowCount(), 15);
}

TEST_F(WeightDialogTest, AFailedWriteShowsAMessageAndKeepsTheDialogOpen) {
    CString error;
    // A second connection to the same project file, opened up front and used below to block the
    // dialog's write.
    auto locker = CSQLiteDatabase::Open(m_project, CSQLiteDatabase::ReadWrite, error);
    ASSERT_TRUE(locker);
    kwtest::DialogDriver driver;
    const int result = driver.Run([] { return Globel_Function::GetGJ_WeightDlg(nullptr); },
                                  [&](kwtest::Screen& screen) {
                                      kwtest::DialogWindow d = screen.WaitDialog(L"钢筋比重");
                                      d.Type(IDC_WEIGHT_COEFFICIENT, L"0.006165");
                                      CString lockError;
                                      // Taken after the dialog has opened, so that loading its
                                      // rows is not blocked. While this transaction is open,
                                      // SQLite lets no other connection write.
                                      EXPECT_TRUE(locker->ExecuteScript(L"BEGIN EXCLUSIVE;", lockError));
                                      d.Click(IDOK);
                                      kwtest::MessageBoxWindow box = screen.WaitMessageBox();
                                      EXPECT_EQ(ws(box.Text()), L"钢筋比重未能保存到工程，请检查工程文件是否可写!");
                                      box.Answer(IDOK);
                                      // Ends the lock, so the second OK can save. The typed
                                      // coefficient must have survived the failed attempt for the
                                      // checks below to hold.
                                      EXPECT_TRUE(locker->ExecuteScript(L"COMMIT;", lockError));
                                      d.Click(IDOK);
                                      d.WaitClosed();
                                  });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(stored(1).substr(0, 18), L"60:0.222 65:0.260 ");
    EXPECT_EQ(coefficient(), L"0.006165");
}
