#include "dataservice/sys_com_params_set_table.h"

CSysComParamsSetTable::CSysComParamsSetTable() = default;

CSysComParamsSetTable::~CSysComParamsSetTable() = default;

void CSysComParamsSetTable::InitFieldStr() {
    if (GetFieldCount() > 0) return;
    struct Field {
        const wchar_t* name;
        int type;
    };
    const Field fields[] = {
        {CFieldInfo::ParmID, DM_FIELD_INTEGER},      {CFieldInfo::comtype, DM_FIELD_INTEGER},
        {CFieldInfo::SubComType, DM_FIELD_WSTRING},  {CFieldInfo::parmname, DM_FIELD_WSTRING},
        {CFieldInfo::parmvalue, DM_FIELD_WSTRING},   {CFieldInfo::InputMode, DM_FIELD_WSTRING},
        {CFieldInfo::listdata, DM_FIELD_WSTRING},    {CFieldInfo::checkreg, DM_FIELD_WSTRING},
        {CFieldInfo::DataType, DM_FIELD_INTEGER},    {CFieldInfo::InvalidMsg, DM_FIELD_WSTRING},
        {CFieldInfo::Hide, DM_FIELD_WSTRING},        {CFieldInfo::processType, DM_FIELD_WSTRING},
    };
    for (const Field& field : fields) AddField(field.name, field.type);
}
