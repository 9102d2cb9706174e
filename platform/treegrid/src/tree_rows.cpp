#include "treegrid/tree_rows.h"

#include <cstddef>

namespace kwtreegrid {

std::vector<int> ShownRows(const std::vector<unsigned>& levels, const std::vector<char>& expanded) {
    std::vector<int> shown;
    shown.reserve(levels.size());
    // While a collapsed row's descendants pass, rows above its level stay hidden.
    unsigned hiddenAbove = 0;  // 0: nothing hidden
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const unsigned level = levels[i];
        if (hiddenAbove && level > hiddenAbove) continue;
        hiddenAbove = 0;
        shown.push_back(int(i) + 1);
        if (i < expanded.size() && !expanded[i]) hiddenAbove = level;
    }
    return shown;
}

bool HasChildren(const std::vector<unsigned>& levels, int row) {
    return row >= 1 && std::size_t(row) < levels.size() && levels[std::size_t(row)] > levels[std::size_t(row) - 1];
}

}  // namespace kwtreegrid
