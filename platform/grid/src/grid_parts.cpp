/*
 * Builds a column from a parsed layout section, finds a column by its caption and sums the widths
 * of neighbouring columns.
 */
#include "grid/grid_parts.h"

CGridColumn::CGridColumn(const kwgrid::GridSectionLayout& section)
    : m_fieldName(section.columnName),
      m_title(section.caption),
      m_width(section.width),
      m_alignment(section.alignment),
      m_headerAlignment(section.headerAlignment),
      m_wordWrap(section.wordWrap),
      m_readOnly(section.readOnly),
      m_hasColor(section.hasColor),
      m_color(section.color) {}

int CGridColumns::FindByCaption(const CString& fieldName) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_columns[size_t(i)].GetCaption() == fieldName) return i;
    return -1;
}

// last itself is not counted, and missing columns add nothing: WidthOf(0, 2) is the width of
// columns 0 and 1.
int CGridColumns::WidthOf(int first, int last) const {
    int width = 0;
    for (int i = first < 0 ? 0 : first; i < last && i < GetCount(); ++i) width += m_columns[size_t(i)].GetWidth();
    return width;
}
