// The heights of grid rows that are measured from their texts. Measuring is
// slow (a device context and a text extent per wrapping cell), and geometry
// and painting ask for the same rows again and again, so each height is kept
// with what it was measured from: a row asked for again with the same inputs
// is not measured again. The kept heights thus follow every change of the
// data, the column widths or the default height without being told; only a
// new binding, whose rows are other rows, drops them.
#pragma once

#include <mfc/cstring.h>

#include <functional>
#include <utility>
#include <vector>

// What a row's height is measured from: the grid's default row height and,
// for each cell that can widen the row, its column's width and its text.
struct RowHeightInputs {
    int defaultHeight = 0;
    std::vector<std::pair<int, CString>> cells;
    bool operator==(const RowHeightInputs&) const = default;
};

class RowHeightCache {
public:
    using Measure = std::function<int(const RowHeightInputs&)>;

    // The height of a row (from 0) with these inputs: the kept one when the
    // row was measured from the same inputs, else measure's, which is kept.
    int HeightOf(int row, RowHeightInputs inputs, const Measure& measure);
    // Forgets every kept height.
    void Clear() { m_rows.clear(); }

private:
    struct Kept {
        RowHeightInputs inputs;
        int height = -1;  // -1: never measured
    };
    std::vector<Kept> m_rows;
};
