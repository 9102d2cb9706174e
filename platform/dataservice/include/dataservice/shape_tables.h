// The shape tables of the system database: the shape library (SysSteelDiagram)
// and the vector diagrams by rebar standard mode (SysCsfVectorDiagram).
// Drawings come back as new buffers that the caller frees with delete[].
#pragma once

#include "dataservice/export.h"

#include <dataset/sql_dataset.h>
#include <dataset/table_layout.h>
#include <mfc/cstring.h>

#include <vector>

// The fields of each table in index order: constant, name, type.
#define KW_SYS_STEEL_DIAGRAM_FIELDS(FIELD)                               \
    FIELD(id, L"id", DM_FIELD_INTEGER) /* the figure number */           \
    FIELD(libid, L"libid", DM_FIELD_INTEGER)                             \
    /* The shape's row height in the shape grid; 0 or empty for none. */ \
    FIELD(defaultheight, L"defaultheight", DM_FIELD_INTEGER)             \
    FIELD(formula, L"formula", DM_FIELD_WSTRING)
#define KW_SYS_STEEL_DIAGRAM_LIB_FIELDS(FIELD)                                 \
    FIELD(id, L"id", DM_FIELD_INTEGER)                                         \
    FIELD(libName, L"libName", DM_FIELD_WSTRING)                               \
    FIELD(parentid, L"parentid", DM_FIELD_INTEGER) /* 0 for the first level */ \
    FIELD(sortid, L"sortid", DM_FIELD_INTEGER)
#define KW_SYS_STEEL_DIAGRAM_PARAMS_FIELDS(FIELD)                            \
    FIELD(diagramid, L"diagramid", DM_FIELD_INTEGER) /* the figure number */ \
    FIELD(parmName, L"parmname", DM_FIELD_WSTRING)                           \
    FIELD(ParmValue, L"parmvalue", DM_FIELD_WSTRING)                         \
    FIELD(sortid, L"sortid", DM_FIELD_INTEGER)

// The layout of the shape library's rows (the drawing is read on its own).
class KWDATASERVICE_API CSysSteelDiagramTable : public CSQLDataSet {
public:
    KW_TABLE_LAYOUT(KW_SYS_STEEL_DIAGRAM_FIELDS);
    CSysSteelDiagramTable();
    ~CSysSteelDiagramTable() override;
    void InitFieldStr() override;
};

// The levels of the shape library.
class KWDATASERVICE_API CSysSteelDiagram_LibTable : public CSQLDataSet {
public:
    KW_TABLE_LAYOUT(KW_SYS_STEEL_DIAGRAM_LIB_FIELDS);
    CSysSteelDiagram_LibTable();
    ~CSysSteelDiagram_LibTable() override;
    void InitFieldStr() override;
};

// The named parameters of the library's shapes.
class KWDATASERVICE_API CSysSteelDiagram_ParamsTable : public CSQLDataSet {
public:
    KW_TABLE_LAYOUT(KW_SYS_STEEL_DIAGRAM_PARAMS_FIELDS);
    CSysSteelDiagram_ParamsTable();
    ~CSysSteelDiagram_ParamsTable() override;
    void InitFieldStr() override;
};

// The shape library's levels, as new datasets the caller deletes; null when
// the database cannot answer.
class KWDATASERVICE_API CAccessSysData_SteelDiagram_LibTable {
public:
    // The first level, in sortid order.
    CSysSteelDiagram_LibTable* GetLibDataSetFirstLevel();
    // The second level below a first-level library, in sortid order.
    CSysSteelDiagram_LibTable* GetLibDataSetChildLevel(int parentId);
};

class KWDATASERVICE_API CAccessSysData_SteelDiagram_ParamsTable {
public:
    // The shape's parameter rows in their order. The dataset stays the
    // service's (it is read once per shape and kept until the process ends);
    // the caller must not delete it. Null when the database cannot answer.
    NDataModelDataSet* Get_SteelJTParms_DataSet(int figure);
};

class CAccessSysData_SteelDiagramTable {
public:
    // Non-zero when the shape has a drawing, with the buffer and its length.
    // A missing shape, an empty drawing or a database that cannot answer
    // leaves both untouched.
    KWDATASERVICE_API BOOL GetSteeldiagram(int id, BYTE*& buffer, int& length);
    // One drawing of GetSteeldiagrams: a new buffer the caller frees with delete[].
    struct Drawing {
        int id;
        BYTE* buffer;
        int length;
    };
    // The drawings of many shapes read in one pass of the library: one entry
    // per id that has a drawing, in the library's order. Non-zero when the
    // database could answer.
    KWDATASERVICE_API BOOL GetSteeldiagrams(const std::vector<int>& ids, std::vector<Drawing>& drawings);
    // How many drawings GetSteeldiagram and GetSteeldiagrams have been asked for in this process:
    // the caches of drawings are measured by it.
    KWDATASERVICE_API static long GetDrawingReads();
    // Every shape of the library (without its drawing), in figure-number
    // order; a new dataset the caller deletes, null when the database cannot answer.
    KWDATASERVICE_API CSysSteelDiagramTable* GetDataSet();
    // The shapes of one second-level library, in figure-number order; the caller deletes it.
    KWDATASERVICE_API CSysSteelDiagramTable* GetSteeldiagramDataSet(int libId);
    // The shape's length formula; "" for an unknown shape.
    KWDATASERVICE_API CString GetFormula(int figure);
};

class CAccessSysData_CsfvectordiagramTable {
public:
    // Non-zero, with the name, when the diagram of that number has a name in
    // the standard mode; otherwise the name is left as it was.
    KWDATASERVICE_API BOOL GetVectorName(int gangJinMode, int id, CString& name);
    // Non-zero when the diagram exists for the component type and the
    // standard mode: the buffer and its length, or null and 0 for a diagram
    // stored without a drawing. Otherwise both are left as they were.
    KWDATASERVICE_API BOOL GetVectorGraph(int id, int comType, int gangJinMode, BYTE*& buffer, int& length);
};
