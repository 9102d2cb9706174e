// The rules of the project's own bill items and the norm items under them,
// on a dataset of the QddeCustomize layout (rows from 1). A row is a bill
// item exactly when its code equals its parent's code; its norm items
// follow it once the rows are arranged.
#pragma once

#include <dataset/dataset.h>

#include <vector>

namespace project_dialogs {

bool IsBillItem(const NDataModelDataSet& rows, int row);

// Sorts the rows by parent, then id, numbers them ("1", "1.1", "1.2", "2",
// ...) in qdde_index, and gives the tree level of each row: 1 for a row of
// level "1", 2 for any other.
std::vector<int> ArrangeBillItems(NDataModelDataSet& rows);

// The code of the next bill item of the node: the node code and a serial of
// at least three digits, one above the highest serial that a bill code of
// the node carries after the node code (read whole and of any length, so
// 1000 follows 999 and no serial is too long to have a next one).
CString NextBillCode(const NDataModelDataSet& rows, const CString& nodeCode);

// Deletes the row, and for a bill item the norm items right after it.
// Returns the row to focus then: the same row, the one before when the
// same is past the end, 1 when that is none but rows remain, else 0.
int DeleteBillRow(NDataModelDataSet& rows, int row);

// Copies the bill item at the row and the norm items after it into the
// target (of the same layout); the number of rows copied.
int CopyBillItem(const NDataModelDataSet& rows, int row, NDataModelDataSet& target);

}  // namespace project_dialogs
