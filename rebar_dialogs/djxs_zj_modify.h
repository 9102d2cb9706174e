// CDjxsZjModify: keeps the diameter ranges of the floor joint-type table
// (CProject_FloorDJXSTable, field zjfw: "low-high" in mm) contiguous over the
// diameters that the open project's unit-weight table knows.
//
// When one row gets a new range, the rows it covers are deleted, the rows
// that overlap it are trimmed to the next known diameter, and filler rows,
// copies of the edited row, take the parts of its old range that the new one
// gave up; then the rows' ids are renumbered 1, 2, ... in row order. The
// edited row may move (a filler inserted before it, rows before it deleted):
// a host that calls this while its grid stores an edit should refuse the
// grid's own store and rebind.
#pragma once

#include "frame/export.h"

#include <mfc/cstring.h>

class NDataModelDataSet;

class KWCOMMONUI_API CDjxsZjModify {
public:
    virtual ~CDjxsZjModify();

    // 1 when the text is a range of two known diameters, the lower first
    // ("8-10"), else 0; each end must be a known diameter exactly as the
    // number typed ("6.52" is not 6.5). Shows nothing.
    int JugeDjxsZj(CString range);
    // Gives row `row` (from 1) of the floor joint-type dataset the new range
    // and rewrites its neighbours. 1 when done; 0, with the dataset as it
    // was, for a missing dataset or row, a row without a current range, or a
    // new range that JugeDjxsZj refuses.
    int ChangeWithZj(NDataModelDataSet* dataSet, const int& row, const CString& range);
};
