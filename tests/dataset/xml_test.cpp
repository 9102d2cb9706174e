// The XML and one-text forms: exact round trips, replace and append, and a
// table of bad inputs that must leave the dataset as it was.
#include <dataset/dataset.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <cwchar>

#include <memory>
#include <string>
#include <vector>

namespace {

using kwtest::ws;

// A failed save is recorded with EXPECT_TRUE, which does not stop the test, so the caller still
// gets whatever text was written.
std::wstring xmlOf(const NDataModelBaseDataSet& set) {
    CString xml;
    EXPECT_TRUE(set.SaveDataSetXMLBuf(xml));
    return ws(xml);
}

// Every type, Chinese, empty and missing values, XML-hostile characters,
// a nested dataset's XML and a text that XML cannot carry as it is.
std::unique_ptr<NDataModelDataSet> richSet() {
    // The inner dataset is saved to XML first and then stored as a plain text value in MainFace.
    // Its markup is therefore escaped a second time when the outer dataset is saved: < becomes
    // &amp;lt; there.
    auto inner = std::make_unique<NDataModelDataSet>();
    inner->AddField(L"parmname", DM_FIELD_WSTRING);
    inner->AddField(L"parmvalue", DM_FIELD_WSTRING);
    // InsertRow(0) adds the row at the end and returns its number. Rows count from 1, while field
    // indices count from 0.
    int r = inner->InsertRow(0);
    inner->SetAsString(L"parmname", r, L"H");
    inner->SetAsString(L"parmvalue", r, L"<500> & \"more\"");
    CString innerXml;
    inner->SaveDataSetXMLBuf(innerXml);

    auto set = std::make_unique<NDataModelDataSet>();
    set->AddField(L"id", DM_FIELD_INTEGER);
    set->AddField(L"名称", DM_FIELD_WSTRING);
    set->AddField(L"note", DM_FIELD_STRING);
    set->AddField(L"weight", DM_FIELD_FLOAT);
    set->AddField(L"graph", DM_FIELD_BINARY);
    set->AddField(L"MainFace", DM_FIELD_WSTRING);
    const BYTE bytes[] = {0, 1, 2, 0xFE, 0xFF};
    r = set->InsertRow(0);
    // This needs the full 64 bits and has more digits than a double can hold, so a detour through
    // either a 32-bit integer or a double would change it.
    set->SetAsString(L"id", r, L"-9223372036854775807");
    set->SetAsString(L"名称", r, L"框架梁 KL1(2)");
    // An empty text is a value of its own: it is written as v2="", whereas a missing value has no
    // attribute at all.
    set->SetAsString(L"note", r, L"");
    set->SetAsString(L"weight", r, L"0.1");
    set->SetAsBinary(L"graph", r, bytes, sizeof bytes);
    set->SetAsString(L"MainFace", r, innerXml);
    r = set->InsertRow(0);  // every value missing
    r = set->InsertRow(0);
    // A parser turns raw tabs and line breaks in an attribute into spaces, so these must be
    // written as references such as &#9; to survive. The two spaces at the end must survive as
    // well.
    set->SetAsString(L"名称", r, L"a&b<c>\"d'\te\nf\r\ng  ");
    // XML 1.0 allows neither these control characters nor half a surrogate pair, even as
    // references. The value is therefore written as base64 of its UTF-16 bytes, in an attribute e2
    // instead of v2.
    set->SetAsString(L"note", r, CString(L"ctl\x01\x1f") + L"\xD800 lone");
    // Zero bytes still make a value: it is saved as v4="", unlike the missing graph of the row
    // before.
    set->SetAsBinary(L"graph", r, bytes, 0);
    set->SetAsString(L"weight", r, L"-1e-300");
    return set;
}

// Gives rows 1 to 3 with ids 1 to 3. Only the middle name differs, so a test can tell that row
// from its neighbours.
std::unique_ptr<NDataModelDataSet> idSet() {
    auto set = std::make_unique<NDataModelDataSet>();
    set->AddField(L"id", DM_FIELD_INTEGER);
    set->AddField(L"name", DM_FIELD_WSTRING);
    for (int i = 1; i <= 3; ++i) {
        int r = set->InsertRow(0);
        set->SetAsInteger(L"id", r, i);
        set->SetAsString(L"name", r, i == 2 ? L"二" : L"x");
    }
    return set;
}

}  // namespace

