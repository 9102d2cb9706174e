// The open project's rebar tables: unit weights (SpecificGravity), floor joint
// types (FloorDJXS) and the settings of the rebar result grid (the joint-type
// list is CKwComParamsOpr::GetDjxs). With no project open every question fails.
#pragma once

#include "projectdb/export.h"

#include <dataset/sql_dataset.h>
#include <dataset/table_layout.h>
#include <mfc/cstring.h>

// The fields of the unit-weight table in index order: constant, name, type.
#define KW_PROJECT_SPECIFIC_GRAVITY_FIELDS(FIELD)                                                \
    FIELD(id, L"id", DM_FIELD_INTEGER)     /* the row key */                                     \
    FIELD(gjlx, L"gjlx", DM_FIELD_INTEGER) /* the rebar type: 1 ordinary, 5 and 6 cold-rolled */ \
    /* The diameter in tenths of a millimetre (6.5 mm is 65). */                                 \
    FIELD(diameter, L"diameter", DM_FIELD_INTEGER)                                               \
    FIELD(sg, L"sg", DM_FIELD_WSTRING) /* the weight per metre in kg, as text */                 \
    FIELD(xh, L"xh", DM_FIELD_WSTRING) /* the row number shown */

class CProject_SpecificGravityTable {
public:
    KW_TABLE_LAYOUT(KW_PROJECT_SPECIFIC_GRAVITY_FIELDS);
    static constexpr const wchar_t* TableName = L"SpecificGravity";
};

class CAccessProject_SpecificGravityTable {
public:
    // The unit-weight table of the open project as one dataset shared by every
    // caller (read once per opened project); null when no project is open or
    // the table cannot be read. The dataset stays with the table class: its
    // callers never delete it.
    KWPROJECTDB_API CSQLDataSet* GetDataSet();
    // Reads the shared dataset again from the database: unsaved edits, rows
    // added or deleted and any filter or sort are dropped. 0 when it cannot.
    KWPROJECTDB_API BOOL ReloadDataSet();

    // Diameters as texts in millimetres ("6.5", "8"), read as the numbers they
    // hold: non-zero when a row of the stored table, of any rebar type, has
    // exactly that diameter ("6.50" is 6.5, "6.52" is none).
    KWPROJECTDB_API BOOL JugeDiameter(const CString& diameter);
    // The next larger (After) or smaller (Befor) diameter of the stored table,
    // written "%.f" for whole millimetres and "%.1f" otherwise; beyond the
    // table's ends the argument itself.
    KWPROJECTDB_API CString GetAfterDiameter(const CString& diameter);
    KWPROJECTDB_API CString GetBeforDiameter(const CString& diameter);
    // A stored diameter (tenths of a millimetre) as such a text: 65 is "6.5", 120 is "12".
    KWPROJECTDB_API static CString DiameterText(int tenths);
};

// The fields of the floor joint-type table in index order: constant, name,
// type; after the diameter range, the joint-type codes per component kind.
#define KW_PROJECT_FLOOR_DJXS_FIELDS(FIELD)                                          \
    FIELD(id, L"id", DM_FIELD_INTEGER)                                               \
    FIELD(zjfw, L"zjfw", DM_FIELD_WSTRING) /* the diameter range "low-high" in mm */ \
    FIELD(jc, L"jc", DM_FIELD_WSTRING)                                               \
    FIELD(qsx, L"qsx", DM_FIELD_WSTRING)                                             \
    FIELD(qsp, L"qsp", DM_FIELD_WSTRING)                                             \
    FIELD(zhu, L"zhu", DM_FIELD_WSTRING)                                             \
    FIELD(kjl, L"kjl", DM_FIELD_WSTRING)                                             \
    FIELD(cl, L"cl", DM_FIELD_WSTRING)                                               \
    FIELD(ban, L"ban", DM_FIELD_WSTRING)                                             \
    FIELD(qt, L"qt", DM_FIELD_WSTRING)                                               \
    FIELD(sp_value, L"sp_value", DM_FIELD_WSTRING)                                   \
    FIELD(sz_value, L"sz_value", DM_FIELD_WSTRING)

class CProject_FloorDJXSTable {
public:
    KW_TABLE_LAYOUT(KW_PROJECT_FLOOR_DJXS_FIELDS);
    static constexpr const wchar_t* TableName = L"FloorDJXS";
};

class CProjectInfoOpr {
public:
    // The column names the rebar result grid hides, joined by ';' (the
    // project parameter "InvisibleColumns"); empty when none is stored.
    KWPROJECTDB_API CString GetInvisibleColumns();
    // Stores them; 0 when the project cannot take them.
    KWPROJECTDB_API BOOL SetInvisibleColumns(const CString& columns);
};
