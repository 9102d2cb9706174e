// Datasets through their public interface: fields, typed values, row
// numbering, sorting, filtering and record copies.
#include <dataset/dataset.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kwtest::ws;

// A dataset with fields id (integer) and name (text) and the given rows.
std::unique_ptr<NDataModelDataSet> idNameSet(const std::vector<std::pair<int, const wchar_t*>>& rows) {
    // The fields are added before the rows, so id is field 0 and name is field 1; a test that adds
    // a field gets number 2.
    auto set = std::make_unique<NDataModelDataSet>();
    set->AddField(L"id", DM_FIELD_INTEGER);
    set->AddField(L"name", DM_FIELD_WSTRING);
    for (const auto& [id, name] : rows) {
        // Position 0 appends, and the returned row number is used for the writes, so the rows end
        // up in the order given.
        int row = set->InsertRow(0);
        set->SetAsInteger(L"id", row, id);
        set->SetAsString(L"name", row, name);
    }
    return set;
}

// Reads through the public row numbers, which start at 1 and skip rows hidden by a filter. The
// result is thus the column as shown, with integers in their text form.
std::vector<std::wstring> column(const NDataModelDataSet& set, const wchar_t* field) {
    std::vector<std::wstring> values;
    for (int row = 1; row <= set.GetRowCount(); ++row) values.push_back(ws(set.GetAsString(field, row)));
    return values;
}

using Texts = std::vector<std::wstring>;

}  // namespace

TEST(DataSetFields, NamesIgnoreAsciiCaseAndTypesAreKept) {
    NDataModelDataSet set;
    // A successful AddField returns the zero-based field number. The refused calls below return -1
    // and use up no number, so the count stays at 2.
    EXPECT_EQ(set.AddField(L"parmName", DM_FIELD_WSTRING, 0), 0);
    EXPECT_EQ(set.AddField(L"InputMode", DM_FIELD_INTEGER), 1);
    EXPECT_EQ(set.AddField(L"PARMNAME", DM_FIELD_STRING), -1) << "duplicate ignoring case";
    EXPECT_EQ(set.AddField(L"", DM_FIELD_STRING), -1);
    EXPECT_EQ(set.AddField(L"x", 7), -1) << "unknown type code";
    EXPECT_EQ(set.AddField(L"a\x01", DM_FIELD_STRING), -1) << "a name XML cannot carry";
    EXPECT_EQ(set.GetColNum(L"parmname"), 0);
    EXPECT_EQ(set.GetColNum(L"inputmode"), 1);
    EXPECT_EQ(set.GetColNum(L"nosuch"), -1);
    EXPECT_EQ(set.GetFieldCount(), 2);
    // The spelling of the first AddField is kept, although lookups ignore its case.
    EXPECT_EQ(ws(set.GetFieldName(0)), L"parmName");
    EXPECT_EQ(set.GetFieldDataType(1), DM_FIELD_INTEGER);
    // A field number out of range gives type 0 instead of failing.
    EXPECT_EQ(set.GetFieldDataType(5), 0);
}

TEST(DataSetFields, MissingFieldsAndRowsReadEmptyAndRefuseWrites) {
    auto set = idNameSet({{1, L"a"}});
    EXPECT_EQ(ws(set->GetAsString(L"nosuch", 1)), L"");
    EXPECT_EQ(set->GetAsInteger(L"nosuch", 1), 0);
    EXPECT_EQ(ws(set->GetAsString(L"name", 0)), L"");
    EXPECT_EQ(ws(set->GetAsString(L"name", 2)), L"");
    EXPECT_EQ(ws(set->GetAsString(7, 1)), L"");
    EXPECT_FALSE(set->SetAsString(L"nosuch", 1, L"x"));
    EXPECT_FALSE(set->SetAsString(L"name", 2, L"x"));
    EXPECT_FALSE(set->SetAsInteger(-1, 1, 3));
    EXPECT_FALSE(set->DeleteRow(0));
    // Row numbers start at 1, so 0 can serve as the failure result. With one row, 0 to 2 are valid
    // positions; -1 and 3 lie outside and insert nothing.
    EXPECT_EQ(set->InsertRow(-1), 0);
    EXPECT_EQ(set->InsertRow(3), 0);
    EXPECT_EQ(set->GetRowCount(), 1);
}

