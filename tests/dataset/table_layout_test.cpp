// Table layouts: the one list of a table class gives its name constants,
// index constants and field array, and the compile-time check of a list.
#include <dataset/table_layout.h>

#include <gtest/gtest.h>

#include <cwchar>

namespace {

// Takes the name of another macro and applies it to one entry per field: identifier, field text,
// type. The order here fixes the indices, id 0 to drawing 3. Name has a text that differs from its
// identifier, so a mix-up of the two shows.
#define KW_TEST_LAYOUT_FIELDS(FIELD)           \
    FIELD(id, L"id", DM_FIELD_INTEGER)         \
    FIELD(Name, L"parmname", DM_FIELD_WSTRING) \
    FIELD(weight, L"weight", DM_FIELD_FLOAT)   \
    FIELD(drawing, L"drawing", DM_FIELD_BINARY)

class CTestLayoutTable : public NDataModelDataSet {
public:
    KW_TABLE_LAYOUT(KW_TEST_LAYOUT_FIELDS);
    void InitFieldStr() override { NDataModelAddLayoutFields(*this, Fields); }
};

// The indices follow the order of the list from 0, so moving an entry must change these numbers
// too.
static_assert(CTestLayoutTable::id_Index == 0 && CTestLayoutTable::Name_Index == 1 &&
              CTestLayoutTable::weight_Index == 2 && CTestLayoutTable::drawing_Index == 3);
static_assert(std::size(CTestLayoutTable::Fields) == 4);

// The names differ only in case, which still counts as a repeat. The types differ, so the name
// alone is the reason for refusal.
constexpr NDataModelFieldDef kRepeatedName[] = {{L"parmName", DM_FIELD_WSTRING}, {L"PARMNAME", DM_FIELD_INTEGER}};
constexpr NDataModelFieldDef kEmptyName[] = {{L"", DM_FIELD_WSTRING}};
constexpr NDataModelFieldDef kControlCharacter[] = {{L"a\tb", DM_FIELD_WSTRING}};
constexpr NDataModelFieldDef kUnknownType[] = {{L"id", 4}};
constexpr NDataModelFieldDef kEveryType[] = {{L"a", DM_FIELD_STRING},
                                             {L"b", DM_FIELD_INTEGER},
                                             {L"c", DM_FIELD_FLOAT},
                                             {L"d", DM_FIELD_BINARY},
                                             {L"e", DM_FIELD_WSTRING}};
// Each of these lists has a single defect, so no other rule can hide that its own check has
// stopped working.
static_assert(!NDataModelLayoutIsSound(kRepeatedName) && !NDataModelLayoutIsSound(kEmptyName) &&
              !NDataModelLayoutIsSound(kControlCharacter) && !NDataModelLayoutIsSound(kUnknownType));
static_assert(NDataModelLayoutIsSound(kEveryType));

}  // namespace

TEST(TableLayout, InitFieldStrGivesTheListedFieldsOnceInIndexOrder) {
    CTestLayoutTable table;
    table.InitFieldStr();
    // The second call finds the fields already there and must add none: the count below stays 4,
    // not 8.
    table.InitFieldStr();
    ASSERT_EQ(table.GetFieldCount(), 4);
    const struct {
        const wchar_t* constant;
        int index;
        int type;
    } fields[] = {{CTestLayoutTable::CFieldInfo::id, CTestLayoutTable::id_Index, DM_FIELD_INTEGER},
                  {CTestLayoutTable::CFieldInfo::Name, CTestLayoutTable::Name_Index, DM_FIELD_WSTRING},
                  {CTestLayoutTable::CFieldInfo::weight, CTestLayoutTable::weight_Index, DM_FIELD_FLOAT},
                  {CTestLayoutTable::CFieldInfo::drawing, CTestLayoutTable::drawing_Index, DM_FIELD_BINARY}};
    for (const auto& f : fields) {
        EXPECT_EQ(table.GetColNum(f.constant), f.index) << f.constant;
        EXPECT_EQ(table.GetFieldDataType(f.index), f.type) << f.constant;
    }
    EXPECT_EQ(wcscmp(CTestLayoutTable::CFieldInfo::Name, L"parmname"), 0) << "the constant keeps its own text";

    // A dataset that already has fields keeps them.
    NDataModelDataSet other;
    other.AddField(L"x", DM_FIELD_WSTRING);
    // The dataset has a field, so none of the listed ones is added, although no name clashes with
    // x.
    NDataModelAddLayoutFields(other, CTestLayoutTable::Fields);
    EXPECT_EQ(other.GetFieldCount(), 1);
}
