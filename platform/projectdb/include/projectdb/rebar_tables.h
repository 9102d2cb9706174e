// The open project's rebar tables: unit weights (SpecificGravity), floor joint
// types (FloorDJXS) and the settings of the rebar result grid (the joint-type
// list is CKwComParamsOpr::GetDjxs). With no project open every question fails.
#pragma once

#include <projectdb/export.h>

#include <dataset/sql_dataset.h>
#include <mfc/cstring.h>

// The unit-weight table's fields; gjlx, sg and xh are named by their users.
class CProject_SpecificGravityTable {
public:
    struct CFieldInfo {
        // Integer: the row key.
        static constexpr const wchar_t* id = L"id";
        // Integer: the diameter in tenths of a millimetre (6.5 mm is 65).
        static constexpr const wchar_t* diameter = L"diameter";
    };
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

// The floor joint-type table's fields.
class CProject_FloorDJXSTable {
public:
    struct CFieldInfo {
        static constexpr const wchar_t* id = L"id";
        // The diameter range "low-high" in mm.
        static constexpr const wchar_t* zjfw = L"zjfw";
        // Joint-type codes per component kind.
        static constexpr const wchar_t* jc = L"jc";
        static constexpr const wchar_t* qsx = L"qsx";
        static constexpr const wchar_t* qsp = L"qsp";
        static constexpr const wchar_t* zhu = L"zhu";
        static constexpr const wchar_t* kjl = L"kjl";
        static constexpr const wchar_t* cl = L"cl";
        static constexpr const wchar_t* ban = L"ban";
        static constexpr const wchar_t* qt = L"qt";
        static constexpr const wchar_t* sp_value = L"sp_value";
        static constexpr const wchar_t* sz_value = L"sz_value";
    };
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
