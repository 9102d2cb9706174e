// Which rows of a tree grid are shown: the tree's rule without the window.
#pragma once

#include "treegrid/export.h"

#include <vector>

namespace kwtreegrid {

// The grid rows (from 1) shown when the rows have the levels (levels[i] of
// row i + 1) and the expanded flags: a row is hidden when a row above it of
// a lower level, whose descendants it is among, is collapsed.
KWTREEGRID_API std::vector<int> ShownRows(const std::vector<unsigned>& levels, const std::vector<char>& expanded);

// Whether the row (from 1) has rows of its own: the next row is of a higher level.
KWTREEGRID_API bool HasChildren(const std::vector<unsigned>& levels, int row);

}  // namespace kwtreegrid
