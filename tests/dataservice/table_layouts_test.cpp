// The field layouts of the table and row-set classes: hosts and stored data
// rely on their field names, types and order, and on the texts of their
// field-name constants.
#include <baseclass/fun.h>
#include <dataservice/connect_manager.h>
#include <dataservice/hjd_tables.h>
#include <dataservice/liang_input_dataset.h>
#include <dataservice/qdde_library_tables.h>
#include <dataservice/qtgj.h>
#include <dataservice/shape_tables.h>
#include <projectdb/customize_steel_diagram_table.h>
#include <projectdb/qdde_customize_table.h>
#include <projectdb/qdde_xmatt_table.h>
#include <projectdb/qtgj_table.h>
#include <projectdb/rebar_tables.h>
#include <projectdb/structure_tables.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using kwtest::ws;

// One expected field: its exact name and its type code.
struct Field {
    const wchar_t* name;
    int type;
};

// One-letter names for the type codes keep the expected layouts below readable as tables.
constexpr int I = DM_FIELD_INTEGER, S = DM_FIELD_WSTRING, B = DM_FIELD_BINARY;

// The expected layouts are written out by hand instead of being taken from the classes. A renamed,
// retyped or moved field in a class then shows up as a difference, where a list derived from the
// class would simply follow the change.
const std::vector<Field> kSteelDiagram = {{L"id", I}, {L"libid", I}, {L"defaultheight", I}, {L"formula", S}};
const std::vector<Field> kSteelDiagramLib = {{L"id", I}, {L"libName", S}, {L"parentid", I}, {L"sortid", I}};
const std::vector<Field> kSteelDiagramParams = {{L"diagramid", I}, {L"parmname", S}, {L"parmvalue", S}, {L"sortid", I}};
// Here id is a text and log_id the integer, unlike the steel diagram layout above, whose id is an
// integer.
const std::vector<Field> kCustomizeSteelDiagram = {
    {L"log_id", I}, {L"id", S}, {L"height", I}, {L"formula", S}, {L"formulaparams", S}, {L"steeldata", B}};
const std::vector<Field> kQtgjRows = {{L"index", S}, {L"steelname", S}, {L"th", S},      {L"gj", S},
                                      {L"jt", S},    {L"xl", S},        {L"jtparms", S}, {L"jtformula", S}};
const std::vector<Field> kShapeParameters = {{L"parmname", S}, {L"parmvalue", S}};
// All five fields are texts, MainFace too, although it carries a whole dataset in saved form.
const std::vector<Field> kHjdSchemes = {
    {L"FAName", S}, {L"FAContent", S}, {L"MainFace", S}, {L"VectorParm", S}, {L"VectorID", S}};
// The capitals in ID and QDNumber count: the lists are compared as exact strings, even though a
// dataset finds its fields without regard to ASCII case.
const std::vector<Field> kItemFeatures = {{L"ID", I},       {L"parmdisplayname", S}, {L"parmvalue", S},
                                          {L"listdata", S}, {L"QDNumber", S},        {L"output1", I}};
const std::vector<Field> kQddeCustomize = {{L"qdde_id", I},    {L"qdde_code", S}, {L"qdde_parent", S},
                                           {L"qdde_level", S}, {L"qdde_node", S}, {L"qdde_name", S},
                                           {L"qdde_unit", S},  {L"qdde_attr", S}, {L"qdde_att_content", S},
                                           {L"qdde_add", S},   {L"qdde_index", S}};
const std::vector<Field> kQtgjFavourites = {{L"id", I}, {L"comtype", I}, {L"showname", S}, {L"qtgj", S}};

// Connects just the sample project, which the project tables need. A test that reads the extern
// project or one of the libraries connects it itself, and TearDown releases them all together.
struct TableLayoutsTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(
            CKwDataBase::ProjectData, KwMfc::Fun::GetSysDataPath() + L"\\projects\\ProjectA.kwdb"));
    }
    void TearDown() override { CConnectManager::Release(); }
};

// A field list as (name, type) pairs, comparable as a whole.
using FieldList = std::vector<std::pair<std::wstring, int>>;

// The three overloads bring an expected layout, a live dataset and a class's field array into the
// same form, so that a single == checks count, order, names and types at once.
FieldList listOf(const std::vector<Field>& fields) {
    FieldList list;
    for (const Field& field : fields) list.emplace_back(field.name, field.type);
    return list;
}

