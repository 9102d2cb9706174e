// The bill library (database 4) and the norm library (database 3): their
// nodes, variables, standard item features and norm items. Each accessor is
// built on the stack for one question; datasets and cursors it returns are
// new and owned by the caller. A library that is not connected answers as
// "not found" and writes the reason as a debug line.
#pragma once

#include "dataservice/export.h"

#include <dataset/sql_dataset.h>
#include <dataset/table_layout.h>
#include <mfc/cstring.h>

// The fields of a variables row set in index order: constant, name, type.
// The nodes' calculation-rule variables and the host's middle variables
// (CMangeMidstVariable), which the item-feature dialog offers, have this layout.
#define KW_QDDE_VARIABLE_FIELDS(FIELD)     \
    FIELD(name, L"name", DM_FIELD_WSTRING) \
    FIELD(value, L"value", DM_FIELD_WSTRING)

// The names, indexes and fields of a variables row set.
struct CQDDE_VariableRows {
    KW_TABLE_LAYOUT(KW_QDDE_VARIABLE_FIELDS);
};

// The bill library's index of nodes and their calculation-rule variables.
class CAccessQDData_RuleIndex_mTable {
public:
    // The bill number, name and unit of the node; non-zero when the node is
    // known, otherwise the texts are left as they were.
    KWDATASERVICE_API BOOL GetQdInfo(const CString& nodeCode, CString& number, CString& name, CString& unit);
    // The node's variables as a variables row set, in their order; null when
    // the node has none.
    KWDATASERVICE_API NDataModelDataSet* GetVariableDataSet(const CString& nodeCode);
};

// The features layout: one row per feature of a bill item, in index order:
// constant, name, type. The bill library's standard features and the
// project's (CProject_QDDE_XMAttTable) have this layout; the item-feature
// dialog relies on the positions of the three texts.
#define KW_QDDE_FEATURE_FIELDS(FIELD)                                                  \
    FIELD(ID, L"ID", DM_FIELD_INTEGER) /* -1 for a feature not stored yet */           \
    FIELD(parmdisplayname, L"parmdisplayname", DM_FIELD_WSTRING)                       \
    FIELD(parmvalue, L"parmvalue", DM_FIELD_WSTRING)                                   \
    FIELD(listdata, L"listdata", DM_FIELD_WSTRING) /* the feature's merge condition */ \
    FIELD(QDNumber, L"QDNumber", DM_FIELD_WSTRING)                                     \
    FIELD(Output1, L"output1", DM_FIELD_INTEGER) /* whether the feature is output: 1 or 0 */

// The names, indexes and fields of the features layout.
struct CQDDE_FeatureRows {
    KW_TABLE_LAYOUT(KW_QDDE_FEATURE_FIELDS);
};

// The standard item features of the bill library's items, in the features layout.
class CAccessQDData_QDAttTable {
public:
    // The features of the bill number in their order; null when it has none.
    KWDATASERVICE_API NDataModelDataSet* GetDataSet_QDNumber(const CString& number);
    // A dataset of the features layout without rows.
    KWDATASERVICE_API NDataModelDataSet* GetEmptyDataSet();
};

// The norm library's items, in index order: constant, name, type.
#define KW_DE_RATION_FIELDS(FIELD)                 \
    FIELD(denumber, L"denumber", DM_FIELD_WSTRING) \
    FIELD(subname, L"subname", DM_FIELD_WSTRING)   \
    FIELD(unit, L"unit", DM_FIELD_WSTRING)

class CDERationTable {
public:
    KW_TABLE_LAYOUT(KW_DE_RATION_FIELDS);
};

class CAccessDEData_RationTable {
public:
    // A cursor over the norm items of the number (call TableNextRow for the
    // first); null when the library cannot be read.
    KWDATASERVICE_API CKWSQLTableCtrl* GetTableCtrl_DeNumber(const CString& number);
};
