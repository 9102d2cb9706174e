// What the library reads of the open project: its standard, rule files and
// libraries. Each test works in a system-data folder of its own with copies
// of the sample project and libraries; messages are answered by the driver.
#include "driver/dialog_driver.h"
#include "support/sample_data.h"
#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <frame/globel_function.h>
#include <frame/kw_common_ui_interface.h>
#include <frame/kwsteeljbopr.h>

#include <dataservice/connect_manager.h>
#include <projectdb/project_info_table.h>
#include <projectdb/project_var.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Runs the code and expects exactly these messages (notices with OK), in order.
template <class Code>
auto withMessages(Code&& code, std::vector<CString> messages) {
    // Runs the code under the dialog driver and returns its result. The second function waits for
    // the boxes in list order and presses OK on each, which lets the code under test go on; with
    // an empty list it waits for none.
    kwtest::DialogDriver driver;
    return driver.Run(std::forward<Code>(code), [messages](kwtest::Screen& screen) {
        for (const CString& text : messages) {
            kwtest::MessageBoxWindow box = screen.WaitMessageBox();
            EXPECT_EQ(box.Text(), text);
            EXPECT_EQ(box.Buttons(), std::vector<int>{IDOK});
            box.Answer(IDOK);
        }
    });
}

TEST(ProjectStandardTest, ModesOfTheSampleProjectsAndGradeNames) {
    kwtest::SampleData samples;
    struct Case {
        const wchar_t* project;  // null: none open
        int is11G;
        int above03G;
        const wchar_t* nameA;
    };
    // The name of grade A depends on the project: HPB300 where IsGreaterThan03G gives 1, else
    // HPB235. ProjectC shows that this does not hang on Is11G, and having no project open counts
    // like ProjectB.
    const Case cases[] = {
        {L"ProjectA", 1, 1, L"HPB300"},
        {L"ProjectB", 0, 0, L"HPB235"},
        {L"ProjectC", 0, 1, L"HPB300"},
        {nullptr, 0, 0, L"HPB235"},
    };
    CKwCommonUIInterface* facade = CKwCommonUIInterface::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project ? c.project : L"no project");
        if (c.project)
            ASSERT_TRUE(samples.Open(c.project));
        else
            CProjectVar::Instance()->CloseProject();
        EXPECT_EQ(Globel_Function::Is11G(), c.is11G);
        EXPECT_EQ(Globel_Function::IsGreaterThan03G(), c.above03G);
        EXPECT_EQ(kwsteeljbopr::GetJbShowName(L"A"), c.nameA);
        EXPECT_EQ(kwsteeljbopr::GetJbShowName(L"A3"), c.nameA);
        EXPECT_EQ(kwsteeljbopr::GetJbShowNameWithA(L"A"), CString(c.nameA) + L"(A)");
        // The overload with two numbers takes a grade index and a flag for adding the code in
        // brackets. Index 0 is grade A, and the unknown index 99 used below falls back to A as
        // well.
        EXPECT_EQ(kwsteeljbopr::GetJbShowNameWithA(0, 0), c.nameA);
        EXPECT_EQ(facade->GetJbShowName(L"A1"), c.nameA);
        EXPECT_EQ(facade->GetJbShowNameWithA(99, 1), CString(c.nameA) + L"(A)");
    }
    struct Name {
        const wchar_t* code;
        const wchar_t* name;
        const wchar_t* withCode;
    };
    // These names are looked up after the last case above has closed the project, so they need
    // none. B2 loses its digit and n resolves to BFE, but BE1 and Z are unknown and give an empty
    // text, unlike an unknown index.
    const Name names[] = {
        {L"B2", L"HRB335", L"HRB335(B)"}, {L"n", L"HRBF335E", L"HRBF335E(BFE)"}, {L"BE1", L"", L""}, {L"Z", L"", L""}};
    for (const Name& n : names) {
        EXPECT_EQ(kwsteeljbopr::GetJbShowName(n.code), n.name) << n.code;
        EXPECT_EQ(kwsteeljbopr::GetJbShowNameWithA(n.code), n.withCode) << n.code;
    }
    // The indexes reach past the letter grades: 5 is BFE and 7 is CE, while 16 has a name in
    // words.
    EXPECT_EQ(kwsteeljbopr::GetJbShowNameWithA(5, 1), L"HRBF335E(BFE)");
    EXPECT_EQ(kwsteeljbopr::GetJbShowNameWithA(16, 0), L"冷轧带肋");
    EXPECT_EQ(facade->GetJbShowNameWithA(7, 1), L"HRB400E(CE)");
    CKwCommonUIInterface::Release();
}