FieldList listOf(const NDataModelDataSet& set) {
    FieldList list;
    // Fields are numbered from 0 up to the count less one, unlike rows, which start at 1.
    for (int i = 0; i < set.GetFieldCount(); ++i) list.emplace_back(ws(set.GetFieldName(i)), set.GetFieldDataType(i));
    return list;
}

// Taking the array by reference lets the compiler deduce N and keeps the range loop possible;
// passed as a pointer, the array would lose its length.
template <size_t N>
FieldList listOf(const NDataModelFieldDef (&fields)[N]) {
    FieldList list;
    for (const NDataModelFieldDef& field : fields) list.emplace_back(field.name, field.type);
    return list;
}

}  // namespace

TEST_F(TableLayoutsTest, TheDatasetsOfEachLayoutKeepTheirFieldNamesTypesAndOrder) {
    // Each case ties three descriptions of one layout together: the dataset the program builds,
    // the field list of the class and the list written out above.
    const struct {
        const char* table;
        // A factory instead of a finished dataset: the set is created only when its case runs and
        // goes straight into a unique_ptr, so a fatal failure in one case leaves no later sets
        // behind. The declared return type also lets lambdas that create different classes share
        // one column.
        std::function<NDataModelDataSet*()> make;
        // A reference is enough, as the expected lists are constants of the namespace and outlive
        // the cases.
        const std::vector<Field>& fields;
        FieldList layout;  // the class's field list
    } cases[] = {
        {"CSysSteelDiagramTable", [] { return new CSysSteelDiagramTable; }, kSteelDiagram,
         listOf(CSysSteelDiagramTable::Fields)},
        {"CSysSteelDiagram_LibTable", [] { return new CSysSteelDiagram_LibTable; }, kSteelDiagramLib,
         listOf(CSysSteelDiagram_LibTable::Fields)},
        {"CSysSteelDiagram_ParamsTable", [] { return new CSysSteelDiagram_ParamsTable; }, kSteelDiagramParams,
         listOf(CSysSteelDiagram_ParamsTable::Fields)},
        {"CProject_CustomizeSteelDiagramTable", [] { return new CProject_CustomizeSteelDiagramTable; },
         kCustomizeSteelDiagram, listOf(CProject_CustomizeSteelDiagramTable::Fields)},
        {"CKW_QTGJ", [] { return CKW_QTGJ::GetDataSet(); }, kQtgjRows, listOf(CKW_QTGJ::Fields)},
        {"CJTParmDataSet", [] { return CJTParmDataSet::GetDataSet(); }, kShapeParameters,
         listOf(CJTParmDataSet::Fields)},
        {"CHjdDataSetOpr::constdata", [] { return CHjdDataSetOpr::GetTotalDataSet(); }, kHjdSchemes,
         listOf(CHjdDataSetOpr::constdata::Fields)},
        {"CAccessQDData_QDAttTable", [] { return CAccessQDData_QDAttTable().GetEmptyDataSet(); }, kItemFeatures,
         listOf(CProject_QDDE_XMAttTable::Fields)},
        {"CProject_QddeCustomizeTable", [] { return CAccessProject_QddeCustomizeTable().GetEmptyDataSet(); },
         kQddeCustomize, listOf(CProject_QddeCustomizeTable::Fields)},
        {"CProject_QtgjTable", [] { return CAccessProject_QtgjTable().GetDataSet(); }, kQtgjFavourites,
         listOf(CProject_QtgjTable::Fields)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // The set is deleted through the base class, which relies on NDataModelDataSet having a
        // virtual destructor for the derived tables.
        std::unique_ptr<NDataModelDataSet> set(c.make());
        ASSERT_NE(set, nullptr);
        // Both sides are checked against the written list, not only against each other; if a
        // class's field list and its dataset changed together, comparing just those two would
        // still succeed.
        EXPECT_EQ(listOf(*set), listOf(c.fields));
        EXPECT_EQ(c.layout, listOf(c.fields));
    }
}

// Datasets read from a table without fields of their own take the table's
// columns: the index constants of a layout hold for them when the layout
// lists the table's columns in order. A table may hold further columns after
// them (a sort key, the drawing that is read on its own).
TEST_F(TableLayoutsTest, EachStoredTableBeginsWithTheColumnsOfItsLayout) {
    // The project database is already connected by SetUp. The three connections below add the
    // databases that the remaining cases need, except for SysData, which is queried without being
    // connected here.
    CConnectManager* manager = CConnectManager::Instance();
    const CString data = KwMfc::Fun::GetSysDataPath();
    ASSERT_TRUE(manager->ConnectDataBase(CKwDataBase::ExternProjectData, data + L"\\projects\\ExternProject.kwdb"));
    ASSERT_TRUE(manager->ConnectDataBase(CKwDataBase::DEData, data + L"\\定额库\\示例定额库.kwdb"));
    ASSERT_TRUE(manager->ConnectDataBase(CKwDataBase::QDData, data + L"\\清单库\\示例清单库.kwdb"));
    // The layout column is built from the classes' own field lists, since the test above and this
    // one divide the work: there the lists are held to fixed names, here to the stored tables.
    // Components and Components_GJ share one layout, so a column added in front or in the middle
    // of either table breaks the index constants for that table.
    const struct {
        int dataBase;
        const wchar_t* table;
        FieldList layout;
    } cases[] = {
        {CKwDataBase::ProjectData, L"Floor", listOf(CProject_FloorTable::Fields)},
        {CKwDataBase::ProjectData, L"Components", listOf(CProject_ComponentsTable::Fields)},
        {CKwDataBase::ProjectData, L"Components_GJ", listOf(CProject_ComponentsTable::Fields)},
        {CKwDataBase::ExternProjectData, L"ComFolder", listOf(CProject_ComFolderTable::Fields)},
        {CKwDataBase::ProjectData, L"SpecificGravity", listOf(CProject_SpecificGravityTable::Fields)},
        {CKwDataBase::ProjectData, L"FloorDJXS", listOf(CProject_FloorDJXSTable::Fields)},
        {CKwDataBase::ProjectData, L"QddeCustomize", listOf(CProject_QddeCustomizeTable::Fields)},
        {CKwDataBase::ProjectData, L"Qtgj", listOf(CProject_QtgjTable::Fields)},
        {CKwDataBase::ProjectData, L"CustomizeSteelDiagram", listOf(CProject_CustomizeSteelDiagramTable::Fields)},
        {CKwDataBase::QDData, L"QDAtt", listOf(CProject_QDDE_XMAttTable::Fields)},
        {CKwDataBase::DEData, L"DERation", listOf(CDERationTable::Fields)},
        {CKwDataBase::SysData, L"SysSteelDiagram", listOf(CSysSteelDiagramTable::Fields)},
        {CKwDataBase::SysData, L"SysSteelDiagram_Lib", listOf(CSysSteelDiagram_LibTable::Fields)},
        {CKwDataBase::SysData, L"SysSteelDiagram_Params", listOf(CSysSteelDiagram_ParamsTable::Fields)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ws(c.table));
        // A new set for each case: it has no fields yet, so the query gives it the table's
        // columns. A set reused from the case before would already have fields of its own.
        CSQLDataSet rows;
        // Fatal, because without a result there are no columns to compare; the set's last error is
        // added to the message to tell a missing table from a missing connection.
        ASSERT_TRUE(rows.Query(manager->GetDataBase(c.dataBase), CSQLSelect(c.table))) << ws(rows.GetLastError());
        FieldList columns = listOf(rows);
        // Has to come before the resize, which would pad a list that is too short with empty
        // entries and blur the message.
        ASSERT_GE(columns.size(), c.layout.size());
        // Cuts off the further columns the table may have. With a layout of 4 fields and a table
        // of 6 columns, the last 2 are dropped and the first 4 must match in order, name and type;
        // a further column placed between them would shift the rest and fail.
        columns.resize(c.layout.size());
        EXPECT_EQ(columns, c.layout);
    }
}

// A plain TEST, because the constants need no database. Its suite name has to differ from the
// fixture's, as googletest does not allow TEST and TEST_F in one suite.
TEST(TableLayouts, FieldNameConstantsKeepTheirTexts) {
    // The pairs are spelled out because the name of a constant does not always equal its text:
    // parmName stands for "parmname", steel_name for "steelname" and Output1 for "output1". A new
    // constant is not picked up by itself; it needs its own pair here.
    const std::pair<const wchar_t*, const wchar_t*> constants[] = {
        {CSysSteelDiagramTable::CFieldInfo::id, L"id"},
        {CSysSteelDiagramTable::CFieldInfo::libid, L"libid"},
        {CSysSteelDiagramTable::CFieldInfo::defaultheight, L"defaultheight"},
        {CSysSteelDiagramTable::CFieldInfo::formula, L"formula"},
        {CSysSteelDiagram_LibTable::CFieldInfo::id, L"id"},
        {CSysSteelDiagram_LibTable::CFieldInfo::libName, L"libName"},
        {CSysSteelDiagram_LibTable::CFieldInfo::parentid, L"parentid"},
        {CSysSteelDiagram_LibTable::CFieldInfo::sortid, L"sortid"},
        {CSysSteelDiagram_ParamsTable::CFieldInfo::diagramid, L"diagramid"},
        {CSysSteelDiagram_ParamsTable::CFieldInfo::parmName, L"parmname"},
        {CSysSteelDiagram_ParamsTable::CFieldInfo::ParmValue, L"parmvalue"},
        {CSysSteelDiagram_ParamsTable::CFieldInfo::sortid, L"sortid"},
        {CDERationTable::CFieldInfo::denumber, L"denumber"},
        {CDERationTable::CFieldInfo::subname, L"subname"},
        {CDERationTable::CFieldInfo::unit, L"unit"},
        {CKWLiangInputDataSet::CFieldInfo::sbzzzgj, L"sbzzzgj"},
        {CKWLiangInputDataSet::CFieldInfo::sbyzzgj, L"sbyzzgj"},
        {CKWLiangInputDataSet::CFieldInfo::zkj, L"zkj"},
        {CKWLiangInputDataSet::CFieldInfo::zkjjmcd, L"zkjjmcd"},
        {CKWLiangInputDataSet::CFieldInfo::ykj, L"ykj"},
        {CKWLiangInputDataSet::CFieldInfo::ykjjmcd, L"ykjjmcd"},
        {CKW_QTGJ::index, L"index"},
        {CKW_QTGJ::steel_name, L"steelname"},
        {CKW_QTGJ::th, L"th"},
        {CKW_QTGJ::gj, L"gj"},
        {CKW_QTGJ::jt, L"jt"},
        {CKW_QTGJ::xl, L"xl"},
        {CKW_QTGJ::JTParms, L"jtparms"},
        {CKW_QTGJ::JTFormula, L"jtformula"},
        {CJTParmDataSet::CFieldInfo::parmname, L"parmname"},
        {CJTParmDataSet::CFieldInfo::parmvalue, L"parmvalue"},
        {CHjdDataSetOpr::constdata::FAName, L"FAName"},
        {CHjdDataSetOpr::constdata::FAContent, L"FAContent"},
        {CHjdDataSetOpr::constdata::MainFace, L"MainFace"},
        {CHjdDataSetOpr::constdata::VectorParm, L"VectorParm"},
        {CHjdDataSetOpr::constdata::VectorID, L"VectorID"},
        {CProject_CustomizeSteelDiagramTable::CFieldInfo::log_id, L"log_id"},
        {CProject_CustomizeSteelDiagramTable::CFieldInfo::id, L"id"},
        {CProject_CustomizeSteelDiagramTable::CFieldInfo::height, L"height"},
        {CProject_CustomizeSteelDiagramTable::CFieldInfo::formula, L"formula"},
        {CProject_CustomizeSteelDiagramTable::CFieldInfo::formulaparams, L"formulaparams"},
        {CProject_CustomizeSteelDiagramTable::CFieldInfo::steeldata, L"steeldata"},
        {CProject_QddeCustomizeTable::CFieldInfo::qdde_id, L"qdde_id"},
        {CProject_QddeCustomizeTable::CFieldInfo::qdde_code, L"qdde_code"},
        {CProject_QddeCustomizeTable::CFieldInfo::qdde_parent, L"qdde_parent"},
        {CProject_QddeCustomizeTable::CFieldInfo::qdde_level, L"qdde_level"},
        {CProject_QddeCustomizeTable::CFieldInfo::qdde_node, L"qdde_node"},
        {CProject_QddeCustomizeTable::CFieldInfo::qdde_name, L"qdde_name"},
        {CProject_QddeCustomizeTable::CFieldInfo::qdde_unit, L"qdde_unit"},
        {CProject_QddeCustomizeTable::CFieldInfo::qdde_attr, L"qdde_attr"},
        {CProject_QddeCustomizeTable::CFieldInfo::qdde_att_content, L"qdde_att_content"},
        {CProject_QddeCustomizeTable::CFieldInfo::qdde_add, L"qdde_add"},
        {CProject_QddeCustomizeTable::CFieldInfo::qdde_index, L"qdde_index"},
        {CProject_QDDE_XMAttTable::CFieldInfo::ID, L"ID"},
        {CProject_QDDE_XMAttTable::CFieldInfo::parmdisplayname, L"parmdisplayname"},
        {CProject_QDDE_XMAttTable::CFieldInfo::parmvalue, L"parmvalue"},
        {CProject_QDDE_XMAttTable::CFieldInfo::listdata, L"listdata"},
        {CProject_QDDE_XMAttTable::CFieldInfo::QDNumber, L"QDNumber"},
        {CProject_QDDE_XMAttTable::CFieldInfo::Output1, L"output1"},
        {CProject_QtgjTable::CFieldInfo::id, L"id"},
        {CProject_QtgjTable::CFieldInfo::comtype, L"comtype"},
        {CProject_QtgjTable::CFieldInfo::showname, L"showname"},
        {CProject_QtgjTable::CFieldInfo::qtgj, L"qtgj"},
        {CProject_SpecificGravityTable::CFieldInfo::id, L"id"},
        {CProject_SpecificGravityTable::CFieldInfo::gjlx, L"gjlx"},
        {CProject_SpecificGravityTable::CFieldInfo::diameter, L"diameter"},
        {CProject_SpecificGravityTable::CFieldInfo::sg, L"sg"},
        {CProject_SpecificGravityTable::CFieldInfo::xh, L"xh"},
        {CProject_FloorDJXSTable::CFieldInfo::id, L"id"},
        {CProject_FloorDJXSTable::CFieldInfo::zjfw, L"zjfw"},
        {CProject_FloorDJXSTable::CFieldInfo::jc, L"jc"},
        {CProject_FloorDJXSTable::CFieldInfo::qsx, L"qsx"},
        {CProject_FloorDJXSTable::CFieldInfo::qsp, L"qsp"},
        {CProject_FloorDJXSTable::CFieldInfo::zhu, L"zhu"},
        {CProject_FloorDJXSTable::CFieldInfo::kjl, L"kjl"},
        {CProject_FloorDJXSTable::CFieldInfo::cl, L"cl"},
        {CProject_FloorDJXSTable::CFieldInfo::ban, L"ban"},
        {CProject_FloorDJXSTable::CFieldInfo::qt, L"qt"},
        {CProject_FloorDJXSTable::CFieldInfo::sp_value, L"sp_value"},
        {CProject_FloorDJXSTable::CFieldInfo::sz_value, L"sz_value"},
        {CProject_FloorTable::CFieldInfo::id, L"id"},
        {CProject_FloorTable::CFieldInfo::lcmc, L"lcmc"},
        {CProject_FloorTable::CFieldInfo::sortid, L"sortid"},
        {CProject_ComponentsTable::CFieldInfo::id, L"id"},
        {CProject_ComponentsTable::CFieldInfo::floorid, L"floorid"},
        {CProject_ComponentsTable::CFieldInfo::comtype, L"comtype"},
        {CProject_ComponentsTable::CFieldInfo::comname, L"comname"},
        {CProject_ComponentsTable::CFieldInfo::showid, L"showid"},
        {CProject_ComFolderTable::CFieldInfo::comfolderid, L"comfolderid"},
        {CProject_ComFolderTable::CFieldInfo::parentid, L"parentid"},
        {CProject_ComFolderTable::CFieldInfo::foldername, L"foldername"},
        {CProject_ComFolderTable::CFieldInfo::allowownercom, L"allowownercom"},
    };
    // The conversion to wstring makes this a comparison of characters; two bare pointers would be
    // compared by address. The check is not fatal, so one run reports every differing constant.
    for (const auto& [constant, text] : constants) EXPECT_EQ(std::wstring(constant), text);
}
