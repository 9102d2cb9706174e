// The system table of component parameters: one row per parameter of a
// component type, in the field order of the index constants. Every
// component-parameter dataset that the grids bind has this layout.
#pragma once

#include <dataservice/export.h>

#include <dataset/dataset.h>

class KWDATASERVICE_API CSysComParamsSetTable : public NDataModelDataSet {
public:
    struct CFieldInfo {
        // Integer: the order of the parameters.
        static constexpr const wchar_t* ParmID = L"ParmID";
        // Integer: the component-type code.
        static constexpr const wchar_t* comtype = L"comtype";
        static constexpr const wchar_t* SubComType = L"SubComType";
        static constexpr const wchar_t* parmname = L"parmname";
        static constexpr const wchar_t* parmvalue = L"parmvalue";
        // A decimal number held as text.
        static constexpr const wchar_t* InputMode = L"InputMode";
        // The value list of list modes: display text, backslash, value, each entry closed by ';'.
        static constexpr const wchar_t* listdata = L"listdata";
        // The rule name of the value check.
        static constexpr const wchar_t* checkreg = L"checkreg";
        // Integer: 1 a code text, 2 a formula that may hold special constants.
        static constexpr const wchar_t* DataType = L"datatype";
        static constexpr const wchar_t* InvalidMsg = L"InvalidMsg";
        // "0" for a shown row.
        static constexpr const wchar_t* Hide = L"Hide";
        static constexpr const wchar_t* processType = L"processType";
    };

    static constexpr int ParmID_Index = 0;
    static constexpr int comtype_Index = 1;
    static constexpr int SubComType_Index = 2;
    static constexpr int parmname_Index = 3;
    static constexpr int parmvalue_Index = 4;
    static constexpr int InputMode_Index = 5;
    static constexpr int listdata_Index = 6;
    static constexpr int checkreg_Index = 7;
    static constexpr int DataType_Index = 8;
    static constexpr int InvalidMsg_Index = 9;
    static constexpr int Hide_Index = 10;
    static constexpr int processType_Index = 11;

    CSysComParamsSetTable();
    ~CSysComParamsSetTable() override;

    // Gives the dataset the table's twelve fields, in index order, once.
    void InitFieldStr() override;
};