TEST(DataSetXml, SavedDataSetLoadsBackUnchanged) {
    auto set = richSet();
    std::wstring xml = xmlOf(*set);
    NDataModelDataSet loaded;
    ASSERT_EQ(loaded.LoadDataSetXMLBuf(xml.c_str(), 0), 1);
    // Comparing the saved texts also catches what GetAsString may not tell apart, such as a
    // missing value and an empty one.
    EXPECT_EQ(xmlOf(loaded), xml);
    ASSERT_EQ(loaded.GetFieldCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ws(loaded.GetFieldName(i)), ws(set->GetFieldName(i)));
        EXPECT_EQ(loaded.GetFieldDataType(i), set->GetFieldDataType(i));
    }
    // The inner loop runs over fields from 0 and the outer one over rows from 1; GetAsString takes
    // the field first.
    for (int row = 1; row <= 3; ++row)
        for (int i = 0; i < 6; ++i) EXPECT_EQ(ws(loaded.GetAsString(i, row)), ws(set->GetAsString(i, row)));
    EXPECT_EQ(ws(loaded.GetAsString(L"note", 3)), ws(CString(L"ctl\x01\x1f") + L"\xD800 lone"));

    NDataModelDataSet inner;
    // Once the outer text is loaded, one level of escaping is gone and the value is a complete
    // document again, ready to load by itself.
    ASSERT_EQ(inner.LoadDataSetXMLBuf(loaded.GetAsString(L"MainFace", 1), 0), 1);
    EXPECT_EQ(ws(inner.GetAsString(L"parmvalue", 1)), L"<500> & \"more\"");
    CString other;
    EXPECT_TRUE(loaded.SaveDataSetXMLBuf_NoDelete(other));
    EXPECT_EQ(ws(other), xml);
}

// Stored files and other programs read this text: it must not change by a
// single character.
TEST(DataSetXml, WritesTheKnownText) {
    auto set = richSet();
    int r = set->InsertRow(0);
    // 2^32 would come out as 0 if the value were cut to 32 bits anywhere on the way.
    set->SetAsString(L"id", r, L"4294967296");
    set->SetAsString(L"名称", r, L"\U00020000 \u00e9\u20ac 中");
    // Attributes are written in double quotes, so the apostrophes stay as they are. The text &amp;
    // is content here, not a reference, so its own ampersand is escaped and it becomes &amp;amp;.
    set->SetAsString(L"note", r, L"'apos' ]]> &amp;");
    set->SetAsString(L"weight", r, L"1e21");
    // The number after v or e is the field index, and a missing value is simply left out: the
    // second row is a bare <Row/>, and the last has no v4 or v5. The bytes 0, 1, 2, FE, FF appear
    // as AAEC/v8=, and 1e21 as 1e+21.
    const std::wstring expected =
        L"<DataSet><Fields><Field Name=\"id\" Type=\"3\"/><Field Name=\"名称\" Type=\"15\"/>"
        L"<Field Name=\"note\" Type=\"1\"/><Field Name=\"weight\" Type=\"5\"/><Field Name=\"graph\" Type=\"13\"/>"
        L"<Field Name=\"MainFace\" Type=\"15\"/></Fields><Rows>"
        L"<Row v0=\"-9223372036854775807\" v1=\"框架梁 KL1(2)\" v2=\"\" v3=\"0.1\" v4=\"AAEC/v8=\" "
        L"v5=\"&lt;DataSet&gt;&lt;Fields&gt;&lt;Field Name=&quot;parmname&quot; Type=&quot;15&quot;/&gt;&lt;Field "
        L"Name=&quot;parmvalue&quot; Type=&quot;15&quot;/&gt;&lt;/Fields&gt;&lt;Rows&gt;&lt;Row v0=&quot;H&quot; "
        L"v1=&quot;&amp;lt;500&amp;gt; &amp;amp; &amp;quot;more&amp;quot;&quot;/&gt;&lt;/Rows&gt;&lt;/DataSet&gt;\"/>"
        L"<Row/>"
        L"<Row v1=\"a&amp;b&lt;c&gt;&quot;d'&#9;e&#10;f&#13;&#10;g  \" e2=\"YwB0AGwAAQAfAADYIABsAG8AbgBlAA==\" "
        L"v3=\"-1e-300\" v4=\"\"/>"
        L"<Row v0=\"4294967296\" v1=\"\U00020000 é€ 中\" v2=\"'apos' ]]&gt; &amp;amp;\" v3=\"1e+21\"/>"
        L"</Rows></DataSet>";
    EXPECT_EQ(xmlOf(*set), expected);

    NDataModelDataSet loaded;
    // The literal is also read back, so a change made alike in writer and reader, which a plain
    // round trip would not notice, fails here.
    ASSERT_EQ(loaded.LoadDataSetXMLBuf(expected.c_str(), 0), 1);
    EXPECT_EQ(xmlOf(loaded), expected);
}

