/*
 * The fields are added only by InitFieldStr; the constructor itself adds none.
 */
#include "dataservice/sys_com_params_set_table.h"

CSysComParamsSetTable::CSysComParamsSetTable() = default;

CSysComParamsSetTable::~CSysComParamsSetTable() = default;

void CSysComParamsSetTable::InitFieldStr() { NDataModelAddLayoutFields(*this, Fields); }
