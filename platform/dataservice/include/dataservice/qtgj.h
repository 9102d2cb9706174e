// The other-rebar rows (QTGJ) and the parameter sets of their shapes.
#pragma once

#include <dataservice/export.h>

#include <dataset/dataset.h>

// The field names of a QTGJ row. The first six fields come in this order:
// the shape grid reads the drawing field by its position.
struct CKW_QTGJ {
    static constexpr const wchar_t* index = L"index";
    static constexpr const wchar_t* steel_name = L"steelname";
    static constexpr const wchar_t* th = L"th";
    static constexpr const wchar_t* gj = L"gj";
    static constexpr const wchar_t* jt = L"jt";
    static constexpr const wchar_t* xl = L"xl";
    // The shape's parameters: a parameter dataset as one text ("" for none yet).
    static constexpr const wchar_t* JTParms = L"jtparms";
    // The shape's length formula.
    static constexpr const wchar_t* JTFormula = L"jtformula";

    // A new, empty QTGJ dataset with the fields in order; the caller deletes it.
    KWDATASERVICE_API static NDataModelDataSet* GetDataSet();
};

// The parameter set of one shape: rows of "parmname" and "parmvalue".
struct CJTParmDataSet {
    // A new, empty parameter dataset; the caller deletes it.
    KWDATASERVICE_API static CKW_TranStringDataSet* GetDataSet();
};
