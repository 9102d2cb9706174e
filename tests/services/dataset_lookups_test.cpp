/*
 * Checks two helpers that work on a dataset handed to them: one looks up a parameter's value and
 * message by name, the other traces the content. Both tests build their data with the same fill
 * function and also pass a null dataset. The lookup is judged by its return value and by what it
 * leaves in its output strings, the trace by comparing the dataset's XML before and after.
 */
#include "support/strings.h"

#include <frame/globel_function.h>

#include <dataset/dataset.h>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

namespace {

// A component-parameter dataset of (name, value, message) rows.
void fill(NDataModelDataSet& parameters, std::initializer_list<std::array<const wchar_t*, 3>> rows) {
    parameters.AddField(L"ParmID", DM_FIELD_INTEGER);
    parameters.AddField(L"parmname", DM_FIELD_WSTRING);
    parameters.AddField(L"parmvalue", DM_FIELD_WSTRING);
    parameters.AddField(L"InvalidMsg", DM_FIELD_WSTRING);
    int id = 0;
    for (const auto& row : rows) {
        // The new row's index comes from the insert, and the four writes below must use it.
        const int r = parameters.InsertRow(0);
        parameters.SetAsInteger(L"ParmID", r, ++id);
        parameters.SetAsString(L"parmname", r, row[0]);
        parameters.SetAsString(L"parmvalue", r, row[1]);
        parameters.SetAsString(L"InvalidMsg", r, row[2]);
    }
}

TEST(DatasetLookupsTest, ParameterValueByExactName) {
    NDataModelDataSet parameters;
    fill(parameters, {{L"H", L"500", L"高度输入有误!"},
                      {L"B", L"300", L""},
                      {L"H", L"600", L"第二行"},
                      {L"截面", L"中文值", L"截面有误!"}});
    struct Case {
        const wchar_t* name;
        int found;
        const wchar_t* value;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"H", 1, L"500", L"高度输入有误!"},  // the first of two rows
        {L"B", 1, L"300", L""},
        {L"截面", 1, L"中文值", L"截面有误!"},
        {L"h", 0, L"old", L"old"},  // case differs
        {L"H ", 0, L"old", L"old"},
        {L"", 0, L"old", L"old"},
    };
    for (const Case& c : cases) {
        // Seeded so that a failed lookup can be seen to leave both outputs alone. The name has to
        // match exactly: "h" and "H " with a trailing blank both miss "H".
        CString value = L"old", message = L"old";
        EXPECT_EQ(Globel_Function::GetComParmsDataSet_ParmValue(&parameters, c.name, value, message), c.found)
            << c.name;
        EXPECT_EQ(value, c.value) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
    CString value = L"old", message = L"old";
    EXPECT_EQ(Globel_Function::GetComParmsDataSet_ParmValue(nullptr, L"H", value, message), 0);
    EXPECT_EQ(value, L"old");
}

TEST(DatasetLookupsTest, TracingChangesNothing) {
    NDataModelDataSet parameters;
    fill(parameters, {{L"H", L"500", L""}, {L"长", CString(L'长', 2000), L""}});
    // Added after the rows exist, and filled for row 1 alone, so the trace also meets a float
    // field and a row without a value in it. The 2000-character text above covers a very long
    // value.
    parameters.AddField(L"ratio", DM_FIELD_FLOAT);
    parameters.SetAsString(L"ratio", 1, L"2.5");
    CString before;
    ASSERT_TRUE(parameters.SaveDataSetXMLBuf(before));
    Globel_Function::TraceDataSet(&parameters);
    Globel_Function::TraceDataSet(nullptr);
    CString after;
    ASSERT_TRUE(parameters.SaveDataSetXMLBuf(after));
    EXPECT_EQ(after, before);
}

}  // namespace