// A system-data folder with a copy of sample project A open, its rule
// folders and copies of the sample libraries.
class ProjectFilesTest : public ::testing::Test {
protected:
    // The folders must exist before the copies go in, and the project is opened last. Tests change
    // copies, so the sample files stay as they are.
    void SetUp() override {
        for (const wchar_t* folder : {L"\\定额计算规则", L"\\清单计算规则", L"\\定额库", L"\\清单库"})
            data.Folder(folder);
        for (const wchar_t* library : {L"\\定额库\\示例定额库.kwdb", L"\\定额库\\示例定额库2.kwdb",
                                       L"\\清单库\\示例清单库.kwdb", L"\\清单库\\示例清单库2.kwdb"})
            ASSERT_TRUE(CopyFileW(kwtest::SampleFolder() + library, data.Path(library), FALSE)) << library;
        const CString project = data.Path(L"\\ProjectA.kwdb");
        ASSERT_TRUE(CopyFileW(kwtest::SampleFolder() + L"\\projects\\ProjectA.kwdb", project, FALSE));
        ASSERT_TRUE(CProjectVar::Instance()->OpenProject(project));
    }
    // Runs before the member data is destroyed, so the project and the library connections are let
    // go while the folder object still exists.
    void TearDown() override {
        CProjectVar::Release();
        CConnectManager::Release();
    }
    // Writes one entry into the info table of the open project. A failed ASSERT here leaves just
    // this helper; the calling test is marked as failed but runs on.
    void setProject(const wchar_t* name, const wchar_t* value) {
        ASSERT_TRUE(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(name, value));
    }
    kwtest::SysDataFolder data;
};

TEST_F(ProjectFilesTest, RuleValuesGoToTheFilesTheProjectNames) {
    data.WriteIni(L"\\定额计算规则\\示例定额规则.ini", {L"[1]", L"2=0.5"});
    // The first number is the section of the ini file and the second the key, so (1, 2) reads
    // 2=0.5 under [1]. A key that is missing, as in the next check, gives an empty text and no
    // message.
    EXPECT_EQ(withMessages([] { return Globel_Function::GetDERuleInfo(1, 2); }, {}), L"0.5");
    EXPECT_EQ(withMessages([] { return Globel_Function::GetDERuleInfo(1, 9); }, {}), L"");
    EXPECT_EQ(withMessages([] { return Globel_Function::SetDERuleInfo(1, 3, L"按规范计算"); }, {}), 1);
    EXPECT_EQ(withMessages([] { return Globel_Function::GetDERuleInfo(1, 3); }, {}), L"按规范计算");
    // The value just written for (1, 3) went to the quota file; the same numbers in the bill rules
    // must still be empty.
    EXPECT_EQ(withMessages([] { return Globel_Function::GetQDRuleInfo(1, 3); }, {}), L"") << "the bill rules are apart";
    // The bill-rule file is created by the first value written.
    EXPECT_EQ(withMessages([] { return Globel_Function::SetQDRuleInfo(-2, 40, L"清单值"); }, {}), 1);
    EXPECT_EQ(withMessages([] { return Globel_Function::GetQDRuleInfo(-2, 40); }, {}), L"清单值");
}

TEST_F(ProjectFilesTest, RuleFilesTheProjectDoesNotNameUsablyAreReported) {
    const wchar_t* const deMessage = L"指定定额计算规则路径找不到!";
    const wchar_t* const qdMessage = L"指定清单计算规则路径找不到!";
    // No name, a step out of the folder, an absolute path and a device name: each makes both
    // reading and writing fail with the message.
    for (const wchar_t* name : {L"", L"..\\示例定额规则.ini", L"C:\\Windows\\win.ini", L"CON"}) {
        SCOPED_TRACE(name);
        setProject(ProjectInfoMacro::DERuleFileName, name);
        setProject(ProjectInfoMacro::QDRuleFileName, name);
        EXPECT_EQ(withMessages([] { return Globel_Function::SetDERuleInfo(1, 1, L"x"); }, {deMessage}), 0);
        EXPECT_EQ(withMessages([] { return Globel_Function::GetDERuleInfo(1, 1); }, {deMessage}), L"");
        EXPECT_EQ(withMessages([] { return Globel_Function::SetQDRuleInfo(1, 1, L"x"); }, {qdMessage}), 0);
        EXPECT_EQ(withMessages([] { return Globel_Function::GetQDRuleInfo(1, 1); }, {qdMessage}), L"");
    }
    EXPECT_EQ(GetFileAttributesW(data.Root() + L"\\示例定额规则.ini"), INVALID_FILE_ATTRIBUTES)
        << "nothing is written outside the rule folder";
    // With no project open there is no file name to read, which is reported in the same way as an
    // unusable one.
    CProjectVar::Instance()->CloseProject();
    EXPECT_EQ(withMessages([] { return Globel_Function::GetDERuleInfo(1, 1); }, {deMessage}), L"");
}

TEST_F(ProjectFilesTest, ARuleValueThatCannotBeWrittenIsNotReportedAsStored) {
    // Folders in the place of the rule files: no value can be written into them.
    data.Folder(L"\\定额计算规则\\示例定额规则.ini");
    data.Folder(L"\\清单计算规则\\示例清单规则.ini");
    // The names are usable here, so no message is expected; the failed write shows in the result 0
    // alone.
    EXPECT_EQ(withMessages([] { return Globel_Function::SetDERuleInfo(1, 3, L"x"); }, {}), 0);
    EXPECT_EQ(withMessages([] { return Globel_Function::SetQDRuleInfo(1, 3, L"x"); }, {}), 0);
}

