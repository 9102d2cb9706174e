// The project's own bill items and the norm items under them (table
// QddeCustomize), per node of the bill library.
#pragma once

#include "projectdb/export.h"

#include <dataset/sql_dataset.h>
#include <dataset/table_layout.h>
#include <mfc/cstring.h>

// The fields of the table in index order: constant, name, type.
#define KW_PROJECT_QDDE_CUSTOMIZE_FIELDS(FIELD)                                                      \
    FIELD(qdde_id, L"qdde_id", DM_FIELD_INTEGER)                                                     \
    FIELD(qdde_code, L"qdde_code", DM_FIELD_WSTRING)     /* bill code, or the norm number */         \
    FIELD(qdde_parent, L"qdde_parent", DM_FIELD_WSTRING) /* the code of the row's bill item */       \
    FIELD(qdde_level, L"qdde_level", DM_FIELD_WSTRING)   /* "1" bill item, "2" norm item */          \
    FIELD(qdde_node, L"qdde_node", DM_FIELD_WSTRING)     /* the node of the bill library */          \
    FIELD(qdde_name, L"qdde_name", DM_FIELD_WSTRING)                                                 \
    FIELD(qdde_unit, L"qdde_unit", DM_FIELD_WSTRING)                                                 \
    FIELD(qdde_attr, L"qdde_attr", DM_FIELD_WSTRING)                                                 \
    FIELD(qdde_att_content, L"qdde_att_content", DM_FIELD_WSTRING) /* the features as dataset XML */ \
    FIELD(qdde_add, L"qdde_add", DM_FIELD_WSTRING)                                                   \
    FIELD(qdde_index, L"qdde_index", DM_FIELD_WSTRING) /* the number shown */

class CProject_QddeCustomizeTable {
public:
    KW_TABLE_LAYOUT(KW_PROJECT_QDDE_CUSTOMIZE_FIELDS);
};

// Built on the stack for one question about the open project.
class CAccessProject_QddeCustomizeTable {
public:
    // The node's rows, bound to the table (DoSqlUpdate writes them back);
    // null when no project is open.
    KWPROJECTDB_API CSQLDataSet* GetDataSet(const CString& nodeCode);
    // The highest qdde_id of the table; 0 when it has none or cannot be read.
    KWPROJECTDB_API int GetMaxID();
    // A dataset of the table's layout without rows.
    KWPROJECTDB_API NDataModelDataSet* GetEmptyDataSet();
};