TEST(DataSetFields, AddingAFieldGivesExistingRowsAnEmptyValue) {
    auto set = idNameSet({{1, L"a"}, {2, L"b"}});
    ASSERT_EQ(set->AddField(L"extra", DM_FIELD_WSTRING), 2);
    EXPECT_EQ(ws(set->GetAsString(L"extra", 2)), L"");
    EXPECT_TRUE(set->SetAsString(L"extra", 2, L"z"));
    // The new field is reachable by its number as well as by its name, and both lead to the same
    // value.
    EXPECT_EQ(ws(set->GetAsString(2, 2)), L"z");
}

// One write and what the three getters return after it. For a refused write the expected values
// are those of a field still empty: an empty text, 0 and 0.0.
struct ValueCase {
    int type;
    const wchar_t* written;
    bool accepted;
    const wchar_t* readBack;
    int asInteger;
    double asFloat;
};

TEST(DataSetValues, TextFormOfEveryType) {
    // Integers are kept in 64 bits: 9223372036854775807 reads back whole, and only GetAsInteger
    // limits it to 2147483647. The float -2.5e300 is limited in the same way to the smallest int,
    // written as a subtraction because 2147483648 does not fit an int literal. A text gives its
    // leading number, so "12abc" reads as 12, while an integer field refuses such a text. An empty
    // text is accepted by the integer field and leaves it empty, not "0".
    const ValueCase cases[] = {
        {DM_FIELD_INTEGER, L"42", true, L"42", 42, 42.0},
        {DM_FIELD_INTEGER, L" -7 ", true, L"-7", -7, -7.0},
        {DM_FIELD_INTEGER, L"", true, L"", 0, 0.0},
        {DM_FIELD_INTEGER, L"1.5", false, L"", 0, 0.0},
        {DM_FIELD_INTEGER, L"abc", false, L"", 0, 0.0},
        {DM_FIELD_INTEGER, L"9223372036854775807", true, L"9223372036854775807", 2147483647, 9223372036854775807.0},
        {DM_FIELD_INTEGER, L"99999999999999999999", false, L"", 0, 0.0},
        {DM_FIELD_FLOAT, L"3.75", true, L"3.75", 3, 3.75},
        {DM_FIELD_FLOAT, L"0.1", true, L"0.1", 0, 0.1},
        {DM_FIELD_FLOAT, L"-2.5e300", true, L"-2.5e+300", -2147483647 - 1, -2.5e300},
        {DM_FIELD_FLOAT, L"1,5", false, L"", 0, 0.0},
        {DM_FIELD_WSTRING, L"12abc", true, L"12abc", 12, 12.0},
        {DM_FIELD_STRING, L"钢筋", true, L"钢筋", 0, 0.0},
        {DM_FIELD_WSTRING, L"", true, L"", 0, 0.0},
        {DM_FIELD_BINARY, L"AAEC/w==", true, L"AAEC/w==", 0, 0.0},
        {DM_FIELD_BINARY, L"AAE", false, L"", 0, 0.0},
        {DM_FIELD_BINARY, L"!!!!", false, L"", 0, 0.0},
    };
    for (const ValueCase& c : cases) {
        // A new set for each case, so that a refused write is seen against an empty value and not
        // against the one from the case before.
        NDataModelDataSet set;
        set.AddField(L"f", c.type);
        set.InsertRow(0);
        SCOPED_TRACE(c.written);
        EXPECT_EQ(bool(set.SetAsString(L"f", 1, c.written)), c.accepted);
        EXPECT_EQ(ws(set.GetAsString(L"f", 1)), c.readBack);
        EXPECT_EQ(set.GetAsInteger(L"f", 1), c.asInteger);
        EXPECT_DOUBLE_EQ(set.GetAsFloat(L"f", 1), c.asFloat);
    }
}

