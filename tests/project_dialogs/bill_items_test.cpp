// The bill and norm items of a node through the facade, on a copy of sample
// project A with the sample bill and norm libraries.
#include "project_testing.h"

#include "support/sample_data.h"

#include <dataservice/connect_manager.h>
#include <frame/globel_function.h>
#include <frame/kw_common_ui_interface.h>
#include <projectdb/project_var.h>
#include <projectdb/qdde_customize_table.h>

#include <gtest/gtest.h>

#include <memory>

using namespace kwtest;

namespace {

using Field = CProject_QddeCustomizeTable::CFieldInfo;

// The driver finds the controls by these numbers, so they must match those of the dialog.
constexpr int kGrid = 4054;
constexpr int kAddBill = 4055;
constexpr int kAddNorm = 4056;
constexpr int kDelete = 1003;
constexpr int kNormNumber = 4014;  // the value of the one-line dialog
// Cell centres: rows of 20 pixels below a header row of the same height,
// the layout's column widths.
constexpr int kColumnCentres[] = {25, 110, 295, 445, 505};
// Row 0 is the header, so data rows count from 1: cell(1, 1) is x 110, y 30, the middle of the
// band from 20 to 40. The column must be 0 to 4, as the array is read without a check.
POINT cell(int row, int column) { return {kColumnCentres[column], row * 20 + 10}; }

// Each test works on its own copy of the project. SetUp opens the copy, run() plays a script
// against the dialog, and the helpers then compare the rows handed over in m_chosen with those in
// the database.
class BillItemsTest : public testing::Test {
protected:
    void SetUp() override {
        wchar_t folder[MAX_PATH];
        GetTempPathW(MAX_PATH, folder);
        // The process id keeps test programs that run at the same time from sharing one file.
        m_copy.Format(L"%skw_bill_items_%lu.kwdb", folder, GetCurrentProcessId());
        // FALSE lets the copy replace a file left behind by an earlier run.
        ASSERT_TRUE(CopyFileW(kwtest::SampleFolder() + L"\\projects\\ProjectA.kwdb", m_copy, FALSE));
        ASSERT_TRUE(CProjectVar::Instance()->OpenProject(m_copy));
        ASSERT_EQ(Globel_Function::ReConnectQDDataBase(), 1);
        ASSERT_EQ(Globel_Function::ReConnectDEDataBase(), 1);
    }
    void TearDown() override {
        // The fixture owns the dataset that the dialog hands over; after a cancelled dialog the
        // pointer is still null, which delete accepts.
        delete m_chosen;
        // The project is closed before its file is deleted, since Windows can refuse to delete a
        // file that is open.
        CProjectVar::Instance()->CloseProject();
        DeleteFileW(m_copy);
    }

    // Returns what AddQdde returns: 1 when a bill item was picked, 0 when the dialog was
    // cancelled.
    int run(kwtest::DialogDriver::Script script) {
        return driver.Run([&] { return CKwCommonUIInterface::Instance()->AddQdde(L"010101", m_chosen, nullptr); },
                          std::move(script));
    }

    // "index code name unit" per row, as arranged.
    static std::vector<std::wstring> rows(NDataModelDataSet& set) {
        // The four parts are joined by single spaces, so a row without name and unit ends in two
        // spaces, as in "3.2 9-99  ".
        std::vector<std::wstring> out;
        for (int row = 1; row <= set.GetRowCount(); ++row)
            out.push_back((set.GetAsString(Field::qdde_index, row) + L" " + set.GetAsString(Field::qdde_code, row) +
                           L" " + set.GetAsString(Field::qdde_name, row) + L" " +
                           set.GetAsString(Field::qdde_unit, row))
                              .GetString());
        return out;
    }
    // The node's rows as the project database now holds them, by id.
    std::vector<std::wstring> stored() {
        std::unique_ptr<CSQLDataSet> set(CAccessProject_QddeCustomizeTable().GetDataSet(L"010101"));
        // Sorting by id gives the expected lists a fixed order, whatever order the query returns.
        set->AddSortField(Field::qdde_id, 1);
        set->Sort();
        return rows(*set);
    }
    // A missing id gives "(none)", which keeps it apart from a row whose features are empty.
    CString storedFeatures(int id) {
        std::unique_ptr<CSQLDataSet> set(CAccessProject_QddeCustomizeTable().GetDataSet(L"010101"));
        for (int row = 1; row <= set->GetRowCount(); ++row)
            if (set->GetAsInteger(Field::qdde_id, row) == id) return set->GetAsString(Field::qdde_att_content, row);
        return L"(none)";
    }

