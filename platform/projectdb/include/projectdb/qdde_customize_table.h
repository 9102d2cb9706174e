// The project's own bill items and the norm items under them (table
// QddeCustomize), per node of the bill library.
#pragma once

#include <projectdb/export.h>

#include <dataset/sql_dataset.h>
#include <mfc/cstring.h>

class CProject_QddeCustomizeTable {
public:
    struct CFieldInfo {
        static constexpr const wchar_t* qdde_id = L"qdde_id";
        static constexpr const wchar_t* qdde_code = L"qdde_code";      // bill code, or the norm number
        static constexpr const wchar_t* qdde_parent = L"qdde_parent";  // the code of the row's bill item
        static constexpr const wchar_t* qdde_level = L"qdde_level";    // "1" bill item, "2" norm item
        static constexpr const wchar_t* qdde_node = L"qdde_node";      // the node of the bill library
        static constexpr const wchar_t* qdde_name = L"qdde_name";
        static constexpr const wchar_t* qdde_unit = L"qdde_unit";
        static constexpr const wchar_t* qdde_attr = L"qdde_attr";
        static constexpr const wchar_t* qdde_att_content = L"qdde_att_content";  // the features as dataset XML
        static constexpr const wchar_t* qdde_add = L"qdde_add";
        static constexpr const wchar_t* qdde_index = L"qdde_index";  // the number shown
    };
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