TEST(DataSetXml, HiddenRowsAreSaved) {
    auto set = idSet();
    // The filter leaves only the row with id 2 visible. The save must write the two hidden rows as
    // well, or filtering before a save would lose data.
    set->SetFilter(L"id", L"=", L"2");
    set->DoFilter();
    NDataModelDataSet loaded;
    ASSERT_EQ(loaded.LoadDataSetXMLBuf(xmlOf(*set).c_str(), 0), 1);
    EXPECT_EQ(loaded.GetRowCount(), 3);
}

TEST(DataSetXml, ReplaceAndAppendIntoAFieldedDataSet) {
    auto source = idSet();
    std::wstring xml = xmlOf(*source);

    // The layout of the target: name first, id as text, plus a field the text lacks.
    NDataModelDataSet target;
    // Fields are matched by name without regard to case, not by position: v0 of the text is id,
    // which is column 1 here, and v1 goes to NAME in column 0.
    target.AddField(L"NAME", DM_FIELD_WSTRING);
    target.AddField(L"id", DM_FIELD_WSTRING);
    target.AddField(L"extra", DM_FIELD_INTEGER);
    target.SetAsString(L"NAME", target.InsertRow(0), L"old");
    // The second argument 1 appends: the old row stays first, and source rows 1 to 3 become rows 2
    // to 4. That is why the name of source row 2 is looked for in row 3.
    ASSERT_EQ(target.LoadDataSetXMLBuf(xml.c_str(), 1), 1);
    EXPECT_EQ(target.GetRowCount(), 4);
    EXPECT_EQ(ws(target.GetAsString(L"name", 1)), L"old");
    EXPECT_EQ(ws(target.GetAsString(L"name", 3)), L"二");
    EXPECT_EQ(ws(target.GetAsString(L"id", 4)), L"3");
    // The target's own field type wins over the Type="3" in the text, so the integer 3 is stored
    // as the text "3".
    EXPECT_EQ(target.GetFieldDataType(1), DM_FIELD_WSTRING);
    EXPECT_EQ(target.GetRowState(4), DM_ROW_NEW);

    // With 0 the rows are replaced: the four present go and the three of the text remain, so row 1
    // is now x instead of old.
    ASSERT_EQ(target.LoadDataSetXMLBuf(xml.c_str(), 0), 1);
    EXPECT_EQ(target.GetRowCount(), 3);
    EXPECT_EQ(ws(target.GetAsString(L"name", 1)), L"x");

    // A text with a field the dataset lacks adds that field.
    NDataModelDataSet narrow;
    narrow.AddField(L"id", DM_FIELD_INTEGER);
    // The new field goes after the existing ones, so name gets index 1, and its values are loaded
    // too.
    ASSERT_EQ(narrow.LoadDataSetXMLBuf(xml.c_str(), 0), 1);
    EXPECT_EQ(narrow.GetColNum(L"name"), 1);
    EXPECT_EQ(ws(narrow.GetAsString(L"name", 2)), L"二");
}