    // These are ids 1 to 4 and grid rows 1 to 4: rows 1 and 4 are bill items, rows 2 and 3 the
    // norm items of the first.
    const std::vector<std::wstring> kSample = {L"1 010101001 平整场地 m2", L"1.1 1-1 人工平整场地 100m2",
                                               L"1.2 1-2 机械平整场地 1000m2", L"2 010101007 平整场地 m2"};

    kwtest::SampleData data;
    CString m_copy;
    NDataModelDataSet* m_chosen = nullptr;
    kwtest::DialogDriver driver;
};

TEST_F(BillItemsTest, NewBillAndNormItemsAreStoredAndThePickHandedOver) {
    const int result = run([](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"添加清单");
        d.Click(kAddBill);  // 010101008, focused
        d.Click(kAddNorm);
        kwtest::DialogWindow number = screen.WaitDialog(L"定额编号输入");
        // The prompt opens with 1-1 filled in, and the script types over it.
        EXPECT_EQ(number.Text(kNormNumber), L"1-1");
        number.Type(kNormNumber, L"1-2");
        number.Click(IDOK);
        number.WaitClosed();
        // The sample fills rows 1 to 4, so the new bill item is on row 5 and its first norm item
        // on row 6. Row 5 is clicked so that the second norm item goes under the same bill item.
        d.ClickAt(kGrid, cell(5, 1));  // the new bill item again
        d.Click(kAddNorm);
        kwtest::DialogWindow unknown = screen.WaitDialog(L"定额编号输入");
        // A number the library does not know is still accepted; its row simply has no name or
        // unit.
        unknown.Type(kNormNumber, L"9-99");
        unknown.Click(IDOK);
        unknown.WaitClosed();
        d.ClickAt(kGrid, cell(5, 1));
        d.Click(IDOK);
        d.WaitClosed();
    });
    ASSERT_EQ(result, 1);
    ASSERT_NE(m_chosen, nullptr);
    EXPECT_EQ(rows(*m_chosen),
              (std::vector<std::wstring>{L"3 010101008 平整场地 m2", L"3.1 1-2 机械平整场地 1000m2", L"3.2 9-99  "}));
    // Pressing OK stores the whole node, so the sample rows must still be there ahead of the three
    // new ones.
    std::vector<std::wstring> expected = kSample;
    for (const wchar_t* row : {L"3 010101008 平整场地 m2", L"3.1 1-2 机械平整场地 1000m2", L"3.2 9-99  "})
        expected.push_back(row);
    EXPECT_EQ(stored(), expected);
    // The new bill item carries the library's standard features.
    NDataModelDataSet features;
    // The sample's highest id is 4, so the new bill item was stored with id 5.
    ASSERT_TRUE(features.LoadDataSetXMLBuf(storedFeatures(5), 0));
    EXPECT_EQ(features.GetRowCount(), 2);
}

TEST_F(BillItemsTest, BeforeARowIsChosenNothingIsDeletedAddedOrPicked) {
    const int result = run([](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"添加清单");
        // Deleting without a chosen row does nothing and shows no message: the two boxes counted
        // below come from adding a norm item and from OK.
        d.Click(kDelete);
        d.Click(kAddNorm);
        screen.WaitMessageBox().Answer(IDOK);
        d.Click(IDOK);
        screen.WaitMessageBox().Answer(IDOK);
        // After both messages the dialog is still open, and choosing row 4 lets OK go through.
        d.ClickAt(kGrid, cell(4, 1));
        d.Click(IDOK);
        d.WaitClosed();
    });
    ASSERT_EQ(result, 1);
    ASSERT_EQ(driver.MessageBoxes().size(), 2u);
    EXPECT_EQ(driver.MessageBoxes()[0].text, L"请相中要插入的行!");
    EXPECT_EQ(driver.MessageBoxes()[1].text, L"请选中清单!");
    EXPECT_EQ(rows(*m_chosen), std::vector<std::wstring>{L"2 010101007 平整场地 m2"});
    EXPECT_EQ(stored(), kSample);
}

TEST_F(BillItemsTest, OnlyABillItemCanBePickedAndADoubleClickPicksIt) {
    const int result = run([](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"添加清单");
        // With a norm item chosen, OK shows a message and leaves the dialog open.
        d.ClickAt(kGrid, cell(2, 1));  // a norm item
        d.Click(IDOK);
        screen.WaitMessageBox().Answer(IDOK);
        // The double click chooses row 4 and closes the dialog without OK.
        d.DoubleClickAt(kGrid, cell(4, 2));
        d.WaitClosed();
    });
    ASSERT_EQ(result, 1);
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].text, L"请选中清单!");
    EXPECT_EQ(rows(*m_chosen), std::vector<std::wstring>{L"2 010101007 平整场地 m2"});
}

