// The system table of component parameters: one row per parameter of a
// component type, in the field order of the index constants. Every
// component-parameter dataset that the grids bind has this layout.
#pragma once

#include "dataservice/export.h"

#include <dataset/table_layout.h>

// The fields in index order: constant, name, type.
#define KW_SYS_COM_PARAMS_SET_FIELDS(FIELD)                                                       \
    FIELD(ParmID, L"ParmID", DM_FIELD_INTEGER)   /* the order of the parameters */                \
    FIELD(comtype, L"comtype", DM_FIELD_INTEGER) /* the component-type code */                    \
    FIELD(SubComType, L"SubComType", DM_FIELD_WSTRING)                                            \
    FIELD(parmname, L"parmname", DM_FIELD_WSTRING)                                                \
    FIELD(parmvalue, L"parmvalue", DM_FIELD_WSTRING)                                              \
    FIELD(InputMode, L"InputMode", DM_FIELD_WSTRING) /* a decimal number held as text */          \
    /* The value list of list modes: display text, backslash, value, each entry closed by ';'. */ \
    FIELD(listdata, L"listdata", DM_FIELD_WSTRING)                                                \
    FIELD(checkreg, L"checkreg", DM_FIELD_WSTRING) /* the rule name of the value check */         \
    /* 1 a code text, 2 a formula that may hold special constants. */                             \
    FIELD(DataType, L"datatype", DM_FIELD_INTEGER)                                                \
    FIELD(InvalidMsg, L"InvalidMsg", DM_FIELD_WSTRING)                                            \
    FIELD(Hide, L"Hide", DM_FIELD_WSTRING) /* "0" for a shown row */                              \
    FIELD(processType, L"processType", DM_FIELD_WSTRING)

class KWDATASERVICE_API CSysComParamsSetTable : public NDataModelDataSet {
public:
    KW_TABLE_LAYOUT(KW_SYS_COM_PARAMS_SET_FIELDS);

    CSysComParamsSetTable();
    ~CSysComParamsSetTable() override;

    // Gives the dataset the table's twelve fields, in index order, once.
    void InitFieldStr() override;
};
