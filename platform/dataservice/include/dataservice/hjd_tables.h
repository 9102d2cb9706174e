// Post-pour strips: the default schemes of each section kind (SysHjdScheme)
// and the strip's rebar rows (SysHjdface_Info) in the system database.
//
// A scheme dataset holds one row per scheme (the fields of
// CHjdDataSetOpr::constdata); a scheme's rebar rows are a main-face dataset
// (CSysHjdface_InfoTable) kept as XML in the scheme's MainFace field.
#pragma once

#include "dataservice/export.h"

#include <dataset/table_layout.h>

// The fields of a main-face row in index order: constant, name, type.
#define KW_SYS_HJDFACE_INFO_FIELDS(FIELD)                                                   \
    FIELD(bh, L"bh", DM_FIELD_WSTRING)     /* the row's number */                           \
    FIELD(GJMC, L"gjmc", DM_FIELD_WSTRING) /* the row's name */                             \
    /* The rebar notation; for other-rebar rows the figure numbers. */                      \
    FIELD(GJValue, L"gjvalue", DM_FIELD_WSTRING)                                            \
    /* The quantity expression; for other-rebar rows their dataset as XML. */               \
    FIELD(SLValue, L"slvalue", DM_FIELD_WSTRING)                                            \
    FIELD(LenValue, L"lenvalue", DM_FIELD_WSTRING)     /* the length expression */          \
    FIELD(CheckValue, L"checkvalue", DM_FIELD_WSTRING) /* the rule of the notation */       \
    FIELD(SLConst, L"slconst", DM_FIELD_WSTRING)       /* constants of the quantity, ';' */ \
    FIELD(LenConst, L"lenconst", DM_FIELD_WSTRING)     /* constants of the length, ';' */   \
    FIELD(SLHitInfo, L"slhitinfo", DM_FIELD_WSTRING)   /* hint, '|' a line break */         \
    FIELD(LenHitInfo, L"lenhitinfo", DM_FIELD_WSTRING) /* hint, '|' a line break */         \
    FIELD(isqtgj, L"isqtgj", DM_FIELD_INTEGER)         /* 1 for a row of other rebar */

// The fields of a scheme row in index order: constant, name, type.
#define KW_HJD_SCHEME_FIELDS(FIELD)                                                       \
    FIELD(FAName, L"FAName", DM_FIELD_WSTRING)         /* the scheme's name */            \
    FIELD(FAContent, L"FAContent", DM_FIELD_WSTRING)   /* width range "|" height range */ \
    FIELD(MainFace, L"MainFace", DM_FIELD_WSTRING)     /* the rebar rows as XML */        \
    FIELD(VectorParm, L"VectorParm", DM_FIELD_WSTRING) /* the drawing's values as XML */  \
    FIELD(VectorID, L"VectorID", DM_FIELD_WSTRING)     /* the drawing's diagram id, decimal */

class KWDATASERVICE_API CSysHjdface_InfoTable : public NDataModelDataSet {
public:
    KW_TABLE_LAYOUT(KW_SYS_HJDFACE_INFO_FIELDS);
    CSysHjdface_InfoTable();
    ~CSysHjdface_InfoTable() override;
    // Gives the dataset the eleven fields, in index order, once.
    void InitFieldStr() override;
};

class KWDATASERVICE_API CHjdDataSetOpr {
public:
    // The section kinds; 3-9, 12-18 and 19-25 are the seven types of the
    // three section families.
    enum CType {
        Kind0 = 0,
        Kind1,
        Kind2,
        Kind3,
        Kind4,
        Kind5,
        Kind6,
        Kind7,
        Kind8,
        Kind9,
        Kind10,
        Kind11,
        Kind12,
        Kind13,
        Kind14,
        Kind15,
        Kind16,
        Kind17,
        Kind18,
        Kind19,
        Kind20,
        Kind21,
        Kind22,
        Kind23,
        Kind24,
        Kind25
    };

    // The fields of a scheme row; their names are the struct's own constants.
    struct constdata {
        KW_TABLE_LAYOUT_OWN_NAMES(KW_HJD_SCHEME_FIELDS);
    };

    // The default schemes of the kind, their rebar rows in MainFace; a new
    // dataset the caller deletes (no rows when the database cannot answer).
    static NDataModelDataSet* GetDataSet(CType kind);
    // A new, empty dataset with every scheme field; the caller deletes it.
    static NDataModelDataSet* GetTotalDataSet();
    // A new, empty main-face dataset; the caller deletes it.
    static NDataModelDataSet* GetMainFaceDataSet();
    // Completes the rows for the section kind: the other-rebar rows are
    // appended when the dataset has none (every kind has the same ones).
    // 1 when rows were appended, else 0.
    static int AddQtgjInfo(NDataModelDataSet* dataSet, CType kind);
};
