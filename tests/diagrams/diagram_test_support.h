// Parametric views loaded with the test drawings and the shape sources.
#pragma once

#include "support/strings.h"
#include "support/view_host.h"

#include <diagrams/vector_view_parm_parms.h>
#include <logicdata/vector_parms_table.h>

#include <gtest/gtest.h>

namespace kwtest {

using namespace kwtest;

using Field = CProject_VectorParmsTable::CFieldInfo;

// Turns a shape's text source into the binary form that a view loads, by way of a document. It
// uses EXPECT because a function that returns a value cannot use ASSERT, so after a failure the
// test is marked failed but still receives whatever bytes there are.
inline CByteArray shapeBytes(const CString& path) {
    CGraphicDocument document;
    CString error;
    EXPECT_TRUE(kwvectorview::LoadShapeText(path, document, error)) << error.GetString();
    CByteArray bytes;
    EXPECT_TRUE(document.SaveToBuffer(bytes));
    return bytes;
}

// A test drawing of tests/support/shapes ("view_parameters", "exchange", ...).
inline CByteArray testShape(const wchar_t* name) {
    return shapeBytes(CString(KW_TEST_SHAPES_DIR) + L"/" + name + L".shape");
}
// A shape of the sample libraries ("4201", "Z1", ...).
inline CByteArray libraryShape(const wchar_t* name) {
    return shapeBytes(CString(KW_SHAPES_DIR) + L"/" + name + L".shape");
}

// A failed load ends only this helper; the calling test continues with the view.
inline void load(CVectorView& view, const CByteArray& bytes) {
    ASSERT_TRUE(view.LoadFile(bytes.GetData(), size_t(bytes.GetSize())));
}

// The rows of a diagram-parameter dataset, one "vectorid name=value mode [msg]" text each.
inline std::vector<CString> rows(NDataModelDataSet& dataSet) {
    // Data set rows count from 1 and the vector from 0, so row 6 is element 5.
    std::vector<CString> out;
    for (int r = 1; r <= dataSet.GetRowCount(); ++r) {
        CString row;
        row.Format(
            L"%s %s=%s %s %s %s", dataSet.GetAsString(Field::vectorid, r).GetString(),
            dataSet.GetAsString(Field::parmname, r).GetString(), dataSet.GetAsString(Field::parmvalue, r).GetString(),
            dataSet.GetAsString(Field::datatype, r).GetString(), dataSet.GetAsString(Field::parmmode, r).GetString(),
            dataSet.GetAsString(Field::msgInfo, r).GetString());
        // Without a message info the format leaves a space at the end, which is trimmed so that
        // expected texts need none.
        out.push_back(row.Trim());
    }
    return out;
}

// Leaves the data type and the mode unset: the import tests supply just a name and a value.
inline void addRow(NDataModelDataSet& dataSet, const wchar_t* vectorId, const wchar_t* name, const wchar_t* value,
                   const wchar_t* msgInfo = L"") {
    const int row = dataSet.InsertRow(0);
    dataSet.SetAsString(Field::vectorid, row, vectorId);
    dataSet.SetAsString(Field::parmname, row, name);
    dataSet.SetAsString(Field::parmvalue, row, value);
    dataSet.SetAsString(Field::msgInfo, row, msgInfo);
}

}  // namespace kwtest
