// Datasets bound to SQLite tables: loading, row states through DoSqlUpdate,
// failed updates that keep every edit, and the forward cursor.
#include <dataset/sql_dataset.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kwtest::ws;

// An id left out on insertion is given by SQLite as the largest id plus one, which the expected
// rows below rely on. The UNIQUE pair is what lets a test provoke a failing insert.
const wchar_t kSchema[] =
    L"CREATE TABLE SpecificGravity (id INTEGER PRIMARY KEY, gjlx INTEGER NOT NULL, diameter INTEGER, sg TEXT, "
    L"xh TEXT, UNIQUE (gjlx, diameter));"
    L"INSERT INTO SpecificGravity VALUES (1, 1, 60, '0.222', ''), (2, 1, 80, '0.395', ''), (3, 5, 80, '0.4', ''),"
    L" (4, 6, 100, '0.6', '');";

// A database file of its own for each test, removed at the end.
class SqlDataSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t folder[MAX_PATH], file[MAX_PATH];
        GetTempPathW(MAX_PATH, folder);
        // With 0 as its number the call picks an unused name and also creates the empty file. That
        // matters because opening for ReadWrite refuses a missing file, while SQLite takes an
        // empty one as an empty database.
        GetTempFileNameW(folder, L"kwd", 0, file);
        m_path = file;
        m_db = open(CSQLiteDatabase::ReadWrite);
        ASSERT_TRUE(m_db);
        CString error;
        ASSERT_TRUE(m_db->ExecuteScript(kSchema, error)) << ws(error);
    }
    void TearDown() override {
        // The connection goes first, since Windows won't delete the file while SQLite has it open.
        m_db.reset();
        DeleteFileW(m_path);
    }

    // A failure is recorded but doesn't stop the test, so the caller may get a null pointer.
    std::shared_ptr<CSQLiteDatabase> open(CSQLiteDatabase::OpenMode mode) {
        CString error;
        auto db = CSQLiteDatabase::Open(m_path, mode, error);
        EXPECT_TRUE(db) << ws(error);
        return db;
    }

    void run(const wchar_t* sql) {
        CString error;
        // The script runs on a second connection that closes on return, so to m_db and the
        // datasets it is a change made by someone else.
        auto other = open(CSQLiteDatabase::ReadWrite);
        ASSERT_TRUE(other->ExecuteScript(sql, error)) << ws(error);
    }

    // The table's rows as "id gjlx diameter sg", in id order, read anew.
    std::vector<std::wstring> stored() {
        std::vector<std::wstring> rows;
        CString error;
        std::unique_ptr<CKWSQLTableCtrl> cursor(CKWSQLTableCtrl::Open(
            open(CSQLiteDatabase::ReadOnly), CSQLSelect(L"SpecificGravity").OrderBy(L"id"), error));
        // A missing table becomes an ordinary result of one line, so a test can compare the state
        // before and after even when the table was dropped.
        if (!cursor) return {L"no table: " + ws(error)};
        while (cursor->TableNextRow()) {
            std::wstring row;
            for (const wchar_t* field : {L"id", L"gjlx", L"diameter", L"sg"}) {
                // The value starts empty for each field, so an empty cell adds only its separator:
                // a row without sg ends in a space.
                CString value;
                cursor->GetAsString(field, value);
                row += (row.empty() ? L"" : L" ") + ws(value);
            }
            rows.push_back(row);
        }
        return rows;
    }

    std::wstring xmlOf(const NDataModelBaseDataSet& set) {
        CString xml;
        set.SaveDataSetXMLBuf(xml);
        return ws(xml);
    }

    CString m_path;
    std::shared_ptr<CSQLiteDatabase> m_db;
};

using Rows = std::vector<std::wstring>;

}  // namespace

TEST_F(SqlDataSetTest, QueryTakesTheTableLayoutAndBindsToIt) {
    CSQLDataSet set;
    // The condition names the column in capitals, and it still has to match gjlx.
    ASSERT_TRUE(set.Query(m_db, CSQLSelect(L"SpecificGravity").Where(L"GJLX", 1).OrderBy(L"diameter")))
        << ws(set.GetLastError());
    EXPECT_EQ(ws(set.GetTableName()), L"SpecificGravity");
    ASSERT_EQ(set.GetFieldCount(), 5);
    EXPECT_EQ(set.GetFieldDataType(set.GetColNum(L"id")), DM_FIELD_INTEGER);
    EXPECT_EQ(set.GetFieldDataType(set.GetColNum(L"sg")), DM_FIELD_WSTRING);
    ASSERT_EQ(set.GetRowCount(), 2);
    // Rows 1 and 2 have gjlx 1 and come in order of diameter, 60 and then 80.
    EXPECT_EQ(set.GetAsInteger(L"diameter", 2), 80);
    EXPECT_EQ(set.GetRowState(1), DM_ROW_UNCHANGED);
    EXPECT_TRUE(set.DoSqlUpdate()) << "nothing to write";
}

