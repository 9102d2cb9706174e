// The project's diagram-parameter table: one row per named parameter of a
// rebar-shape drawing. Its datasets live in memory and in scheme texts.
#pragma once

#include "logicdata/export.h"

#include <dataset/table_layout.h>

// The fields in index order: constant, name, type.
#define KW_PROJECT_VECTOR_PARMS_FIELDS(FIELD)                                                     \
    FIELD(vectorid, L"vectorid", DM_FIELD_WSTRING) /* the diagram id of the row's drawing */      \
    FIELD(parmname, L"parmname", DM_FIELD_WSTRING)                                                \
    FIELD(parmvalue, L"parmvalue", DM_FIELD_WSTRING)                                              \
    FIELD(datatype, L"datatype", DM_FIELD_WSTRING) /* the parameter's type as a decimal number */ \
    /* "TextParm", "Line", "Circle", "Arc" or "PLine". */                                         \
    FIELD(parmmode, L"parmmode", DM_FIELD_WSTRING)                                                \
    FIELD(msgInfo, L"msgInfo", DM_FIELD_WSTRING)

class KWLOGICDATA_API CProject_VectorParmsTable : public NDataModelDataSet {
public:
    KW_TABLE_LAYOUT(KW_PROJECT_VECTOR_PARMS_FIELDS);

    CProject_VectorParmsTable();
    ~CProject_VectorParmsTable() override;

    // Gives the dataset the table's six text fields, once.
    void InitFieldStr() override;
};
