// Cell names and cell texts of the dataset export.
#pragma once

#include <mfc/cstring.h>

class NDataModelDataSet;

namespace frame {

// The column letters of a field index from 0: A to Z, then AA, AB, ... AZ, BA, ...
CString ExcelColumnName(int index);

// The text a dataset cell is written as: text fields as they are, integer
// and floating-point fields with every digit they hold (5000000000 stays
// 5000000000, 3.75 stays 3.75; an empty cell is 0), other fields as their
// integer value.
CString ExcelCellText(const NDataModelDataSet& dataset, int field, int row);

}  // namespace frame
