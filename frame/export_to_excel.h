// Writes tables into a new workbook of the spreadsheet application through
// automation: the whole of a dataset, or titles, column headers, rows of
// text cells, framed ranges and lines addressed by cell names such as "A1".
//
//   CExport2Excel excel;                      // OLE initialised by the host
//   if (!excel.InitExcelAppication()) return;  // the user was told
//   excel.ExportDataSet(dataset);
//
// Errors the application raises (a cell name it refuses, say) reach the
// caller as COleDispatchException.
#pragma once

#include "frame/export.h"

#include <baseclass/excel.h>
#include <mfc/array.h>

class NDataModelDataSet;

class KWCOMMONUI_API CExport2Excel {
public:
    CExport2Excel();
    CExport2Excel(const CExport2Excel& other);
    CExport2Excel& operator=(const CExport2Excel& other);
    virtual ~CExport2Excel();

    // Starts the application visibly, adds a workbook and selects its first
    // sheet. 0, after "Couldn't start Excel and get Application object.",
    // when no application can be started. Call it before any other operation.
    int InitExcelAppication();
    // Header row of field names, then one row per dataset row, all as text
    // cells; columns continue AA, AB, ... past Z. 0 for a null dataset.
    int ExportDataSet(NDataModelDataSet* dataset);
    // A merged, bold title range.
    void SetTitle(const CString& title, const CString& firstCell, const CString& lastCell);
    // Column widths and header texts, index-aligned (the shortest list counts).
    void SetSection(const CStringArray& cells, const CStringArray& captions, const CArray<short, short&>& widths);
    // Text cells, index-aligned with their values (the shorter list counts).
    void FillOneRow(const CStringArray& cells, const CStringArray& values);
    void FillRangeWithFram(const CStringArray& cells, const CStringArray& values, const short& unused);
    void FillRangeNoFram(const CStringArray& cells, const CStringArray& values, const short& unused);
    // One merged, framed text range.
    void FillSpecialRange(const CString& firstCell, const CString& lastCell, const CString& value);
    // A double line under the column's range of rows.
    void AddLine(const CString& column, const int& firstRow, const int& lastRow);
    void SetColHorizontalAlignment(const CString& column, const int& firstRow, const int& lastRow,
                                   const int& alignment);

private:
    void selectRange(const CString& firstCell, const CString& lastCell);
    void writeTextCell(const CString& cell, const CString& value);
    void fillCells(const CStringArray& cells, const CStringArray& values, bool framed);

    _Application m_app;
    Workbooks m_books;
    _Workbook m_book;
    Worksheets m_sheets;
    _Worksheet m_sheet;
    Range m_range;
    Font m_font;
    Range m_range2;
    Range m_resizedRange;
    PageSetup m_pageSetup;
    Borders m_borders;
    Border m_border;
};