TEST(DataSetXml, BadInputReturnsZeroAndChangesNothing) {
    std::wstring good = xmlOf(*idSet());
    // 1024 fields times 32769 rows make 33,555,456 cells, 1024 more than 2^25. The rows are empty,
    // so the text itself stays small. The field names are all different, so no other rule refuses
    // it first.
    std::wstring manyFields = L"<DataSet><Fields>";
    for (int i = 0; i < 1024; ++i) manyFields += L"<Field Name=\"f" + std::to_wstring(i) + L"\" Type=\"15\"/>";
    manyFields += L"</Fields><Rows>";
    for (int i = 0; i < 32769; ++i) manyFields += L"<Row/>";
    manyFields += L"</Rows></DataSet>";
    // Wraps rows in a sound document with id as integer 0, name as text 1 and graph as binary 2,
    // so that only the given row can be the reason for refusal.
    const auto fields = [](const wchar_t* rows) {
        return std::wstring(
                   L"<DataSet><Fields><Field Name=\"id\" Type=\"3\"/><Field Name=\"name\" Type=\"15\"/>"
                   L"<Field Name=\"graph\" Type=\"13\"/></Fields><Rows>") +
               rows + L"</Rows></DataSet>";
    };
    // Some cases are sound in part. YQA= is a proper encoding of "a", but e1 and v1 both set field
    // 1. MQA= encodes "1", but field 0 is an integer, and YQ== is one byte where UTF-16 needs two.
    // The last document is sound by itself: it fails because ID matches the integer field id of
    // the dataset, which cannot take "abc".
    const struct {
        const char* what;
        std::wstring text;
    } cases[] = {
        {"empty", L""},
        {"not XML", L"id=1;name=x"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"unclosed root", L"<DataSet><Fields></Fields><Rows>"},
        {"trailing element", good + L"<DataSet/>"},
        {"other root", L"<Data><Fields/></Data>"},
        {"root attribute", L"<DataSet Version=\"2\"><Fields/></DataSet>"},
        {"no Fields", L"<DataSet/>"},
        {"Rows before Fields", L"<DataSet><Rows/><Fields/></DataSet>"},
        {"two Fields", L"<DataSet><Fields/><Fields/></DataSet>"},
        {"foreign element", L"<DataSet><Fields/><Rows><Item/></Rows></DataSet>"},
        {"element in a row", fields(L"<Row v0=\"1\"><v/></Row>")},
        {"text in the document", L"<DataSet>hello<Fields/></DataSet>"},
        {"field without name", L"<DataSet><Fields><Field Type=\"15\"/></Fields></DataSet>"},
        {"unknown type", L"<DataSet><Fields><Field Name=\"a\" Type=\"7\"/></Fields></DataSet>"},
        {"duplicate field",
         L"<DataSet><Fields><Field Name=\"a\" Type=\"15\"/><Field Name=\"A\" Type=\"3\"/>"
         L"</Fields></DataSet>"},
        {"index beyond the fields", fields(L"<Row v3=\"1\"/>")},
        {"huge index", fields(L"<Row v99999999999999999999=\"1\"/>")},
        {"unknown attribute", fields(L"<Row x0=\"1\"/>")},
        {"value given twice", fields(L"<Row v1=\"a\" e1=\"YQA=\"/>")},
        {"duplicate attribute", fields(L"<Row v0=\"1\" v0=\"2\"/>")},
        {"integer that is text", fields(L"<Row v0=\"12a\"/>")},
        {"integer out of range", fields(L"<Row v0=\"99999999999999999999\"/>")},
        {"empty integer", fields(L"<Row v0=\"\"/>")},
        {"bad base64", fields(L"<Row v2=\"@@@@\"/>")},
        {"encoded non-text", fields(L"<Row e0=\"MQA=\"/>")},
        {"encoded odd bytes", fields(L"<Row e1=\"YQ==\"/>")},
        {"entity expansion",
         L"<!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
         L"<DataSet><Fields/></DataSet>"},
        {"undefined entity", fields(L"<Row v1=\"&nosuch;\"/>")},
        {"too many cells", manyFields},
        {"value that does not fit the dataset's field",
         L"<DataSet><Fields><Field Name=\"ID\" Type=\"15\"/>"
         L"</Fields><Rows><Row v0=\"abc\"/></Rows></DataSet>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh dataset per case keeps one failure from spoiling the next. The filter hides one
        // row of three, so the row count of 2 below shows that the filter survived, while the
        // saved text covers the hidden row too.
        auto set = idSet();
        set->SetFilter(L"id", L"<>", L"2");
        set->DoFilter();
        std::wstring before = xmlOf(*set);
        // Both replace and append are tried, as neither may clear rows or add fields before the
        // whole text has proved good.
        EXPECT_EQ(set->LoadDataSetXMLBuf(c.text.c_str(), 0), 0);
        EXPECT_EQ(set->LoadDataSetXMLBuf(c.text.c_str(), 1), 0);
        EXPECT_EQ(xmlOf(*set), before);
        EXPECT_EQ(set->GetRowCount(), 2);
        EXPECT_EQ(set->GetFieldCount(), 2);

        CKW_TranStringDataSet one;
        one.AddField(L"id", DM_FIELD_INTEGER);
        one.SetAsInteger(L"id", one.InsertRow(0), 5);
        // The empty text is left out because LoadDataSetInfo accepts it as a dataset without rows,
        // unlike LoadDataSetXMLBuf.
        if (!c.text.empty()) {
            EXPECT_FALSE(one.LoadDataSetInfo(c.text.c_str()));
            EXPECT_EQ(one.GetRowCount(), 1);
            EXPECT_EQ(one.GetAsInteger(L"id", 1), 5);
        }
    }
}

// Enough rows for the loader to make cells while it parses; a value found
// bad anywhere still leaves the dataset as it was.
TEST(DataSetXml, LargeDocumentLoadsWholeOrNotAtAll) {
    NDataModelDataSet source;
    source.AddField(L"id", DM_FIELD_INTEGER);
    source.AddField(L"name", DM_FIELD_WSTRING);
    source.AddField(L"weight", DM_FIELD_FLOAT);
    source.AddField(L"graph", DM_FIELD_BINARY);
    const BYTE bytes[] = {1, 2, 0xFF};
    const int rows = 10000;
    for (int i = 0; i < rows; ++i) {
        int r = source.InsertRow(0);
        source.SetAsString(L"id", r, std::to_wstring(i).c_str());
        // Rows where i is a multiple of 7 have no name. Of the others, multiples of 3 get a
        // control character and so the encoded form e1, and the rest get text that needs escaping.
        // The rows thus mix the forms v1, e1 and none.
        if (i % 7) source.SetAsString(L"name", r, i % 3 ? L"框架梁 <&\"" : L"ctl\x01");
        // Multiples of 1/8 are exact in binary, so no rounding enters the comparison of the texts.
        source.SetAsString(L"weight", r, std::to_wstring(i * 0.125).c_str());
        if (i % 5 == 0) source.SetAsBinary(L"graph", r, bytes, sizeof bytes);
    }
    const std::wstring xml = xmlOf(source);
    NDataModelDataSet loaded;
    ASSERT_EQ(loaded.LoadDataSetXMLBuf(xml.c_str(), 0), 1);
    EXPECT_EQ(loaded.GetRowCount(), rows);
    // Row numbers are one above i. Row 9998 has i = 9997, which neither 7 nor 3 divides, so it
    // holds the escaped text. The last row has i = 9999, which 3 divides and 7 does not, so it
    // holds the control character.
    EXPECT_EQ(ws(loaded.GetAsString(L"name", 9998)), L"框架梁 <&\"");
    EXPECT_EQ(ws(loaded.GetAsString(L"name", rows)), L"ctl\x01");
    EXPECT_EQ(xmlOf(loaded), xml);

    // Each case replaces a piece of the good text, found by its id. The closing quote is part of
    // the search. Fields run from 0 to 3, so v9 is out of range. The row with id 9999 already has
    // its name as e1, so an added v1 gives field 1 a second value.
    const struct {
        const char* what;
        const wchar_t* value;
        const wchar_t* spoilt;
    } cases[] = {
        {"integer that is text, early", L"v0=\"1000\"", L"v0=\"1000x\""},
        {"float that is text, in the middle", L"v0=\"5000\"", L"v0=\"5000\" v2=\"1,5\""},
        {"index beyond the fields, late", L"v0=\"8000\"", L"v0=\"8000\" v9=\"1\""},
        {"value given twice, in the last row", L"v0=\"9999\"", L"v0=\"9999\" v1=\"a\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring text = xml;
        const size_t at = text.find(c.value);
        // Stops the test if the writer's form has changed and the piece is not found; a replace at
        // npos would throw.
        ASSERT_NE(at, text.npos);
        text.replace(at, wcslen(c.value), c.spoilt);
        auto set = idSet();
        const std::wstring before = xmlOf(*set);
        EXPECT_EQ(set->LoadDataSetXMLBuf(text.c_str(), 0), 0);
        EXPECT_EQ(set->LoadDataSetXMLBuf(text.c_str(), 1), 0);
        EXPECT_EQ(xmlOf(*set), before);
    }
}

// A text of more than a million characters, with a character beyond the BMP
// (two UTF-16 units) at and around the 2^20th, where the parser's pieces of
// the text meet.
TEST(DataSetXml, LongTextWithSurrogatePairsLoads) {
    const std::wstring head = L"<DataSet><Fields><Field Name=\"name\" Type=\"15\"/></Fields><Rows><Row v0=\"";
    // The filler is shortened by the length of the head, so pairAt is the offset of the pair in
    // the whole text. At 2^20 - 2 the pair ends right before the boundary, at 2^20 - 1 the
    // boundary splits it, and at 2^20 it starts right after.
    for (size_t pairAt : {(size_t(1) << 20) - 2, (size_t(1) << 20) - 1, size_t(1) << 20}) {
        SCOPED_TRACE(pairAt);
        const std::wstring value = std::wstring(pairAt - head.size(), L'a') + L"\U00020000" + std::wstring(100, L'b');
        const std::wstring text = head + value + L"\"/></Rows></DataSet>";
        NDataModelDataSet set;
        ASSERT_EQ(set.LoadDataSetXMLBuf(text.c_str(), 0), 1);
        // Compared inside EXPECT_TRUE so that a failure does not print two texts of a million
        // characters.
        EXPECT_TRUE(ws(set.GetAsString(L"name", 1)) == value);
    }
}

TEST(DataSetXml, AcceptsDeclarationCommentsAndWhitespace) {
    // The text is already in wide characters, so the encoding named in the declaration must have
    // no effect: the Chinese value has to arrive intact.
    const wchar_t* text =
        L"<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<!-- parameters -->\n<DataSet>\n  <Fields>\n"
        L"    <Field Name=\"parmname\" Type=\"1\"/>\n  </Fields>\n  <Rows>\n    <Row v0=\"长度\"/>\n"
        L"    <Row/>\n  </Rows>\n</DataSet>\n";
    NDataModelDataSet set;
    ASSERT_EQ(set.LoadDataSetXMLBuf(text, 0), 1);
    EXPECT_EQ(set.GetRowCount(), 2);
    EXPECT_EQ(ws(set.GetAsString(L"parmname", 1)), L"长度");
}

// Forms that another writer may use for the same dataset.
TEST(DataSetXml, ReadsOtherWritersForms) {
    const auto doc = [](const wchar_t* fields, const wchar_t* rows) {
        return std::wstring(L"<DataSet><Fields>") + fields + L"</Fields><Rows>" + rows + L"</Rows></DataSet>";
    };
    const wchar_t* const fields = L"<Field Name=\"id\" Type=\"3\"/><Field Name=\"name\" Type=\"15\"/>";
    // &#x6881; and &#26753; are the same character in hexadecimal and decimal. A raw tab, a line
    // feed and a CR LF pair each become one space, while the tab given as &#9; stays a tab. White
    // space in CDATA is accepted between elements, where other text is refused.
    const struct {
        const char* what;
        std::wstring text;
        const wchar_t* name;
    } cases[] = {
        {"attributes in another order",
         doc(L"<Field Type=\"3\" Name=\"id\"/><Field Type=\"15\" Name=\"name\"/>", L"<Row v1=\"x\" v0=\"7\"/>"), L"x"},
        {"single quotes and spaces", doc(fields, L"<Row  v0 = '7'\n v1='x' />"), L"x"},
        {"start and end tags",
         doc(L"<Field Name=\"id\" Type=\"3\"></Field><Field Name=\"name\" Type=\"15\"></Field>",
             L"<Row v0=\"7\" v1=\"x\"></Row>"),
         L"x"},
        {"references", doc(fields, L"<Row v0=\"&#55;\" v1=\"&#x6881;&#26753;&apos;&quot;&lt;&gt;&amp;&#9;\"/>"),
         L"梁梁'\"<>&\t"},
        {"white space in a value", doc(fields, L"<Row v0=\"7\" v1=\"a\tb\nc\r\nd\"/>"), L"a b c d"},
        {"CDATA and instructions between elements",
         doc(fields, L"<![CDATA[ \n]]><?note rows follow?><Row v0=\"7\" v1=\"x\"/><![CDATA[]]>"), L"x"},
        {"byte order mark", L"\xFEFF" + doc(fields, L"<Row v0=\"7\" v1=\"x\"/>"), L"x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NDataModelDataSet set;
        ASSERT_EQ(set.LoadDataSetXMLBuf(c.text.c_str(), 0), 1);
        ASSERT_EQ(set.GetRowCount(), 1);
        // Whatever the form, the document holds one row with id 7; only the expected name varies.
        EXPECT_EQ(set.GetAsInteger(L"id", 1), 7);
        EXPECT_EQ(ws(set.GetAsString(L"name", 1)), c.name);
    }
}

TEST(TranStringDataSet, OneTextRoundTripReplacesRows) {
    auto source = richSet();
    CKW_TranStringDataSet one;
    ASSERT_EQ(one.LoadDataSetXMLBuf(xmlOf(*source).c_str(), 0), 1);
    CString text;
    ASSERT_TRUE(one.SaveDataSetInfo(text));

    // The copy starts with one field and one row that must go: loading replaces the row with 99
    // and adds the five other fields. As id comes first in both datasets, the saved texts can be
    // compared directly.
    CKW_TranStringDataSet copy;
    copy.AddField(L"id", DM_FIELD_INTEGER);
    copy.SetAsInteger(L"id", copy.InsertRow(0), 99);
    ASSERT_TRUE(copy.LoadDataSetInfo(text));
    EXPECT_EQ(copy.GetRowCount(), 3);
    EXPECT_EQ(xmlOf(copy), xmlOf(*source));

    EXPECT_TRUE(copy.LoadDataSetInfo(L"")) << "an empty text is a dataset without rows";
    // Only the rows go; the six fields of the earlier load stay.
    EXPECT_EQ(copy.GetRowCount(), 0);
    EXPECT_EQ(copy.GetFieldCount(), 6);
}
