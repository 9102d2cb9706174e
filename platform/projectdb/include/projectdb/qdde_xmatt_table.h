// The layout of a bill item's features: one row per feature (the features
// layout of the bill library, CQDDE_FeatureRows).
#pragma once

#include <dataservice/qdde_library_tables.h>

class CProject_QDDE_XMAttTable : public CQDDE_FeatureRows {};
