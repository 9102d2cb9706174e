// The parts of a grid: cells, columns, rows and the fixed part.
#pragma once

#include "grid_layout.h"

#include "grid/export.h"

#include <mfc/array.h>
#include <mfc/cstring.h>

#include <vector>

// A cell: column and row, both from 0.
struct CGridCell {
    int x = 0;  // column
    int y = 0;  // row
    CGridCell() = default;
    CGridCell(int column, int row) : x(column), y(row) {}
    bool operator==(const CGridCell&) const = default;
};

// How a column's cells are edited.
enum GridEditStyle {
    kEditTyped = 0,     // typed text
    kEditButton = 1,    // not typed; a cell button the parent answers (-163)
    kEditPickList = 2,  // a pick list, typing allowed
};

class KWGRID_API CGridColumn {
public:
    CGridColumn() = default;
    explicit CGridColumn(const kwgrid::GridSectionLayout& section);

    // The dataset field the column shows (its ColumnName), not the header text.
    const CString& GetCaption() const { return m_fieldName; }
    void SetCaption(const CString& fieldName) { m_fieldName = fieldName; }
    const CString& GetTitle() const { return m_title; }
    void SetTitle(const CString& title) { m_title = title; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width < 0 ? 0 : width; }
    // A column of fixed size keeps its width: the user cannot drag it.
    BOOL GetFixedSize() const { return m_fixedSize; }
    void SetFixedSize(BOOL fixed) { m_fixedSize = fixed; }
    int GetAlignment() const { return m_alignment; }
    void SetAlignment(int alignment) { m_alignment = alignment; }
    int GetHeaderAlignment() const { return m_headerAlignment; }
    BOOL GetWordWrap() const { return m_wordWrap; }
    void SetWordWrap(BOOL wrap) { m_wordWrap = wrap; }
    BOOL GetReadOnly() const { return m_readOnly; }
    void SetReadOnly(BOOL readOnly) { m_readOnly = readOnly; }
    int GetEditStyle() const { return m_editStyle; }
    void SetEditStyle(int style) { m_editStyle = style; }
    // The entries offered by a pick-list editor.
    void SetPickList(const CStringArray& entries) { m_pickList.Copy(entries); }
    const CStringArray& GetPickList() const { return m_pickList; }
    // A column colour fills its cells' background.
    BOOL HasColor() const { return m_hasColor; }
    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color) {
        m_hasColor = TRUE;
        m_color = color;
    }

private:
    CString m_fieldName;
    CString m_title;
    int m_width = 64;
    BOOL m_fixedSize = FALSE;
    int m_alignment = kwgrid::kAlignLeft;
    int m_headerAlignment = kwgrid::kAlignCenter;
    BOOL m_wordWrap = FALSE;
    BOOL m_readOnly = FALSE;
    int m_editStyle = kEditTyped;
    CStringArray m_pickList;
    BOOL m_hasColor = FALSE;
    COLORREF m_color = 0;
};

class KWGRID_API CGridColumns {
public:
    int GetCount() const { return int(m_columns.size()); }
    bool Exists(int index) const { return index >= 0 && index < GetCount(); }
    // An index out of range throws std::out_of_range.
    CGridColumn& operator[](int index) { return m_columns.at(size_t(index)); }
    const CGridColumn& operator[](int index) const { return m_columns.at(size_t(index)); }
    int Add(const CGridColumn& column) {
        m_columns.push_back(column);
        return GetCount() - 1;
    }
    void Clear() { m_columns.clear(); }
    // The index of the column showing the field, or -1.
    int FindByCaption(const CString& fieldName) const;
    // Sum of the widths of columns first .. last - 1.
    int WidthOf(int first, int last) const;

private:
    std::vector<CGridColumn> m_columns;
};

class KWGRID_API CGridRows {
public:
    int GetCount() const { return m_count; }
    void SetCount(int count) { m_count = count < 0 ? 0 : count; }
    // The default row height.
    int GetHeight() const { return m_height; }
    void SetHeight(int height) { m_height = height; }

private:
    int m_count = 0;
    int m_height = 20;
};

// The fixed columns at the left.
class KWGRID_API CGridFixed {
public:
    int GetCount() const { return m_count; }
    void SetCount(int count) { m_count = count < 0 ? 0 : count; }
    BOOL GetFlat() const { return m_flat; }
    void SetFlat(BOOL flat) { m_flat = flat; }
    BOOL HasGridColor() const { return m_hasGridColor; }
    COLORREF GetGridColor() const { return m_gridColor; }
    void SetGridColor(COLORREF color) {
        m_hasGridColor = TRUE;
        m_gridColor = color;
    }

private:
    int m_count = 0;
    BOOL m_flat = TRUE;
    BOOL m_hasGridColor = FALSE;
    COLORREF m_gridColor = 0;
};
