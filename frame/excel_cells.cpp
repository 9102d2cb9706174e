#include "frame/excel_cells.h"

#include <dataset/dataset.h>

#include <cstdio>

namespace frame {

CString ExcelColumnName(int index) {
    CString name;
    for (int n = index + 1; n > 0; n = (n - 1) / 26) name.Insert(0, wchar_t(L'A' + (n - 1) % 26));
    return name;
}

CString ExcelCellText(const NDataModelDataSet& dataset, int field, int row) {
    int type = dataset.GetFieldDataType(field);
    if (type == DM_FIELD_WSTRING || type == DM_FIELD_STRING) return dataset.GetAsString(field, row);
    // Integers with all their digits (the text form of a 64-bit value is
    // exact); an empty cell is 0.
    if (type == DM_FIELD_INTEGER) {
        CString text = dataset.GetAsString(field, row);
        return text.IsEmpty() ? CString(L"0") : text;
    }
    CString text;
    if (type == DM_FIELD_FLOAT) {
        // The shortest form that reads back as the same number.
        double value = dataset.GetAsFloat(field, row);
        for (int digits = 1; digits <= 17; ++digits) {
            text.Format(L"%.*g", digits, value);
            if (wcstod(text.GetString(), nullptr) == value) break;
        }
        return text;
    }
    text.Format(L"%d", dataset.GetAsInteger(field, row));
    return text;
}

}  // namespace frame
