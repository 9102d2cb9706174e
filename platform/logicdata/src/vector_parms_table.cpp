#include <logicdata/vector_parms_table.h>

CProject_VectorParmsTable::CProject_VectorParmsTable() = default;

CProject_VectorParmsTable::~CProject_VectorParmsTable() = default;

void CProject_VectorParmsTable::InitFieldStr() {
    if (GetFieldCount() > 0) return;
    for (const wchar_t* name : {CFieldInfo::vectorid, CFieldInfo::parmname, CFieldInfo::parmvalue,
                                CFieldInfo::datatype, CFieldInfo::parmmode, CFieldInfo::msgInfo})
        AddField(name, DM_FIELD_WSTRING);
}
