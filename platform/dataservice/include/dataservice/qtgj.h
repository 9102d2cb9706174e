// The other-rebar rows (QTGJ) and the parameter sets of their shapes.
#pragma once

#include "dataservice/export.h"

#include <dataset/table_layout.h>

// The fields of a QTGJ row in index order: constant, name, type. The first
// six keep this order: the shape grid reads the drawing field by its position.
#define KW_QTGJ_FIELDS(FIELD)                                                        \
    FIELD(index, L"index", DM_FIELD_WSTRING)                                         \
    FIELD(steel_name, L"steelname", DM_FIELD_WSTRING)                                \
    FIELD(th, L"th", DM_FIELD_WSTRING)                                               \
    FIELD(gj, L"gj", DM_FIELD_WSTRING)                                               \
    FIELD(jt, L"jt", DM_FIELD_WSTRING)                                               \
    FIELD(xl, L"xl", DM_FIELD_WSTRING)                                               \
    /* The shape's parameters: a parameter dataset as one text ("" for none yet). */ \
    FIELD(JTParms, L"jtparms", DM_FIELD_WSTRING)                                     \
    FIELD(JTFormula, L"jtformula", DM_FIELD_WSTRING) /* the shape's length formula */

// The field names of a QTGJ row are the struct's own constants (CKW_QTGJ::gj).
struct CKW_QTGJ {
    KW_TABLE_LAYOUT_OWN_NAMES(KW_QTGJ_FIELDS);

    // A new, empty QTGJ dataset with the fields in order; the caller deletes it.
    KWDATASERVICE_API static NDataModelDataSet* GetDataSet();
};

// The fields of a shape's parameter row in index order: constant, name, type.
#define KW_JT_PARM_FIELDS(FIELD)                   \
    FIELD(parmname, L"parmname", DM_FIELD_WSTRING) \
    FIELD(parmvalue, L"parmvalue", DM_FIELD_WSTRING)

// The parameter set of one shape: one row per parameter.
struct CJTParmDataSet {
    KW_TABLE_LAYOUT(KW_JT_PARM_FIELDS);

    // A new, empty parameter dataset; the caller deletes it.
    KWDATASERVICE_API static CKW_TranStringDataSet* GetDataSet();
};
