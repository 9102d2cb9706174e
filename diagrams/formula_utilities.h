// Helpers of the UIFunction family for hosts: formulas for the script
// evaluator, whole-word replacement, a drawing's parameters as a dataset,
// name/value rows of a dataset and the free-space test of a drive.
#pragma once

#include "frame/export.h"

#include <mfc/cstring.h>

class NDataModelDataSet;

namespace UIFunction {

// 1 when the drive of the path ("C:" of C:\data) has more than 500 MiB free, else 0.
KWCOMMONUI_API int CheckDiskSpaceIsFull(const CString& path);

// The parameters of a drawing file as a new diagram-parameter dataset (owned
// by the caller); null for no bytes or bytes that are no drawing.
KWCOMMONUI_API NDataModelDataSet* GetVectorParms(const BYTE* data, int length);

// The formula with the script evaluator's names: PI and sin, cos, tan, ctan,
// sqrt prefixed with "Math." (where they are not already).
KWCOMMONUI_API CString NormalizeFormula(const CString& formula);

// Replaces every whole-word occurrence of the word, once each: a hit next to
// an ASCII letter, '_' or '.' is no whole word.
KWCOMMONUI_API void ReplaceJSGS(CString& text, const CString& word, const CString& replacement);

// The value field of the first row whose name field equals the name: 1 and
// the value, else 0 with the value untouched.
KWCOMMONUI_API int GetDataSetParmName_ParmValue(NDataModelDataSet* dataSet, CString nameField, CString valueField,
                                                CString name, CString& value);
// Sets the value field of the first row whose name field equals the name;
// the dataset's answer, or 0 when no row matches.
KWCOMMONUI_API int SetDataSetParmName_ParmValue(NDataModelDataSet* dataSet, CString nameField, CString valueField,
                                                CString name, CString value);

}  // namespace UIFunction