// The quota and the bill library: the project's entry, the reconnect, the
// database id, the folder, the sample project's library and a second one.
struct Library {
    // Entry of the project info table that names the library. The names are stored without .kwdb,
    // which the tests add when they compare paths.
    const wchar_t* entry;
    // Gives 1 when the library named by the project is connected or the old one is rightly kept,
    // and 0 after a reported failure.
    std::function<int()> reconnect;
    int id;
    const wchar_t* folder;
    const wchar_t* first;
    const wchar_t* second;
    const wchar_t* message;
};
// Lets the tests below put the quota and the bill library through the same steps.
const Library kLibraries[] = {
    {ProjectInfoMacro::DEBaseName, Globel_Function::ReConnectDEDataBase, CKwDataBase::DEData, L"\\定额库\\",
     L"示例定额库", L"示例定额库2", L"指定定额库路径找不到!"},
    {ProjectInfoMacro::QDBaseName, Globel_Function::ReConnectQDDataBase, CKwDataBase::QDData, L"\\清单库\\",
     L"示例清单库", L"示例清单库2", L"指定清单库路径找不到!"},
};

TEST_F(ProjectFilesTest, LibrariesFollowTheProjectAndAFailedReconnectKeepsTheOldOne) {
    CConnectManager* connections = CConnectManager::Instance();
    for (const Library& k : kLibraries) {
        SCOPED_TRACE(k.entry);
        const CString first = data.Root() + k.folder + k.first + L".kwdb";
        const CString second = data.Root() + k.folder + k.second + L".kwdb";
        EXPECT_EQ(withMessages(k.reconnect, {}), 1);
        EXPECT_EQ(connections->GetFilePath(k.id), first);
        // Kept to compare pointers: a second reconnect to an unchanged name must leave the same
        // connection object in place.
        CConnect_sqlite* connection = connections->GetConnect(k.id);
        EXPECT_EQ(withMessages(k.reconnect, {}), 1);
        EXPECT_EQ(connections->GetConnect(k.id), connection) << "the same file is not opened again";

        // Changing the entry moves nothing by itself; the reconnect that follows reads it and
        // switches the file.
        setProject(k.entry, k.second);
        EXPECT_EQ(withMessages(k.reconnect, {}), 1);
        EXPECT_EQ(connections->GetFilePath(k.id), second);

        // A missing file, a path and a device name. The path leads back to a quota library that
        // SetUp did copy, so it is refused for its form and not because the file is absent.
        for (const wchar_t* bad : {L"缺少的库", L"..\\定额库\\示例定额库", L"NUL"}) {
            setProject(k.entry, bad);
            EXPECT_EQ(withMessages(k.reconnect, {k.message}), 0) << bad;
            EXPECT_EQ(connections->GetFilePath(k.id), second) << bad << ": the library stays connected";
        }
    }
    // Switching the libraries must leave the connection to the project itself alone.
    EXPECT_EQ(connections->GetFilePath(CKwDataBase::ProjectData), data.Root() + L"\\ProjectA.kwdb");
}

TEST_F(ProjectFilesTest, AnEmptyLibraryNameKeepsTheConnectionAndAMissingOneIsReported) {
    CConnectManager* connections = CConnectManager::Instance();
    for (const Library& k : kLibraries) {
        SCOPED_TRACE(k.entry);
        EXPECT_EQ(withMessages(k.reconnect, {}), 1);
        // An entry that is present but empty counts as success and keeps the connected library, in
        // contrast to the missing entry tested further down.
        setProject(k.entry, L"");
        EXPECT_EQ(withMessages(k.reconnect, {}), 1) << "an empty name";
        EXPECT_EQ(connections->GetFilePath(k.id), data.Root() + k.folder + k.first + L".kwdb");
    }
    // Sample project B has no library entries at all; without a project
    // there is nobody to ask.
    const CString projectB = data.Path(L"\\ProjectB.kwdb");
    ASSERT_TRUE(CopyFileW(kwtest::SampleFolder() + L"\\projects\\ProjectB.kwdb", projectB, FALSE));
    // Opening another project does not drop the library connections made in the loop above; the
    // checks below rely on them.
    ASSERT_TRUE(CProjectVar::Instance()->OpenProject(projectB));
    // The order matters: project B is still open in the first round and is closed at the start of
    // the second.
    for (bool projectOpen : {true, false}) {
        SCOPED_TRACE(projectOpen ? "no entry" : "no project");
        if (!projectOpen) CProjectVar::Instance()->CloseProject();
        for (const Library& k : kLibraries) {
            SCOPED_TRACE(k.entry);
            EXPECT_EQ(withMessages(k.reconnect, {k.message}), 0);
            // Both failures leave the first library connected, although the project that named it
            // is no longer open.
            EXPECT_EQ(connections->GetFilePath(k.id), data.Root() + k.folder + k.first + L".kwdb");
        }
    }
}

}  // namespace