TEST(DataSetValues, RefusedWriteKeepsTheValue) {
    auto set = idNameSet({{5, L"a"}});
    EXPECT_FALSE(set->SetAsString(L"id", 1, L"five"));
    EXPECT_EQ(set->GetAsInteger(L"id", 1), 5);
    // The refused write leaves the row's state alone too: it is still the newly inserted row.
    EXPECT_EQ(set->GetRowState(1), DM_ROW_NEW);
}

TEST(DataSetValues, BinaryAndIntegerWrites) {
    NDataModelDataSet set;
    set.AddField(L"graph", DM_FIELD_BINARY);
    set.AddField(L"note", DM_FIELD_WSTRING);
    set.AddField(L"weight", DM_FIELD_FLOAT);
    set.InsertRow(0);
    const BYTE bytes[] = {0, 1, 2, 255};
    EXPECT_TRUE(set.SetAsBinary(L"graph", 1, bytes, sizeof bytes));
    EXPECT_EQ(set.GetAsBinary(L"graph", 1), std::vector<BYTE>(bytes, bytes + 4));
    // Bytes go only into the binary field and an integer is refused by it, whereas text and float
    // fields take an integer and show it in plain form: 7 in the float field reads "7", not "7.0".
    EXPECT_FALSE(set.SetAsBinary(L"note", 1, bytes, sizeof bytes));
    EXPECT_FALSE(set.SetAsInteger(L"graph", 1, 3));
    EXPECT_TRUE(set.SetAsInteger(L"note", 1, -12));
    EXPECT_EQ(ws(set.GetAsString(L"note", 1)), L"-12");
    EXPECT_TRUE(set.SetAsInteger(L"weight", 1, 7));
    EXPECT_EQ(ws(set.GetAsString(L"weight", 1)), L"7");
}

TEST(DataSetValues, CopyingARowThroughTextsKeepsEveryValue) {
    NDataModelDataSet source, target;
    for (NDataModelDataSet* set : {&source, &target}) {
        set->AddField(L"id", DM_FIELD_INTEGER);
        set->AddField(L"weight", DM_FIELD_FLOAT);
        set->AddField(L"graph", DM_FIELD_BINARY);
        set->AddField(L"name", DM_FIELD_WSTRING);
    }
    source.InsertRow(0);
    source.SetAsString(L"id", 1, L"-3");
    // This value needs all 17 significant digits; a text form cut to 15 would come back as 0.3.
    source.SetAsString(L"weight", 1, L"0.30000000000000004");
    // A zero byte and bytes above 0x7F would be lost or changed if the data were handled as a
    // plain C string.
    const BYTE bytes[] = {'K', 'W', 0, 0x80, 0xFF};
    source.SetAsBinary(L"graph", 1, bytes, sizeof bytes);
    source.SetAsString(L"name", 1, L"箍筋\t\"x\"");
    target.InsertRow(0);
    // Copies by field number, which works only because both sets were given the same fields in the
    // same order.
    for (int i = 0; i < source.GetFieldCount(); ++i) EXPECT_TRUE(target.SetAsString(i, 1, source.GetAsString(i, 1)));
    CString a, b;
    source.SaveDataSetXMLBuf(a);
    target.SaveDataSetXMLBuf(b);
    // Comparing the saved forms covers the fields and all values in one step. The float is then
    // checked with exact equality, as a nearly equal value would mean digits were lost.
    EXPECT_EQ(ws(a), ws(b));
    EXPECT_EQ(target.GetAsFloat(L"weight", 1), 0.30000000000000004);
}

