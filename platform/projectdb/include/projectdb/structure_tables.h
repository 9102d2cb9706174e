// The project's structure: floors, components (quantity and rebar
// components), the expansion of component types, and the same tables of
// another project file, with its component folders.
//
// Each accessor is built on the stack for one question. Datasets it returns
// are new and owned by the caller; a missing database or table gives none
// (the reason goes to the debug output). The open project is database 2,
// another project file database 5 (CProjectVar::OpenExternProject).
#pragma once

#include "projectdb/export.h"

#include <dataset/sql_dataset.h>
#include <dataset/table_layout.h>
#include <mfc/array.h>
#include <mfc/cstring.h>

#include <memory>

// The fields of each table in index order: constant, name, type.
#define KW_PROJECT_FLOOR_FIELDS(FIELD)                            \
    FIELD(id, L"id", DM_FIELD_INTEGER)                            \
    FIELD(lcmc, L"lcmc", DM_FIELD_WSTRING) /* the floor's name */ \
    FIELD(sortid, L"sortid", DM_FIELD_INTEGER)
#define KW_PROJECT_COMPONENTS_FIELDS(FIELD)      \
    FIELD(id, L"id", DM_FIELD_INTEGER)           \
    FIELD(floorid, L"floorid", DM_FIELD_INTEGER) \
    FIELD(comtype, L"comtype", DM_FIELD_INTEGER) \
    FIELD(comname, L"comname", DM_FIELD_WSTRING) \
    FIELD(showid, L"showid", DM_FIELD_INTEGER) /* the order shown within a floor and type */
#define KW_PROJECT_COM_FOLDER_FIELDS(FIELD)              \
    FIELD(comfolderid, L"comfolderid", DM_FIELD_INTEGER) \
    FIELD(parentid, L"parentid", DM_FIELD_INTEGER)       \
    FIELD(foldername, L"foldername", DM_FIELD_WSTRING)   \
    FIELD(allowownercom, L"allowownercom", DM_FIELD_INTEGER)

// Table Floor: one row per floor, in the order of its sortid.
class CProject_FloorTable {
public:
    KW_TABLE_LAYOUT(KW_PROJECT_FLOOR_FIELDS);
};

// Tables Components and Components_GJ: one row per component.
class CProject_ComponentsTable {
public:
    KW_TABLE_LAYOUT(KW_PROJECT_COMPONENTS_FIELDS);
};

// Table ComFolder of another project file: its component folders.
class CProject_ComFolderTable {
public:
    KW_TABLE_LAYOUT(KW_PROJECT_COM_FOLDER_FIELDS);
};

// The open project's floors.
class CAccessProject_FloorTable {
public:
    // Every floor in its order; null when no project is open.
    KWPROJECTDB_API NDataModelDataSet* GetSortDataSet();
};

// The open project's quantity components.
class CAccessProject_ComponentsTable {
public:
    // The components of one floor and type, in the table's order; null
    // when no project is open.
    KWPROJECTDB_API NDataModelDataSet* GetDataSet_FloorComType(int floorId, int comType);
};

// The open project's rebar components.
class CAccessProject_Components_GJTable {
public:
    KWPROJECTDB_API NDataModelDataSet* GetDataSet_FloorComType(int floorId, int comType);
};

class CComponentsContainer {
public:
    // The types whose quantity components count for a type (table
    // ComTypeMap of the open project), appended to the array; a type the
    // table does not list stands for itself alone.
    KWPROJECTDB_API static void TransComType2Arr(int comType, CUIntArray& types);
};

// Another project file's floors.
class CExternFloorTable {
public:
    // Every floor in its order; null when no other project file is open.
    KWPROJECTDB_API NDataModelDataSet* GetDataSet();
};

// Another project file's quantity components.
class CExternComponentsTable {
public:
    // The database name ":memory:" (or an empty one) names the connection
    // that holds the other project file; any other name is a project file,
    // opened read-only while the object lives.
    KWPROJECTDB_API explicit CExternComponentsTable(const CString& dataBaseName);
    KWPROJECTDB_API ~CExternComponentsTable();
    CExternComponentsTable(const CExternComponentsTable&) = delete;
    CExternComponentsTable& operator=(const CExternComponentsTable&) = delete;

    KWPROJECTDB_API NDataModelDataSet* GetDataSet_FloorComType(int floorId, int comType);

private:
    std::shared_ptr<CSQLiteDatabase> m_db;
};

// Another project file's rebar components.
class CExternComponentsGJTable {
public:
    KWPROJECTDB_API NDataModelDataSet* GetDataSet_FloorComType(int floorId, int comType);
};

// Another project file's component folders.
class CExternComFolderTable {
public:
    // The folders in the table's order, each folder id once (its first
    // row); null when no other project file is open.
    KWPROJECTDB_API NDataModelDataSet* GetNotRepeatComFolder();
};

// Runs the reads of one database (a CKwDataBase id) in one read transaction
// while it lives, so that a run of many small reads takes the file's lock
// once instead of once per read. Nothing may write through that connection
// meanwhile; a transaction already open on it is left as it is.
class CProjectReadBatch {
public:
    KWPROJECTDB_API explicit CProjectReadBatch(int dataBaseId);
    KWPROJECTDB_API ~CProjectReadBatch();
    CProjectReadBatch(const CProjectReadBatch&) = delete;
    CProjectReadBatch& operator=(const CProjectReadBatch&) = delete;

private:
    std::shared_ptr<CSQLiteDatabase> m_db;  // set while the transaction is this object's
};
