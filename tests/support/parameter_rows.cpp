#include "support/parameter_rows.h"

#include <dataservice/sys_com_params_set_table.h>

namespace kwtest {

int AddParameterRow(NDataModelDataSet& set, int parmId, const wchar_t* name, const wchar_t* value,
                    const wchar_t* mode) {
    using Fields = CSysComParamsSetTable::CFieldInfo;
    const int row = set.InsertRow(0);
    set.SetAsInteger(Fields::ParmID, row, parmId);
    set.SetAsInteger(Fields::comtype, row, 101);
    set.SetAsString(Fields::SubComType, row, L"0");
    set.SetAsString(Fields::parmname, row, name);
    set.SetAsString(Fields::parmvalue, row, value);
    set.SetAsString(Fields::InputMode, row, mode);
    set.SetAsString(Fields::Hide, row, L"0");
    return row;
}

}  // namespace kwtest