TEST(DataSetRows, InsertAndDeleteRenumber) {
    auto set = idNameSet({{1, L"a"}, {2, L"b"}, {3, L"c"}});
    // Inserting at 2 puts the new row in front of the old row 2, so b and c move on to 3 and 4.
    EXPECT_EQ(set->InsertRow(2), 2);
    set->SetAsString(L"name", 2, L"x");
    EXPECT_EQ(column(*set, L"name"), (Texts{L"a", L"x", L"b", L"c"}));
    EXPECT_EQ(set->InsertRow(5), 5) << "count + 1 appends";
    set->SetAsString(L"name", 5, L"end");
    EXPECT_EQ(set->InsertRow(1), 1);
    set->SetAsString(L"name", 1, L"first");
    EXPECT_EQ(column(*set, L"name"), (Texts{L"first", L"a", L"x", L"b", L"c", L"end"}));
    // Rows renumber after each deletion: the first two calls remove "first" and then "a", both as
    // row 1, which leaves x, b, c, end; row 4 is then "end".
    EXPECT_TRUE(set->DeleteRow(1));
    EXPECT_TRUE(set->DeleteRow(1));
    EXPECT_TRUE(set->DeleteRow(4));
    EXPECT_EQ(column(*set, L"name"), (Texts{L"x", L"b", L"c"}));
    // Reset removes the rows but keeps the fields, so the set can be filled again at once.
    set->Reset();
    EXPECT_EQ(set->GetRowCount(), 0);
    EXPECT_EQ(set->GetFieldCount(), 2);
}

TEST(DataSetSort, KeysInOrderAddedByFieldTypeAndStable) {
    auto set = idNameSet({{10, L"b"}, {9, L"a"}, {100, L"b"}, {9, L"b"}, {10, L"a"}});
    set->AddField(L"seq", DM_FIELD_INTEGER);
    // seq notes the original position of each row, so the orders below can be read from it even
    // where ids or names repeat.
    for (int row = 1; row <= 5; ++row) set->SetAsInteger(L"seq", row, row);

    // 1 sorts upwards and 0 downwards. As texts, 10 and 100 would come before 9.
    set->AddSortField(L"id", 1);
    set->Sort();
    EXPECT_EQ(column(*set, L"id"), (Texts{L"9", L"9", L"10", L"10", L"100"})) << "integers by value";
    EXPECT_EQ(column(*set, L"seq"), (Texts{L"2", L"4", L"1", L"5", L"3"})) << "equal keys keep their order";

    set->ResetSortField();
    set->AddSortField(L"NAME", 0);
    set->AddSortField(L"id", 1);
    set->Sort();
    // Names run downwards, so the b rows come first, by rising id: 9, 10, 100 are rows 4, 1, 3.
    // The a rows follow with 9 and 10, rows 2 and 5.
    EXPECT_EQ(column(*set, L"seq"), (Texts{L"4", L"1", L"3", L"2", L"5"}));

    // A later key without ResetSortField stays behind the earlier ones.
    set->AddSortField(L"seq", 0);
    // No two rows share both name and id, so the third key has nothing to decide. Had it replaced
    // the others, the order would be 5, 4, 3, 2, 1.
    set->Sort();
    EXPECT_EQ(column(*set, L"seq"), (Texts{L"4", L"1", L"3", L"2", L"5"}));
    EXPECT_FALSE(set->AddSortField(L"nosuch", 1));
}

TEST(DataSetSort, TextsSortByCharactersAndEmptyFirst) {
    NDataModelDataSet set;
    set.AddField(L"id", DM_FIELD_WSTRING);
    for (const wchar_t* id : {L"Z2", L"Z10", L"", L"Z1"}) set.SetAsString(L"id", set.InsertRow(0), id);
    set.AddSortField(L"id", 1);
    set.Sort();
    // Characters decide, not the number inside the text: Z10 comes before Z2 because 1 is less
    // than 2.
    EXPECT_EQ(column(set, L"id"), (Texts{L"", L"Z1", L"Z10", L"Z2"}));
}

