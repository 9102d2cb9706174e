#include "logicdata/vector_parms_table.h"

CProject_VectorParmsTable::CProject_VectorParmsTable() = default;

CProject_VectorParmsTable::~CProject_VectorParmsTable() = default;

void CProject_VectorParmsTable::InitFieldStr() { NDataModelAddLayoutFields(*this, Fields); }