TEST_F(BillItemsTest, DeletingABillItemTakesItsNormItemsAndCloseWritesNothing) {
    int result = run([](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"添加清单");
        d.ClickAt(kGrid, cell(1, 1));
        d.Click(kDelete);
        // The deletion was made in the dialog's own rows, so cancelling leaves the database as it
        // was and hands nothing over.
        d.Click(IDCANCEL);
        d.WaitClosed();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m_chosen, nullptr);
    EXPECT_EQ(stored(), kSample);

    result = run([](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"添加清单");
        d.ClickAt(kGrid, cell(1, 1));
        // Rows 1 to 3 go together and 010101007 moves up to row 1, so OK picks it without another
        // click. It is stored with index 1 instead of 2.
        d.Click(kDelete);  // the focus stays on row 1: 010101007
        d.Click(IDOK);
        d.WaitClosed();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(stored(), std::vector<std::wstring>{L"1 010101007 平整场地 m2"});
}

TEST_F(BillItemsTest, FeaturesAreEditedAndDamagedOnesKept) {
    const int result = run([](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"添加清单");
        // A click in column 4 opens the features of that row, while the clicks in column 1
        // elsewhere choose the row.
        d.ClickAt(kGrid, cell(1, 4));  // the features of 010101001, none yet
        {
            kwtest::DialogWindow features = screen.WaitDialog(L"项目特征");
            features.Click(368);  // 添加
            features.Click(IDOK);
            features.WaitClosed();
        }
        d.ClickAt(kGrid, cell(4, 4));  // 010101007's features are damaged
        // The message comes first and the features dialog opens after it. Its OK, with nothing
        // edited, must not replace the stored text.
        screen.WaitMessageBox().Answer(IDOK);
        {
            kwtest::DialogWindow features = screen.WaitDialog(L"项目特征");
            features.Click(IDOK);
            features.WaitClosed();
        }
        d.ClickAt(kGrid, cell(1, 1));
        d.Click(IDOK);
        d.WaitClosed();
    });
    ASSERT_EQ(result, 1);
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].text, L"该清单的项目特征数据已损坏，无法读取，原数据保留不变!");
    NDataModelDataSet features;
    ASSERT_TRUE(features.LoadDataSetXMLBuf(storedFeatures(1), 0));
    EXPECT_EQ(features.GetRowCount(), 1);
    EXPECT_EQ(features.GetAsInteger(L"ID", 1), -1);
    // The stored text is cut off XML, and it has to come back character for character.
    EXPECT_EQ(storedFeatures(4), L"<DataSet");
}

TEST_F(BillItemsTest, AFailedWriteIsReportedAndTheDialogStaysOpen) {
    auto db = CConnectManager::Instance()->GetDataBase(CKwDataBase::ProjectData);
    const int result = run([&](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"添加清单");
        d.Click(kAddBill);
        // The table is renamed while the dialog is open, so the write behind OK fails. An ASSERT
        // inside the script leaves the script, not the test around it.
        CString error;
        // The dialog's own connection, used on its thread.
        ASSERT_TRUE(d.OnDialogThread(
            [&] { return db->ExecuteScript(L"ALTER TABLE QddeCustomize RENAME TO QddeCustomizeAway", error); }));
        d.Click(IDOK);
        kwtest::MessageBoxWindow box = screen.WaitMessageBox();
        // Those 15 characters are the fixed message; whatever follows them is not compared.
        EXPECT_EQ(std::wstring(CString(box.Text()).Left(15).GetString()), L"清单数据保存失败，请稍后重试!");
        box.Answer(IDOK);
        // With the table back under its name, the second OK saves the rows the dialog still holds.
        ASSERT_TRUE(d.OnDialogThread(
            [&] { return db->ExecuteScript(L"ALTER TABLE QddeCustomizeAway RENAME TO QddeCustomize", error); }));
        d.Click(IDOK);
        d.WaitClosed();
    });
    ASSERT_EQ(result, 1);
    EXPECT_EQ(rows(*m_chosen), std::vector<std::wstring>{L"3 010101008 平整场地 m2"});
    // Four sample rows and one new one: the failed attempt left no duplicate behind.
    EXPECT_EQ(stored().size(), 5u);
}

}  // namespace
