// Rows of a component-parameter dataset as the parameter-grid tests build them.
#pragma once

#include <dataset/dataset.h>

namespace kwtest {

// Appends a shown row of component type 101, sub-type "0", with its ParmID,
// name, value and input mode; gives the new row's number. A test sets the
// row's other fields itself.
int AddParameterRow(NDataModelDataSet& set, int parmId, const wchar_t* name, const wchar_t* value, const wchar_t* mode);

}  // namespace kwtest
