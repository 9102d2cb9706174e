// The connection layer and the accessors of the system and project databases,
// on the sample databases that the fixture builder makes.
#include <baseclass/fun.h>
#include <dataservice/connect_manager.h>
#include <dataservice/sys_com_params_set_table.h>
#include <dataservice/sysdata_tables.h>
#include <projectdb/project_info_table.h>
#include <projectdb/project_var.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kwtest::ws;

// The argument starts with a backslash, since it is appended to the data path as it is.
CString sample(const wchar_t* relative) { return KwMfc::Fun::GetSysDataPath() + relative; }

// With 0 as its number, GetTempFileNameW picks a free name and also creates an empty file under
// it. A test that needs the file to be absent must delete it first, and each caller removes its
// file at the end.
CString tempFile(const wchar_t* prefix) {
    wchar_t folder[MAX_PATH], file[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, prefix, 0, file);
    return file;
}

class DataServiceTest : public ::testing::Test {
protected:
    // The manager is one shared instance, so it is released after each test; otherwise a database
    // opened by one test would still be connected in the next.
    void TearDown() override { CConnectManager::Release(); }
    CConnectManager* manager() { return CConnectManager::Instance(); }
};

}  // namespace

TEST_F(DataServiceTest, DatabasesByIdAndTheirPaths) {
    CString projectA = sample(L"\\projects\\ProjectA.kwdb");
    ASSERT_TRUE(manager()->ConnectDataBase(CKwDataBase::ProjectData, projectA)) << ws(manager()->GetLastError());
    EXPECT_EQ(ws(manager()->GetFilePath(CKwDataBase::ProjectData)), ws(projectA));
    EXPECT_FALSE(manager()->GetDataBase(CKwDataBase::ProjectData)->IsReadOnly());

    // A failed connect must leave the earlier connection of the same id alone: the error text is
    // set, but the path is still that of ProjectA.
    EXPECT_FALSE(manager()->ConnectDataBase(CKwDataBase::ProjectData, sample(L"\\projects\\NoSuch.kwdb")));
    EXPECT_FALSE(manager()->GetLastError().IsEmpty());
    EXPECT_EQ(ws(manager()->GetFilePath(CKwDataBase::ProjectData)), ws(projectA)) << "the open project stays";

    // No access mode is passed for either database, yet the project opens writable and the library
    // read-only, so the mode follows from the database id.
    CString library = sample(L"\\定额库\\示例定额库.kwdb");
    ASSERT_TRUE(manager()->ConnectDataBase(CKwDataBase::DEData, library)) << ws(manager()->GetLastError());
    EXPECT_TRUE(manager()->GetDataBase(CKwDataBase::DEData)->IsReadOnly());

    EXPECT_TRUE(manager()->DisConnectDataBase(CKwDataBase::DEData));
    // The second call finds nothing left to close and says so, and the path of a closed id is
    // empty.
    EXPECT_FALSE(manager()->DisConnectDataBase(CKwDataBase::DEData));
    EXPECT_EQ(ws(manager()->GetFilePath(CKwDataBase::DEData)), L"");
    EXPECT_EQ(manager()->GetConnect(CKwDataBase::QDData), nullptr);

    // The system database differs from the other ids: asking for its connection opens it, whereas
    // QDData, which nobody connected, gives null.
    CConnect_sqlite* system = manager()->GetConnect(CKwDataBase::SysData);
    ASSERT_NE(system, nullptr) << "connected on first use";
    EXPECT_EQ(ws(system->GetFilePath()), ws(CConnectManager::GetSysDataFilePath()));
    EXPECT_EQ(ws(CConnectManager::GetSysDataFilePath()), ws(sample(L"\\sysdata\\KwSysData.kwdb")));
}

