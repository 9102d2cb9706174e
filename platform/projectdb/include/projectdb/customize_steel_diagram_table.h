// The open project's customised rebar shapes (table CustomizeSteelDiagram).
//
// A customised shape has a text id holding "Z" (such as "Z3") and a numeric
// log id of 10000000 and above; the shape grid and the caches key shapes by
// either. Drawings come back as new buffers that the caller frees with
// delete[]; datasets handed out are the caller's to delete. With no project
// open every question fails and nothing is written.
#pragma once

#include "projectdb/export.h"

#include <dataset/sql_dataset.h>
#include <dataset/table_layout.h>
#include <mfc/array.h>
#include <mfc/cstring.h>
#include <mfc/file.h>

#include <memory>

// The fields of the table in index order: constant, name, type.
#define KW_PROJECT_CUSTOMIZE_STEEL_DIAGRAM_FIELDS(FIELD)                                  \
    FIELD(log_id, L"log_id", DM_FIELD_INTEGER)                                            \
    FIELD(id, L"id", DM_FIELD_WSTRING) /* "Z" and a number */                             \
    /* The shape's row height in the shape grid; 0 or empty for none. */                  \
    FIELD(height, L"height", DM_FIELD_INTEGER)                                            \
    FIELD(formula, L"formula", DM_FIELD_WSTRING)                                          \
    /* The formula's parameters: a dataset of "parmName"/"ParmValue" rows as one text. */ \
    FIELD(formulaparams, L"formulaparams", DM_FIELD_WSTRING)                              \
    FIELD(steeldata, L"steeldata", DM_FIELD_BINARY) /* the drawing */

// The layout of the table, also the one table of the exchange file of
// customised shapes.
class KWPROJECTDB_API CProject_CustomizeSteelDiagramTable : public CSQLDataSet {
public:
    static constexpr const wchar_t* kTableName = L"CustomizeSteelDiagram";
    KW_TABLE_LAYOUT(KW_PROJECT_CUSTOMIZE_STEEL_DIAGRAM_FIELDS);

    CProject_CustomizeSteelDiagramTable();
    ~CProject_CustomizeSteelDiagramTable() override;

    // The table's six fields, once.
    void InitFieldStr() override;
    // Creates the table in the database when it has none; 0 with the reason in GetLastError.
    BOOL DoCreateSQLTable(const std::shared_ptr<CSQLiteDatabase>& db);
};

class KWPROJECTDB_API CAccessProject_CustomizeSteelDiagramTable {
public:
    // The first log id of customised shapes.
    static constexpr int kFirstLogId = 10000000;
    // Non-zero for a customised shape's numeric log id.
    static BOOL IsCustomizeId(int id) { return id >= kFirstLogId; }

    // All rows, ordered by log id, bound to the project's table; null when no
    // project is open or the table cannot be read. The caller deletes it.
    CSQLDataSet* GetDataSet();
    // Non-zero when the shape exists and has a drawing: a new buffer (the
    // caller's, freed with delete[]) and its length. Otherwise both stay as they were.
    BOOL GetSteelData(const CString& id, BYTE*& buffer, int& length);
    // The shape's length formula; "" when there is none.
    CString GetFormula(const CString& id);
    // The formula's parameters as a new dataset of "parmName"/"ParmValue"
    // rows, the caller's to delete; non-zero when the shape has a readable set.
    BOOL GetFormulaParams(const CString& id, CKW_TranStringDataSet*& params);
    // Non-zero when a row was deleted; an empty id deletes nothing.
    BOOL DeleteSteelById(const CString& id);
    // The rows of one shape (none or one), bound to the table; null when no
    // project is open or the table cannot be read. The caller deletes it.
    CSQLDataSet* GetDataSet(const CString& id);

    // A new shape without drawing: the next free "Z" id (one above the
    // highest number of the stored ids) and the next log id; "" when it
    // cannot be stored.
    CString InsertRow();
    // Writers of one field of a stored shape; 0 (the shape as it was) when
    // the shape does not exist or the table cannot be written.
    BOOL SetSteelData(const CString& id, const BYTE* buffer, int length);
    BOOL SetFormula(const CString& id, const CString& formula);
    // The parameters as one text (null or an empty set stores none).
    BOOL SetFormulaParams(const CString& id, NDataModelDataSet* params);
    BOOL SetSteelHeight(const CString& id, int height);
    // Stores one new shape per drawing (with the formula and parameters of
    // the same position, the shortest of the three arrays deciding how many)
    // in one transaction, and appends their new ids to ids. The number
    // stored; 0 with nothing stored when they cannot be written. A null
    // drawing stores a shape without one.
    int InsertRows(const CArray<CMemFile*, CMemFile*>& drawings, const CStringArray& formulas,
                   const CArray<NDataModelDataSet*, NDataModelDataSet*>& params, CStringArray& ids);

    // Replaces every row of the project's table by the rows given (with
    // their ids and log ids) in one transaction; on failure the table stays
    // as it was. The number of rows written, or -1 with the reason in error.
    int ReplaceAll(const CProject_CustomizeSteelDiagramTable& rows, CString& error);

    // How many drawings GetSteelData has read from the database in this
    // process: the caches of drawings are measured by it.
    static long GetDrawingReads();
};
