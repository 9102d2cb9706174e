// The layout of a bill item's features: one row per feature (the features
// layout of the bill library, KW_QDDE_FEATURE_FIELDS).
#pragma once

#include <dataservice/qdde_library_tables.h>

class CProject_QDDE_XMAttTable {
public:
    KW_TABLE_LAYOUT(KW_QDDE_FEATURE_FIELDS);
};
