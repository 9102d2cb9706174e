// The beam input dataset of the rebar data service: one row per span.
#pragma once

#include <dataset/table_layout.h>

// The end-support fields of a span row, in index order: constant, name,
// type. A span row holds further fields (a1 to a4, kh, kc) that the grids
// name by their captions; the indexes count within this list.
#define KW_LIANG_INPUT_FIELDS(FIELD)                                          \
    FIELD(sbzzzgj, L"sbzzzgj", DM_FIELD_WSTRING) /* the left support bars */  \
    FIELD(sbyzzgj, L"sbyzzgj", DM_FIELD_WSTRING) /* the right support bars */ \
    FIELD(zkj, L"zkj", DM_FIELD_WSTRING)         /* the left end span */      \
    FIELD(zkjjmcd, L"zkjjmcd", DM_FIELD_WSTRING) /* its anchorage length */   \
    FIELD(ykj, L"ykj", DM_FIELD_WSTRING)         /* the right end span */     \
    FIELD(ykjjmcd, L"ykjjmcd", DM_FIELD_WSTRING) /* its anchorage length */

class CKWLiangInputDataSet : public NDataModelDataSet {
public:
    KW_TABLE_LAYOUT(KW_LIANG_INPUT_FIELDS);
};