TEST(DataSetFilter, RowNumbersCountShownRowsOnly) {
    auto set = idNameSet({{1, L"a"}, {5, L"b"}, {1, L"c"}, {6, L"d"}});
    ASSERT_TRUE(set->SetFilter(L"id", L"=", L"1"));
    EXPECT_EQ(set->GetRowCount(), 4) << "the filter applies at DoFilter";
    set->DoFilter();
    EXPECT_EQ(column(*set, L"name"), (Texts{L"a", L"c"}));
    // Row 2 is now the second shown row, the one named c, and not the stored second row b, which
    // is hidden.
    set->SetAsString(L"name", 2, L"C");

    int added = set->InsertRow(0);
    EXPECT_EQ(added, 3);
    // The id 5 does not meet the condition id = 1, yet the row stays: conditions are tested in
    // DoFilter, not on each write. Otherwise a new row could vanish while its fields are being
    // filled in.
    set->SetAsInteger(L"id", added, 5);
    EXPECT_EQ(set->GetRowCount(), 3) << "an appended row stays shown";
    EXPECT_EQ(set->InsertRow(1), 1);
    set->SetAsString(L"name", 1, L"front");
    EXPECT_EQ(column(*set, L"name"), (Texts{L"front", L"a", L"C", L""}));

    EXPECT_TRUE(set->SetFilter(L"id", L"=", L"5")) << "replaces the condition on id";
    // All stored rows are tested again, the hidden ones too: b returns, the appended row matches
    // with its 5, and "front" drops out because its id was never set.
    set->DoFilter();
    EXPECT_EQ(column(*set, L"name"), (Texts{L"b", L""}));
    EXPECT_TRUE(set->DeleteRow(1));

    // With 1 the hidden rows return at once. They come back in stored order: d stands before the
    // appended row, since appending went behind the hidden rows as well, and only b, deleted while
    // shown, is gone.
    set->ResetFilter(1);
    EXPECT_EQ(column(*set, L"name"), (Texts{L"front", L"a", L"C", L"d", L""}));
}

TEST(DataSetFilter, OperatorsCompareByFieldType) {
    auto set = idNameSet({{9, L"a"}, {10, L"b"}, {100, L"c"}});
    // Compared as texts, "9" would count as greater than "10" and row a would be shown.
    EXPECT_TRUE(set->SetFilter(L"id", L">=", L"10"));
    set->DoFilter();
    EXPECT_EQ(column(*set, L"name"), (Texts{L"b", L"c"}));
    // Another field adds a condition instead of replacing the first: c meets id >= 10 but not this
    // one, so only b is left.
    EXPECT_TRUE(set->SetFilter(L"name", L"<>", L"c"));
    set->DoFilter();
    EXPECT_EQ(column(*set, L"name"), (Texts{L"b"}));
    // Refused are an operator that is not known, a value the integer field cannot take and a field
    // that does not exist.
    EXPECT_FALSE(set->SetFilter(L"id", L"~", L"1"));
    EXPECT_FALSE(set->SetFilter(L"id", L"=", L"ten"));
    EXPECT_FALSE(set->SetFilter(L"nosuch", L"=", L"1"));
    set->ResetFilter(0);
    EXPECT_EQ(set->GetRowCount(), 1) << "shown again at the next DoFilter";
    set->DoFilter();
    EXPECT_EQ(set->GetRowCount(), 3);
}

TEST(DataSetFilter, SortKeepsHiddenRowsHidden) {
    auto set = idNameSet({{3, L"x"}, {2, L"y"}, {1, L"x"}});
    set->SetFilter(L"name", L"=", L"x");
    set->DoFilter();
    set->AddSortField(L"id", 1);
    set->Sort();
    // The row with id 2 takes part in no shown position: it is hidden by its name and must stay so
    // when sorting moves the rows.
    EXPECT_EQ(column(*set, L"id"), (Texts{L"1", L"3"}));
}

TEST(DataSetCopies, RowsCopyMatchesFieldsByName) {
    auto source = idNameSet({{1, L"a"}, {2, L"b"}, {3, L"c"}});
    NDataModelDataSet target;
    // The target differs on purpose: other case, other field order, id as a text, and a field the
    // source lacks. Only the names can bring the values to the right place.
    target.AddField(L"NAME", DM_FIELD_WSTRING);
    target.AddField(L"id", DM_FIELD_WSTRING);
    target.AddField(L"other", DM_FIELD_INTEGER);
    target.SetAsString(L"name", target.InsertRow(0), L"old");
    EXPECT_EQ(source->RowsCopy(2, 3, 0, &target), 2);
    // Position 0 appended rows 2 and 3 in the call before; position 1 puts this one in front of
    // the old first row.
    EXPECT_EQ(source->RowsCopy(1, 1, 1, &target), 1);
    EXPECT_EQ(column(target, L"name"), (Texts{L"a", L"old", L"b", L"c"}));
    EXPECT_EQ(column(target, L"id"), (Texts{L"1", L"", L"2", L"3"}));
    EXPECT_EQ(target.GetRowState(3), DM_ROW_NEW);
    // The source has 3 rows, so 2 to 4 runs past the end; the next two calls have a reversed range
    // and a target position that does not exist. Each copies nothing and returns 0.
    EXPECT_EQ(source->RowsCopy(2, 4, 0, &target), 0);
    EXPECT_EQ(source->RowsCopy(2, 1, 0, &target), 0);
    EXPECT_EQ(source->RowsCopy(1, 1, 9, &target), 0);
    EXPECT_EQ(target.GetRowCount(), 4);
}

