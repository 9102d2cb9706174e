// Look-ups in the datasets that hosts hand the library.
#include "frame/globel_function.h"

#include <dataservice/sys_com_params_set_table.h>
#include <dataset/dataset.h>

namespace {

// Fields of the component-parameter dataset.
using Parm = CSysComParamsSetTable::CFieldInfo;

constexpr int kTraceLineLimit = 511;

}  // namespace

namespace Globel_Function {

int GetComParmsDataSet_ParmValue(NDataModelDataSet* parameters, const CString& name, CString& value,
                                 CString& invalidMessage) {
    if (!parameters) return 0;
    for (int row = 1; row <= parameters->GetRowCount(); ++row) {
        if (parameters->GetAsString(Parm::parmname, row) != name) continue;
        value = parameters->GetAsString(Parm::parmvalue, row);
        invalidMessage = parameters->GetAsString(Parm::InvalidMsg, row);
        return 1;
    }
    return 0;
}

void TraceDataSet(NDataModelDataSet* dataset) {
    if (!dataset) return;
    for (int row = 1; row <= dataset->GetRowCount(); ++row) {
        CString line;
        for (int field = 0; field < dataset->GetFieldCount(); ++field) {
            const int type = dataset->GetFieldDataType(field);
            CString value;
            if (type == DM_FIELD_STRING || type == DM_FIELD_WSTRING)
                value = dataset->GetAsString(field, row);
            else
                value.Format(L"%d", dataset->GetAsInteger(field, row));
            line += dataset->GetFieldName(field) + L"=" + value + L",";
        }
        OutputDebugStringW(line.Left(kTraceLineLimit) + L"\n");
    }
}

}  // namespace Globel_Function