// Names are matched whole and with case, so SHUZHI does not find shuzhi. The name with quotes in
// it finds nothing either: it is looked up as plain text and does not alter the query.
TEST_F(DataServiceTest, CheckRulesByExactName) {
    const struct {
        const wchar_t* name;
        const wchar_t* pattern;  // null: no such rule
    } cases[] = {
        {L"shuzhi", L"\\d+(\\.\\d+)?"}, {L"zhengshu", L"\\d+"},   {L"gjgs", L"($A6.5@100$)|($A6.5@100/200$)"},
        {L"SHUZHI", nullptr},           {L"nosuchrule", nullptr}, {L"($5A6.5$)", nullptr},
        {L"x' OR '1'='1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker instead of an empty string, to show that a miss leaves the caller's pattern
        // untouched.
        CString pattern = L"before";
        CAccessSysData_CheckRegTable table;
        EXPECT_EQ(bool(table.GetCheckRegInfo(c.name, pattern)), c.pattern != nullptr);
        EXPECT_EQ(ws(pattern), c.pattern ? c.pattern : L"before");
    }
    EXPECT_EQ(CString(CAccessSysData_CheckRegTable::constdata::BFE), L"BFE");
}

// A parameter counts only together with its component type: dbbg is found for 503 and not for 101,
// though 101 has an elevation parameter of its own in lmbg.
TEST_F(DataServiceTest, ElevationParameters) {
    CAccessSysData_ComParamsSet_GdtzTable table;
    EXPECT_TRUE(table.HasParm(503, L"dbbg"));
    EXPECT_TRUE(table.HasParm(101, L"lmbg"));
    EXPECT_FALSE(table.HasParm(503, L"cd"));
    EXPECT_FALSE(table.HasParm(101, L"dbbg"));
}

TEST_F(DataServiceTest, WithoutASystemDatabaseNothingIsFound) {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    wchar_t saved[MAX_PATH];
    // The path is kept so that it can be put back below; the variable holds for the whole process,
    // and the tests that run later need the sample data again.
    GetEnvironmentVariableW(L"KW_SYSDATA_PATH", saved, MAX_PATH);
    SetEnvironmentVariableW(L"KW_SYSDATA_PATH", folder);
    CString pattern;
    EXPECT_FALSE(CAccessSysData_CheckRegTable().GetCheckRegInfo(L"shuzhi", pattern));
    EXPECT_FALSE(CAccessSysData_ComParamsSet_GdtzTable().HasParm(503, L"dbbg"));
    SetEnvironmentVariableW(L"KW_SYSDATA_PATH", saved);
    // The same lookup failed a moment ago, so this shows that a failed connect is not remembered
    // and the next access tries again.
    EXPECT_TRUE(CAccessSysData_ComParamsSet_GdtzTable().HasParm(503, L"dbbg")) << "connected once it is there";
}

TEST_F(DataServiceTest, ProjectInformationOfTheSampleProjects) {
    const struct {
        const wchar_t* file;
        const wchar_t* deRules;  // null: none
        const wchar_t* qdBase;
        int mode;
    } cases[] = {
        {L"\\projects\\ProjectA.kwdb", L"示例定额规则.ini", L"示例清单库", 1},
        {L"\\projects\\ProjectB.kwdb", nullptr, nullptr, 0},
        {L"\\projects\\ProjectC.kwdb", L"示例定额规则.ini", L"示例清单库", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Opening the next project takes the place of the one before, with no close in between.
        ASSERT_TRUE(CProjectVar::Instance()->OpenProject(sample(c.file)));
        CAccessProject_ProjectInfoTable info;
        CString text = L"before";
        EXPECT_EQ(bool(info.GetProjectDERuleFileName(text)), c.deRules != nullptr);
        EXPECT_EQ(ws(text), c.deRules ? c.deRules : L"before");
        text = L"before";
        EXPECT_EQ(bool(info.GetProjectQDBaseName(text)), c.qdBase != nullptr);
        EXPECT_EQ(ws(text), c.qdBase ? c.qdBase : L"before");
        // Starts at -1 so that the 0 expected for ProjectB is known to have been read, and is not
        // the value the variable had before.
        int mode = -1;
        EXPECT_TRUE(info.GetProject_GangJinMode(mode));
        EXPECT_EQ(mode, c.mode);
        EXPECT_TRUE(info.GetProjectInfo_ParmValue(L"InvisibleColumns", text)) << "present, maybe empty";
    }
    CString text;
    // Bound to no particular file: it reads whichever project CProjectVar has open, here still
    // ProjectC, the last of the loop.
    CAccessProject_ProjectInfoTable info;
    EXPECT_TRUE(info.GetProjectInfo_ParmValue(L"bzxs", text));
    EXPECT_EQ(ws(text), L"0.00617");
    EXPECT_FALSE(info.GetProjectInfo_ParmValue(L"nosuch", text));

    CProjectVar::Instance()->CloseProject();
    // Unlike the text getters, which leave their output alone on a miss, this one resets it: the 5
    // becomes 0 while the call returns false.
    int mode = 5;
    EXPECT_FALSE(info.GetProject_GangJinMode(mode));
    EXPECT_EQ(mode, 0) << "a failed read counts as 0";
    EXPECT_FALSE(info.GetProjectDEBaseName(text));
    EXPECT_FALSE(info.SetProjectInfo_ParmValue(L"bzxs", L"1"));
    CProjectVar::Release();
}

TEST_F(DataServiceTest, ProjectParametersAreWrittenBack) {
    // The test writes, so it works on a copy and the sample project stays as the other tests
    // expect it. The copy replaces the empty file that tempFile made.
    CString copy = tempFile(L"kwp");
    ASSERT_TRUE(CopyFileW(sample(L"\\projects\\ProjectA.kwdb"), copy, FALSE));
    ASSERT_TRUE(CProjectVar::Instance()->OpenProject(copy));
    CAccessProject_ProjectInfoTable info;
    EXPECT_TRUE(info.SetProjectInfo_ParmValue(L"bzxs", L"0.00620"));
    // This name is not in the project yet, so setting it must add an entry, and the quotes in the
    // value must come back unchanged.
    EXPECT_TRUE(info.SetProjectInfo_ParmValue(L"新参数", L"值 '1'"));
    EXPECT_TRUE(info.SetProjectInfo_ParmValue(ProjectInfoMacro::GangJinMode, L"11G"));
    EXPECT_TRUE(info.SetProjectInfo_ParmValue(ProjectInfoMacro::QDBaseName, L""));
    // Closing and reopening makes the checks below read what reached the file, not what is still
    // held in memory.
    CProjectVar::Instance()->CloseProject();

    ASSERT_TRUE(CProjectVar::Instance()->OpenProject(copy));
    CString text;
    EXPECT_TRUE(info.GetProjectInfo_ParmValue(L"bzxs", text));
    EXPECT_EQ(ws(text), L"0.00620");
    EXPECT_TRUE(info.GetProjectInfo_ParmValue(L"新参数", text));
    EXPECT_EQ(ws(text), L"值 '1'");
    int mode = 7;
    // The entry exists and holds "11G". The number is not cut down to 11: the read fails and gives
    // 0, just as it does with no project open.
    EXPECT_FALSE(info.GetProject_GangJinMode(mode)) << "not a whole number";
    EXPECT_EQ(mode, 0);
    text = L"before";
    EXPECT_TRUE(info.GetProjectQDBaseName(text)) << "an empty library entry is still an entry";
    EXPECT_EQ(ws(text), L"");
    // Closed before the delete, as Windows will not remove a database file that is still open.
    CProjectVar::Instance()->CloseProject();
    CProjectVar::Release();
    DeleteFileW(copy);
}

TEST_F(DataServiceTest, FileConnectionsCreateReadAndWriteTables) {
    CString file = tempFile(L"kwj");
    // Removes the empty file made along with the name, since the next checks are about a file that
    // does not exist.
    DeleteFileW(file);
    CConnect_sqlite connection;
    EXPECT_FALSE(connection.ConnectBase(file, CSQLiteDatabase::ReadOnly)) << "read-only creates nothing";
    EXPECT_EQ(GetFileAttributesW(file), INVALID_FILE_ATTRIBUTES);
    // Without an access mode a missing file is created, in contrast to the read-only attempt above
    // and the ReadWrite one below.
    ASSERT_TRUE(connection.ConnectBase(file)) << ws(connection.GetLastError());

    CSQLDataSet shapes(L"CustomizeSteelDiagram");
    shapes.AddField(L"id", DM_FIELD_WSTRING);
    shapes.AddField(L"height", DM_FIELD_INTEGER);
    ASSERT_TRUE(connection.DoCreateSQLTable(&shapes)) << ws(connection.GetLastError());
    // The dataset describes the table when it is created and is then filled from it; only after
    // that is a row inserted and sent back with DoSqlUpdate.
    ASSERT_TRUE(connection.GetDataSet(&shapes)) << ws(connection.GetLastError());
    shapes.SetAsString(L"id", shapes.InsertRow(0), L"Z1");
    ASSERT_TRUE(shapes.DoSqlUpdate()) << ws(shapes.GetLastError());

    // ReadWrite opens existing files only. The refusal leaves the current connection in place, as
    // it does in the manager.
    EXPECT_FALSE(connection.ConnectBase(file + L".missing", CSQLiteDatabase::ReadWrite));
    EXPECT_EQ(ws(connection.GetFilePath()), ws(file)) << "the open file stays";
    connection.DisconnectBase();
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_FALSE(connection.GetDataSet(&shapes));

    ASSERT_TRUE(connection.ConnectBase(file, CSQLiteDatabase::ReadOnly));
    // No fields are added this time: they come from the table itself. The row written earlier is
    // row 1, since dataset rows count from 1.
    CSQLDataSet again(L"CustomizeSteelDiagram");
    ASSERT_TRUE(connection.GetDataSet(&again));
    EXPECT_EQ(ws(again.GetAsString(L"id", 1)), L"Z1");
    CSQLDataSet other(L"Other");
    other.AddField(L"x", DM_FIELD_WSTRING);
    EXPECT_FALSE(connection.DoCreateSQLTable(&other)) << "a read-only file gets no table";
    connection.DisconnectBase();
    DeleteFileW(file);
}

// Hosts and stored databases rely on these names and positions.
TEST(TableLayouts, TheComponentParameterLayoutKeepsItsNamesAndIndexes) {
    using T = CSysComParamsSetTable;
    // The position in this list is the expected field index, so the order matters as much as the
    // names. A field added to the layout needs its entry at the same place here.
    const struct {
        const wchar_t* constant;
        const wchar_t* text;
        int index;
        int type;
    } fields[] = {
        {T::CFieldInfo::ParmID, L"ParmID", T::ParmID_Index, DM_FIELD_INTEGER},
        {T::CFieldInfo::comtype, L"comtype", T::comtype_Index, DM_FIELD_INTEGER},
        {T::CFieldInfo::SubComType, L"SubComType", T::SubComType_Index, DM_FIELD_WSTRING},
        {T::CFieldInfo::parmname, L"parmname", T::parmname_Index, DM_FIELD_WSTRING},
        {T::CFieldInfo::parmvalue, L"parmvalue", T::parmvalue_Index, DM_FIELD_WSTRING},
        {T::CFieldInfo::InputMode, L"InputMode", T::InputMode_Index, DM_FIELD_WSTRING},
        {T::CFieldInfo::listdata, L"listdata", T::listdata_Index, DM_FIELD_WSTRING},
        {T::CFieldInfo::checkreg, L"checkreg", T::checkreg_Index, DM_FIELD_WSTRING},
        {T::CFieldInfo::DataType, L"datatype", T::DataType_Index, DM_FIELD_INTEGER},
        {T::CFieldInfo::InvalidMsg, L"InvalidMsg", T::InvalidMsg_Index, DM_FIELD_WSTRING},
        {T::CFieldInfo::Hide, L"Hide", T::Hide_Index, DM_FIELD_WSTRING},
        {T::CFieldInfo::processType, L"processType", T::processType_Index, DM_FIELD_WSTRING},
    };
    CSysComParamsSetTable table;
    table.InitFieldStr();
    // An assertion that ends the test, because the loop below uses one index for both the list and
    // the table.
    ASSERT_EQ(table.GetFieldCount(), int(std::size(fields)));
    for (int i = 0; i < int(std::size(fields)); ++i) {
        // The constant's name and its text may differ, as with DataType, whose text is "datatype";
        // the text is what has to stay the same.
        EXPECT_EQ(ws(fields[i].constant), ws(fields[i].text));
        EXPECT_EQ(fields[i].index, i) << ws(fields[i].text);
        EXPECT_EQ(ws(table.GetFieldName(i)), ws(fields[i].text));
        EXPECT_EQ(table.GetFieldDataType(i), fields[i].type) << ws(fields[i].text);
    }
}