TEST_F(SqlDataSetTest, RowStatesReachTheTableHiddenRowsIncluded) {
    CSQLDataSet set;
    ASSERT_TRUE(set.Query(m_db, CSQLSelect(L"SpecificGravity")));
    // The edit has to come before the filter, while row 3 can still be reached by its number.
    set.SetAsString(L"sg", 3, L"0.41");  // gjlx 5, hidden by the filter below
    set.SetFilter(L"gjlx", L"=", L"1");
    set.DoFilter();
    ASSERT_EQ(set.GetRowCount(), 2);
    set.SetAsString(L"sg", 1, L"0.2222");
    EXPECT_EQ(set.GetRowState(1), DM_ROW_CHANGED);
    EXPECT_TRUE(set.DeleteRow(2));
    int added = set.InsertRow(0);
    set.SetAsInteger(L"gjlx", added, 1);
    set.SetAsInteger(L"diameter", added, 100);
    set.SetAsString(L"sg", added, L"0.617");
    EXPECT_EQ(set.GetRowState(added), DM_ROW_NEW);

    ASSERT_TRUE(set.DoSqlUpdate()) << ws(set.GetLastError());
    // Id 2 is deleted, the hidden row 3 is written too, and the added row, whose id was left
    // empty, gets 4 + 1 = 5.
    EXPECT_EQ(stored(), (Rows{L"1 1 60 0.2222", L"3 5 80 0.41", L"4 6 100 0.6", L"5 1 100 0.617"}));
    EXPECT_EQ(set.GetAsInteger(L"id", added), 5) << "the key the table gave";
    EXPECT_EQ(set.GetRowState(added), DM_ROW_UNCHANGED);

    // Later edits of the same rows update them instead of inserting again.
    set.SetAsString(L"sg", added, L"0.62");
    // If the row still counted as new, this would insert (1, 100) a second time and break the
    // UNIQUE pair.
    ASSERT_TRUE(set.DoSqlUpdate()) << ws(set.GetLastError());
    EXPECT_EQ(stored().back(), L"5 1 100 0.62");
    set.ResetFilter(1);
    // Reset removes the rows as deletions still to be written, so the next update empties the
    // table as well. The filter is lifted beforehand.
    set.Reset();
    ASSERT_TRUE(set.DoSqlUpdate());
    EXPECT_TRUE(stored().empty());
}

TEST_F(SqlDataSetTest, ChangingTheKeyKeepsTheRowBound) {
    CSQLDataSet set;
    ASSERT_TRUE(set.Query(m_db, CSQLSelect(L"SpecificGravity").Where(L"id", 4)));
    // The first update must look the row up by its old key 4 and the second by 40, so the dataset
    // has to remember the stored key apart from the edited cell and renew it after each update.
    set.SetAsInteger(L"id", 1, 40);
    ASSERT_TRUE(set.DoSqlUpdate());
    set.SetAsString(L"sg", 1, L"0.66");
    ASSERT_TRUE(set.DoSqlUpdate());
    EXPECT_EQ(stored().back(), L"40 6 100 0.66");
}

TEST_F(SqlDataSetTest, CopiedRecordsMarkedNewAreInserted) {
    CSQLDataSet source, target;
    ASSERT_TRUE(source.Query(m_db, CSQLSelect(L"SpecificGravity").Where(L"gjlx", 1)));
    ASSERT_TRUE(target.Query(m_db, CSQLSelect(L"SpecificGravity").Where(L"gjlx", 6)));
    target.DeleteRow(1);
    for (int row = 1; row <= source.GetRowCount(); ++row) {
        NDataModelDataSetRecord* record = source.CloneRecord(row, 0);
        target.AddBuff(record);
        // A cloned record has to be marked as new to be inserted. Its gjlx becomes 6 to keep the
        // pair unique, and its id is emptied so that the table gives a fresh one.
        target.SetRowNewInternal(record, 1);
        target.SetAsInteger(L"gjlx", target.GetRowCount(), 6);
        target.SetAsString(L"id", target.GetRowCount(), L"");
    }
    ASSERT_TRUE(target.DoSqlUpdate()) << ws(target.GetLastError());
    // The new rows get 4 and 5 because the deletion of id 4 is written before the insertions; in
    // the other order they would get 5 and 6.
    EXPECT_EQ(stored(), (Rows{L"1 1 60 0.222", L"2 1 80 0.395", L"3 5 80 0.4", L"4 6 60 0.222", L"5 6 80 0.395"}));
}

