// The open project's other-rebar favourites (table Qtgj): sets of
// other-rebar rows that a user saved under a name for one component type.
// With no project open every question fails and nothing is written.
#pragma once

#include "projectdb/export.h"

#include <dataset/sql_dataset.h>
#include <dataset/table_layout.h>
#include <mfc/cstring.h>

// The fields of the table in index order: constant, name, type.
#define KW_PROJECT_QTGJ_FIELDS(FIELD)                                                                       \
    FIELD(id, L"id", DM_FIELD_INTEGER)           /* the favourite's key, given by the one who inserts it */ \
    FIELD(comtype, L"comtype", DM_FIELD_INTEGER) /* the component-type code; -1 for any other type */       \
    FIELD(showname, L"showname", DM_FIELD_WSTRING)                                                          \
    FIELD(qtgj, L"qtgj", DM_FIELD_WSTRING) /* the rows as the row set's XML */

class CProject_QtgjTable {
public:
    static constexpr const wchar_t* kTableName = L"Qtgj";
    KW_TABLE_LAYOUT(KW_PROJECT_QTGJ_FIELDS);
};

// Built on the stack for one question about the open project.
class CAccessProject_QtgjTable {
public:
    // All favourites ordered by id, bound to the table (SaveDataSet writes
    // the edits back); null when no project is open or the table cannot be
    // read. The caller deletes it.
    KWPROJECTDB_API CSQLDataSet* GetDataSet();
    // The highest id of the table; 0 when it has none or cannot be read.
    KWPROJECTDB_API int GetMaxId();
    // Appends a favourite to the dataset (written by SaveDataSet); 0 for a
    // null dataset or an id the dataset already holds.
    KWPROJECTDB_API BOOL Insert(NDataModelDataSet* dataSet, int id, int comType, const CString& name,
                                const CString& xml);
    // Writes the dataset's changes in one transaction; 0 (the table as it
    // was) when they cannot be written.
    KWPROJECTDB_API BOOL SaveDataSet(CSQLDataSet* dataSet);
};
