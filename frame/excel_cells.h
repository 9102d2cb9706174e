// Cell names and cell texts of the dataset export.
#pragma once

#include <mfc/cstring.h>

class NDataModelDataSet;

namespace frame {

// The column letters of a field index from 0: A to Z, then AA, AB, ... AZ, BA, ...
CString ExcelColumnName(int index);

// The text a dataset cell is written as: text fields as they are, integer
// fields as integers, floating-point fields with every digit they hold
// (3.75 stays 3.75), other fields as their integer value.
CString ExcelCellText(const NDataModelDataSet& dataset, int field, int row);

}  // namespace frame