TEST_F(SqlDataSetTest, FailedUpdateWritesNothingAndKeepsEveryEdit) {
    const struct {
        const char* what;
        bool readOnly;             // the dataset is read through a read-only connection
        int newDiameter;           // 80 repeats the unique pair (1, 80)
        const wchar_t* meanwhile;  // done by another connection before the update
    } cases[] = {
        {"read-only database", true, 120, nullptr},
        {"constraint violated", false, 80, nullptr},
        {"table dropped", false, 120, L"DROP TABLE SpecificGravity"},
        {"column dropped", false, 120, L"ALTER TABLE SpecificGravity DROP COLUMN xh"},
        {"changed row deleted meanwhile", false, 120, L"DELETE FROM SpecificGravity WHERE id = 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases may have dropped the table or a column, so each one starts from a new
        // table.
        run(L"DROP TABLE IF EXISTS SpecificGravity");
        run(kSchema);
        auto db = c.readOnly ? open(CSQLiteDatabase::ReadOnly) : m_db;
        CSQLDataSet set;
        ASSERT_TRUE(set.Query(db, CSQLSelect(L"SpecificGravity")));
        // One changed, one deleted and one added row are pending together, so an update that fails
        // halfway would show in the table.
        set.SetAsString(L"sg", 1, L"changed");
        set.DeleteRow(4);
        int added = set.InsertRow(0);
        set.SetAsInteger(L"gjlx", added, 1);
        set.SetAsInteger(L"diameter", added, c.newDiameter);
        if (c.meanwhile) run(c.meanwhile);
        // The state is read after the other connection's change, so any later difference can only
        // come from DoSqlUpdate. stored doesn't read xh, so it also works once that column is
        // dropped.
        Rows before = stored();
        std::wstring edits = xmlOf(set);

        EXPECT_FALSE(set.DoSqlUpdate());
        EXPECT_FALSE(set.GetLastError().IsEmpty());
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(xmlOf(set), edits);
        // Rows that still count as changed and new are what a later update will write again.
        EXPECT_EQ(set.GetRowState(1), DM_ROW_CHANGED);
        EXPECT_EQ(set.GetRowState(added), DM_ROW_NEW);
    }
}

TEST_F(SqlDataSetTest, AfterAFailureTheSameEditsCanBeWritten) {
    CSQLDataSet set;
    ASSERT_TRUE(set.Query(m_db, CSQLSelect(L"SpecificGravity")));
    set.SetAsString(L"sg", 1, L"changed");
    set.DeleteRow(4);
    int added = set.InsertRow(0);
    set.SetAsInteger(L"gjlx", added, 1);
    set.SetAsInteger(L"diameter", added, 80);  // (1, 80) exists
    EXPECT_FALSE(set.DoSqlUpdate());
    // Only the colliding diameter is corrected; the change to row 1 and the deletion of row 4 must
    // still be pending from before the failure.
    set.SetAsInteger(L"diameter", added, 120);
    ASSERT_TRUE(set.DoSqlUpdate()) << ws(set.GetLastError());
    // The new row takes id 4 again, because after the deletion the largest id is 3. Its sg was
    // never set, hence the space at the end.
    EXPECT_EQ(stored(), (Rows{L"1 1 60 changed", L"2 1 80 0.395", L"3 5 80 0.4", L"4 1 120 "}));
}

TEST_F(SqlDataSetTest, UpdateFailsWithoutATableOrDatabase) {
    CSQLDataSet unbound;
    unbound.AddField(L"id", DM_FIELD_INTEGER);
    unbound.InsertRow(0);
    EXPECT_FALSE(unbound.DoSqlUpdate());

    CSQLDataSet set;
    {
        // db is the test's only owner of this connection, so leaving the block closes it: a
        // dataset doesn't keep its database open.
        auto db = open(CSQLiteDatabase::ReadWrite);
        ASSERT_TRUE(set.Query(db, CSQLSelect(L"SpecificGravity")));
    }
    set.SetAsString(L"sg", 1, L"x");
    EXPECT_FALSE(set.DoSqlUpdate()) << "its connection is closed";
    EXPECT_EQ(ws(set.GetAsString(L"sg", 1)), L"x");
}

TEST_F(SqlDataSetTest, QueryFailuresLeaveTheDataSetAsItWas) {
    // SQLite stores 'abc' as text even in an INTEGER column, because it can't be converted to a
    // number.
    run(L"CREATE TABLE Odd (n INTEGER, t TEXT); INSERT INTO Odd VALUES ('abc', 'x');");
    CSQLDataSet set;
    ASSERT_TRUE(set.Query(m_db, CSQLSelect(L"SpecificGravity").Where(L"id", 1)));
    std::wstring before = xmlOf(set);
    EXPECT_FALSE(set.Query(m_db, CSQLSelect(L"NoSuchTable")));
    // The whole string is taken as one column name, which the table doesn't have, so the query
    // fails instead of selecting every row.
    EXPECT_FALSE(set.Query(m_db, CSQLSelect(L"SpecificGravity").Where(L"gjlx = 1 OR 1", 1)));
    EXPECT_FALSE(set.Query(m_db, CSQLSelect(L"SpecificGravity").OrderBy(L"rank")));
    EXPECT_FALSE(set.Query(m_db, CSQLSelect(L"Odd"))) << "no field of the dataset is a column";
    EXPECT_FALSE(set.Query(nullptr, CSQLSelect(L"SpecificGravity")));
    EXPECT_EQ(xmlOf(set), before);

    CSQLDataSet odd;
    EXPECT_FALSE(odd.Query(m_db, CSQLSelect(L"Odd"))) << "'abc' in the INTEGER column is no integer";
    EXPECT_NE(ws(odd.GetLastError()).find(L"column n"), std::wstring::npos) << ws(odd.GetLastError());
    // The dataset had no fields and would have taken the table's layout; a failed load must not
    // leave that layout behind.
    EXPECT_EQ(odd.GetFieldCount(), 0);
    // With a field of its own the dataset reads just t, so the bad value in n no longer matters.
    odd.AddField(L"t", DM_FIELD_WSTRING);
    ASSERT_TRUE(odd.Query(m_db, CSQLSelect(L"Odd"))) << "only the dataset's own fields are read";
    EXPECT_EQ(ws(odd.GetAsString(L"t", 1)), L"x");
}

TEST_F(SqlDataSetTest, ValuesAndNamesNeverBecomeSql) {
    // A doubled quote inside a quoted SQL name stands for one quote, so the table is called we"ird
    // and its column has a space.
    run(L"CREATE TABLE \"we\"\"ird\" (\"na me\" TEXT);");
    CSQLDataSet set;
    ASSERT_TRUE(set.Query(m_db, CSQLSelect(L"we\"ird"))) << ws(set.GetLastError());
    set.SetAsString(L"NA ME", set.InsertRow(0), L"x'); DROP TABLE SpecificGravity; --");
    ASSERT_TRUE(set.DoSqlUpdate()) << ws(set.GetLastError());
    EXPECT_EQ(stored().size(), 4u);

    CSQLDataSet found;
    // Finding the row by the same text shows that it was stored character for character.
    ASSERT_TRUE(found.Query(m_db, CSQLSelect(L"we\"ird").Where(L"na me", L"x'); DROP TABLE SpecificGravity; --")));
    EXPECT_EQ(found.GetRowCount(), 1);
    CSQLDataSet none;
    // Pasted into the statement, this condition would hold for all four rows; as a value it equals
    // no sg.
    ASSERT_TRUE(none.Query(m_db, CSQLSelect(L"SpecificGravity").Where(L"sg", L"x' OR '1'='1")));
    EXPECT_EQ(none.GetRowCount(), 0);
}

TEST_F(SqlDataSetTest, CreateTableFromFieldsAndRoundTripEveryType) {
    CSQLDataSet set(L"CustomizeSteelDiagram");
    set.AddField(L"log_id", DM_FIELD_INTEGER);
    set.AddField(L"id", DM_FIELD_WSTRING);
    set.AddField(L"height", DM_FIELD_FLOAT);
    set.AddField(L"steeldata", DM_FIELD_BINARY);
    ASSERT_TRUE(set.CreateTable(m_db)) << ws(set.GetLastError());
    EXPECT_TRUE(m_db->HasTable(L"CustomizeSteelDiagram"));
    EXPECT_TRUE(set.CreateTable(m_db)) << "an existing table is kept";
    // The table is still empty, so this query loads no rows and only binds the dataset to it.
    ASSERT_TRUE(set.Query(m_db, CSQLSelect(set.GetTableName())));
    int row = set.InsertRow(0);
    // The leading zero byte would end the data at once if it were handled as a C string.
    const BYTE bytes[] = {0, 'K', 0xFF};
    set.SetAsInteger(L"log_id", row, 10000000);
    set.SetAsString(L"id", row, L"Z1 钢筋");
    set.SetAsString(L"height", row, L"12.5");
    set.SetAsBinary(L"steeldata", row, bytes, sizeof bytes);
    // The second row gets nothing but an empty binary value, so empty cells of every type make the
    // round trip too.
    set.SetAsString(L"steeldata", set.InsertRow(0), L"");
    ASSERT_TRUE(set.DoSqlUpdate()) << ws(set.GetLastError());

    CSQLDataSet back;
    ASSERT_TRUE(back.Query(m_db, CSQLSelect(L"CustomizeSteelDiagram")));
    ASSERT_EQ(back.GetRowCount(), 2);
    EXPECT_EQ(ws(back.GetAsString(L"id", 1)), L"Z1 钢筋");
    // 12.5 has an exact binary form, so comparing with == is sound here.
    EXPECT_EQ(back.GetAsFloat(L"height", 1), 12.5);
    EXPECT_EQ(back.GetAsBinary(L"steeldata", 1), std::vector<BYTE>(bytes, bytes + 3));
    EXPECT_EQ(xmlOf(back), xmlOf(set));
}

TEST_F(SqlDataSetTest, CursorReadsRowsForward) {
    CString error;
    std::unique_ptr<CKWSQLTableCtrl> cursor(
        CKWSQLTableCtrl::Open(m_db, CSQLSelect(L"SpecificGravity").Where(L"diameter", 80), error));
    ASSERT_TRUE(cursor) << ws(error);
    CString value = L"untouched";
    // A failed read must leave the variable alone, which the unchanged 0.395 after the unknown
    // column also checks.
    EXPECT_FALSE(cursor->GetAsString(L"sg", value)) << "no row before the first TableNextRow";
    ASSERT_TRUE(cursor->TableNextRow());
    EXPECT_TRUE(cursor->GetAsString(L"SG", value));
    EXPECT_EQ(ws(value), L"0.395");
    EXPECT_FALSE(cursor->GetAsString(L"nosuch", value));
    EXPECT_EQ(ws(value), L"0.395");
    ASSERT_TRUE(cursor->TableNextRow());
    EXPECT_TRUE(cursor->GetAsString(L"id", value));
    EXPECT_EQ(ws(value), L"3");
    // At the end the cursor keeps returning false without an error, so the empty GetLastError is
    // what tells the end of the rows from a failure.
    EXPECT_FALSE(cursor->TableNextRow());
    EXPECT_FALSE(cursor->TableNextRow());
    EXPECT_TRUE(cursor->GetLastError().IsEmpty());

    EXPECT_EQ(CKWSQLTableCtrl::Open(m_db, CSQLSelect(L"NoSuchTable"), error), nullptr);
    EXPECT_FALSE(error.IsEmpty());
}

TEST_F(SqlDataSetTest, OpenRefusesMissingFilesAndOtherFiles) {
    CString error;
    // ReadWrite doesn't create a database; a missing file is an error.
    EXPECT_FALSE(CSQLiteDatabase::Open(m_path + L".missing", CSQLiteDatabase::ReadWrite, error));
    EXPECT_FALSE(error.IsEmpty());
    HANDLE file = CreateFileW(m_path + L".txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written;
    WriteFile(file, "this is not a database, just some text", 39, &written, nullptr);
    // The file was opened without sharing, so it must be closed before anything else can open it.
    CloseHandle(file);
    // SQLite itself reads the file only on first use, so Open has to access its content to refuse
    // it here.
    EXPECT_FALSE(CSQLiteDatabase::Open(m_path + L".txt", CSQLiteDatabase::ReadOnly, error));
    DeleteFileW(m_path + L".txt");
    EXPECT_TRUE(open(CSQLiteDatabase::ReadOnly)->IsReadOnly());
}
