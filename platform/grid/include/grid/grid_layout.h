// Grid layouts: the XML text that LoadGridSet reads.
//
//   <?xml version="1.0" encoding="GB2312" ?>
//   <GridSet>
//     <GridHeaderFace>
//       <Section Caption="参数" ColumnName="parmname" Width="85" Alignment="left" Enable="0"/>
//     </GridHeaderFace>
//     <GridStytle>
//       <HeaderStytle Height="22"/><Rows Height="20"/><FixedPart count="1" Flat="1" GridColor="RGB(0,0,0)"/>
//     </GridStytle>
//   </GridSet>
//
// The text arrives as UTF-16; a declared encoding is not followed.
#pragma once

#include "grid/export.h"

#include <mfc/cstring.h>

#include <vector>

namespace kwgrid {

// Text alignment inside a cell; the values PaintText takes.
enum GridAlignment { kAlignLeft = 0, kAlignRight = 1, kAlignCenter = 2 };

struct GridSectionLayout {
    CString caption;     // header text
    CString columnName;  // the dataset field the column shows
    int width = 64;
    int alignment = kAlignLeft;
    int headerAlignment = kAlignCenter;
    bool wordWrap = false;
    bool readOnly = false;
    bool hasColor = false;
    COLORREF color = 0;
};

struct GridLayout {
    std::vector<GridSectionLayout> sections;
    int headerHeight = 0;  // 0: the grid's own
    int rowHeight = 0;     // 0: the grid's own
    int fixedCount = -1;   // -1: no FixedPart, the fixed part stays as it is
    bool fixedFlat = false;
    bool hasFixedGridColor = false;
    COLORREF fixedGridColor = 0;
};

// Reads a layout. False with a message naming the fault, and layout
// untouched, for text that is no well-formed layout.
KWGRID_API bool ParseGridLayout(const CString& xml, GridLayout& layout, CString& error);

// "RGB(255,255,64)" (spaces allowed); false for anything else.
KWGRID_API bool ParseRgbText(const CString& text, COLORREF& color);

}  // namespace kwgrid
