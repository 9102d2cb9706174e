#include "project_dialogs/bill_items_rules.h"

#include <projectdb/qdde_customize_table.h>

#include <algorithm>

namespace project_dialogs {

using Field = CProject_QddeCustomizeTable::CFieldInfo;

bool IsBillItem(const NDataModelDataSet& rows, int row) {
    return rows.GetAsString(Field::qdde_code, row) == rows.GetAsString(Field::qdde_parent, row);
}

std::vector<int> ArrangeBillItems(NDataModelDataSet& rows) {
    rows.ResetSortField();
    rows.AddSortField(Field::qdde_parent, 1);
    rows.AddSortField(Field::qdde_id, 1);
    rows.Sort();
    std::vector<int> levels;
    int bill = 0, norm = 0;
    for (int row = 1; row <= rows.GetRowCount(); ++row) {
        CString index;
        if (IsBillItem(rows, row)) {
            ++bill;
            norm = 0;
            index.Format(L"%d", bill);
        } else {
            ++norm;
            index.Format(L"%d.%d", bill, norm);
        }
        rows.SetAsString(Field::qdde_index, row, index);
        levels.push_back(rows.GetAsString(Field::qdde_level, row) == L"1" ? 1 : 2);
    }
    return levels;
}

CString NextBillCode(const NDataModelDataSet& rows, const CString& nodeCode) {
    int highest = 0;
    for (int row = 1; row <= rows.GetRowCount(); ++row) {
        const CString parent = rows.GetAsString(Field::qdde_parent, row);
        // The serial is what follows the node code; a parent of another
        // form counts by its last three characters.
        CString serial = parent.Left(nodeCode.GetLength()) == nodeCode && parent.GetLength() > nodeCode.GetLength()
                             ? parent.Mid(nodeCode.GetLength())
                             : parent.Right(3);
        highest = std::max(highest, _wtoi(serial));
    }
    CString code;
    code.Format(L"%s%03d", nodeCode.GetString(), highest + 1);
    return code;
}

int DeleteBillRow(NDataModelDataSet& rows, int row) {
    if (row <= 0 || row > rows.GetRowCount()) return 0;
    const bool bill = IsBillItem(rows, row);
    rows.DeleteRow(row);
    while (bill && row <= rows.GetRowCount() && !IsBillItem(rows, row)) rows.DeleteRow(row);
    int focus = row > rows.GetRowCount() ? row - 1 : row;
    if (focus <= 0) focus = rows.GetRowCount() > 0 ? 1 : 0;
    return focus;
}

int CopyBillItem(const NDataModelDataSet& rows, int row, NDataModelDataSet& target) {
    if (row <= 0 || row > rows.GetRowCount() || !IsBillItem(rows, row)) return 0;
    int last = row;
    while (last + 1 <= rows.GetRowCount() && !IsBillItem(rows, last + 1)) ++last;
    return rows.RowsCopy(row, last, 0, &target);
}

}  // namespace project_dialogs
