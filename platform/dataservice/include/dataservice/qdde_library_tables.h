// The bill library (database 4) and the norm library (database 3): their
// nodes, variables, standard item features and norm items. Each accessor is
// built on the stack for one question; datasets and cursors it returns are
// new and owned by the caller. A library that is not connected answers as
// "not found" and writes the reason as a debug line.
#pragma once

#include <dataservice/export.h>

#include <dataset/sql_dataset.h>
#include <mfc/cstring.h>

// The bill library's index of nodes and their calculation-rule variables.
class CAccessQDData_RuleIndex_mTable {
public:
    // The bill number, name and unit of the node; non-zero when the node is
    // known, otherwise the texts are left as they were.
    KWDATASERVICE_API BOOL GetQdInfo(const CString& nodeCode, CString& number, CString& name, CString& unit);
    // The node's variables as rows of "name" and "value", in their order;
    // null when the node has none.
    KWDATASERVICE_API NDataModelDataSet* GetVariableDataSet(const CString& nodeCode);
};

// The standard item features of the bill library's items, in the features
// layout: ID, parmdisplayname, parmvalue, listdata, QDNumber, output1.
class CAccessQDData_QDAttTable {
public:
    // The features of the bill number in their order; null when it has none.
    KWDATASERVICE_API NDataModelDataSet* GetDataSet_QDNumber(const CString& number);
    // A dataset of the features layout without rows.
    KWDATASERVICE_API NDataModelDataSet* GetEmptyDataSet();
};

// The norm library's items.
class CDERationTable {
public:
    struct CFieldInfo {
        static constexpr const wchar_t* denumber = L"denumber";
        static constexpr const wchar_t* subname = L"subname";
        static constexpr const wchar_t* unit = L"unit";
    };
};

class CAccessDEData_RationTable {
public:
    // A cursor over the norm items of the number (call TableNextRow for the
    // first); null when the library cannot be read.
    KWDATASERVICE_API CKWSQLTableCtrl* GetTableCtrl_DeNumber(const CString& number);
};