TEST(DataSetCopies, RowsCopyRefusesValuesThatDoNotFit) {
    auto source = idNameSet({{1, L"12"}, {2, L"twelve"}});
    NDataModelDataSet target;
    target.AddField(L"name", DM_FIELD_INTEGER);
    // Row 1 with "12" would fit the integer field, but row 2 with "twelve" does not, so neither is
    // added: a range is copied whole or not at all. The source's id has no counterpart in the
    // target and does not hinder the copy.
    EXPECT_EQ(source->RowsCopy(1, 2, 0, &target), 0);
    EXPECT_EQ(target.GetRowCount(), 0);
    EXPECT_EQ(source->RowsCopy(1, 1, 0, &target), 1);
}

TEST(DataSetCopies, CloneAddBuffAndMarkNew) {
    auto source = idNameSet({{7, L"梁"}});
    auto target = idNameSet({});
    NDataModelDataSetRecord* record = source->CloneRecord(1, 0);
    ASSERT_NE(record, nullptr);
    // The accepted record passes to the target, so the test does not delete it, and the pointer
    // stays usable to address that row.
    EXPECT_EQ(target->AddBuff(record), 1);
    EXPECT_EQ(target->GetRowState(1), DM_ROW_UNCHANGED);
    // A row added from a record counts as unchanged; this call marks it as new. The record must
    // belong to the set that is asked, as the refusal by the source below shows.
    EXPECT_TRUE(target->SetRowNewInternal(record, 1));
    EXPECT_EQ(target->GetRowState(1), DM_ROW_NEW);
    EXPECT_EQ(ws(target->GetAsString(L"name", 1)), L"梁");
    EXPECT_FALSE(source->SetRowNewInternal(record, 1)) << "not a row of the source";
    EXPECT_EQ(source->CloneRecord(2, 0), nullptr);

    NDataModelDataSet otherLayout;
    otherLayout.AddField(L"only", DM_FIELD_WSTRING);
    // Held in a unique_ptr because this record is going to be refused and has to be freed here.
    std::unique_ptr<NDataModelDataSetRecord> refused(source->CloneRecord(1, 1));
    EXPECT_EQ(otherLayout.AddBuff(refused.get()), 0) << "refused, and still the caller's";
    EXPECT_EQ(otherLayout.GetRowCount(), 0);
}

TEST(DataSetMirror, MirrorPointersEmptyWhenTheDataSetGoes) {
    auto* set = new NDataModelDataSet;
    CKWMirrorPtr<NDataModelDataSet> held(set);
    CKWMirrorPtr<NDataModelDataSet> copy = held;
    CKWMirrorPtr<NDataModelDataSet> released(set);
    // Two mirrors let go before the dataset dies, one by Reset and one at the end of its scope.
    // The delete must then not write to them, while held and its copy still have to be emptied.
    released.Reset();
    { CKWMirrorPtr<NDataModelDataSet> gone(set); }
    EXPECT_EQ(held.Get(), set);
    delete set;
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);

    auto* other = new NDataModelDataSet;
    // A mirror emptied by a deletion can take a new dataset and follows that one's lifetime from
    // then on.
    held = other;
    EXPECT_EQ(static_cast<NDataModelDataSet*>(held), other);
    delete other;
    EXPECT_FALSE(held);
}
