/*
 * Holds the rules for the flat list of bill items and norm items, without any user interface. A
 * group is a bill item followed directly by its norm items, up to the next bill item.
 * ArrangeBillItems establishes that order, and DeleteBillRow and CopyBillItem depend on it, so
 * rows must be arranged again after an insertion.
 */
#include "project_dialogs/bill_items_rules.h"

#include <projectdb/qdde_customize_table.h>

namespace project_dialogs {

using Field = CProject_QddeCustomizeTable::CFieldInfo;

// A norm item carries its bill item's code as parent and its own number as code, so the two
// differ.
bool IsBillItem(const NDataModelDataSet& rows, int row) {
    return rows.GetAsString(Field::qdde_code, row) == rows.GetAsString(Field::qdde_parent, row);
}

std::vector<int> ArrangeBillItems(NDataModelDataSet& rows) {
    rows.ResetSortField();
    rows.AddSortField(Field::qdde_parent, 1);
    // Within one parent the lower id comes first; a bill item added before its norm items
    // therefore heads its group.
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
            // A bill item with two norm items, then another bill item, are numbered 1, 1.1, 1.2,
            // 2.
            index.Format(L"%d.%d", bill, norm);
        }
        rows.SetAsString(Field::qdde_index, row, index);
        levels.push_back(rows.GetAsString(Field::qdde_level, row) == L"1" ? 1 : 2);
    }
    return levels;
}

namespace {

// The number a serial starts with, as its digits without leading zeros
// ("" for none or zero); serials of any length are read whole.
CString serialNumber(const CString& serial) {
    CString digits = serial.SpanIncluding(L"0123456789");
    digits.TrimLeft(L'0');
    return digits;
}

bool numberLess(const CString& a, const CString& b) {
    // Without leading zeros the shorter number is the smaller: "9" is below "10", which a plain
    // text comparison would reverse.
    return a.GetLength() != b.GetLength() ? a.GetLength() < b.GetLength() : a.Compare(b) < 0;
}

// The number one above, in decimal digits.
CString nextNumber(CString digits) {
    int i = digits.GetLength() - 1;
    // Trailing nines turn to zero and carry: "129" becomes "130", "999" becomes "1000", and ""
    // becomes "1".
    for (; i >= 0 && digits[i] == L'9'; --i) digits.SetAt(i, L'0');
    if (i < 0)
        digits.Insert(0, L'1');
    else
        digits.SetAt(i, wchar_t(digits[i] + 1));
    return digits;
}

}  // namespace

CString NextBillCode(const NDataModelDataSet& rows, const CString& nodeCode) {
    CString highest;
    for (int row = 1; row <= rows.GetRowCount(); ++row) {
        const CString parent = rows.GetAsString(Field::qdde_parent, row);
        // The serial is what follows the node code; a parent of another
        // form counts by its last three characters.
        CString serial = parent.Left(nodeCode.GetLength()) == nodeCode && parent.GetLength() > nodeCode.GetLength()
                             ? parent.Mid(nodeCode.GetLength())
                             : parent.Right(3);
        const CString number = serialNumber(serial);
        if (numberLess(highest, number)) highest = number;
    }
    // For node "0101" with parents "0101002" and "0101011", the highest is "11", next is "12", and
    // the result is "0101012". With no rows it is "0101001".
    CString next = nextNumber(highest);
    while (next.GetLength() < 3) next.Insert(0, L'0');
    return nodeCode + next;
}

int DeleteBillRow(NDataModelDataSet& rows, int row) {
    if (row <= 0 || row > rows.GetRowCount()) return 0;
    // Asked before the deletion, since afterwards the same row number refers to the next row.
    const bool bill = IsBillItem(rows, row);
    rows.DeleteRow(row);
    while (bill && row <= rows.GetRowCount() && !IsBillItem(rows, row)) rows.DeleteRow(row);
    // Focus goes to the row that moved up, or to the new last row if the end was removed; 0 means
    // the list is empty.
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
