// The project's diagram-parameter table: one row per named parameter of a
// rebar-shape drawing. Its datasets live in memory and in scheme texts.
#pragma once

#include <logicdata/export.h>

#include <dataset/dataset.h>

class KWLOGICDATA_API CProject_VectorParmsTable : public NDataModelDataSet {
public:
    struct CFieldInfo {
        // The diagram id of the drawing the row belongs to.
        static constexpr const wchar_t* vectorid = L"vectorid";
        static constexpr const wchar_t* parmname = L"parmname";
        static constexpr const wchar_t* parmvalue = L"parmvalue";
        // The parameter's type as a decimal number.
        static constexpr const wchar_t* datatype = L"datatype";
        // "TextParm", "Line", "Circle", "Arc" or "PLine".
        static constexpr const wchar_t* parmmode = L"parmmode";
        static constexpr const wchar_t* msgInfo = L"msgInfo";
    };

    CProject_VectorParmsTable();
    ~CProject_VectorParmsTable() override;

    // Gives the dataset the table's six text fields, once.
    void InitFieldStr() override;
};
