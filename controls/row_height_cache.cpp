/*
 * Measures a row only when its inputs differ from those kept; a negative row is measured each time
 * and never kept.
 */
#include "controls/row_height_cache.h"

int RowHeightCache::HeightOf(int row, RowHeightInputs inputs, const Measure& measure) {
    if (row < 0) return measure(inputs);
    if (size_t(row) >= m_rows.size()) m_rows.resize(size_t(row) + 1);
    Kept& kept = m_rows[size_t(row)];
    if (kept.height < 0 || !(kept.inputs == inputs)) {
        kept.height = measure(inputs);
        kept.inputs = std::move(inputs);
    }
    return kept.height;
}
