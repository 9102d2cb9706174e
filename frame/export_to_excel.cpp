#include "frame/export_to_excel.h"

#include "frame/excel_cells.h"

#include <dataset/dataset.h>
#include <mfc/app.h>

#include <algorithm>

namespace {

const COleVariant kTrue(short(1));
const COleVariant kFalse(short(0));
const COleVariant kOmitted(long(DISP_E_PARAMNOTFOUND), VT_ERROR);

const short kThinWeight = 2;
const short kBottomEdge = 9;
const short kDoubleLine = short(-4119);  // passed as the short 61417
const short kCentred = 3;

CString cellName(const CString& column, int row) {
    CString cell;
    cell.Format(L"%s%d", column.GetString(), row);
    return cell;
}

}  // namespace

CExport2Excel::CExport2Excel() = default;
CExport2Excel::CExport2Excel(const CExport2Excel& other) = default;
CExport2Excel& CExport2Excel::operator=(const CExport2Excel& other) = default;
CExport2Excel::~CExport2Excel() = default;

int CExport2Excel::InitExcelAppication() {
    if (!m_app.CreateDispatch(L"Excel.Application")) {
        AfxMessageBox(L"Couldn't start Excel and get Application object.");
        return 0;
    }
    m_app.SetVisible(TRUE);
    m_app.SetUserControl(TRUE);
    m_books.AttachDispatch(m_app.GetWorkbooks());
    m_book.AttachDispatch(m_books.Add(kOmitted));
    m_sheets.AttachDispatch(m_book.GetSheets());
    m_sheet.AttachDispatch(m_sheets.GetItem(COleVariant(short(1))));
    return 1;
}

void CExport2Excel::selectRange(const CString& firstCell, const CString& lastCell) {
    m_range.AttachDispatch(m_sheet.GetRange(COleVariant(firstCell), COleVariant(lastCell)));
}

void CExport2Excel::writeTextCell(const CString& cell, const CString& value) {
    selectRange(cell, cell);
    m_range.SetNumberFormat(COleVariant(L"@"));
    m_range.SetWrapText(kTrue);
    m_range.SetValue2(COleVariant(value));
}

void CExport2Excel::fillCells(const CStringArray& cells, const CStringArray& values, bool framed) {
    INT_PTR count = std::min(cells.GetSize(), values.GetSize());
    for (INT_PTR i = 0; i < count; ++i) {
        writeTextCell(cells[i], values[i]);
        if (framed) {
            m_borders.AttachDispatch(m_range.GetBorders());
            m_borders.SetWeight(COleVariant(kThinWeight));
        }
    }
}

void CExport2Excel::FillOneRow(const CStringArray& cells, const CStringArray& values) {
    fillCells(cells, values, false);
}

void CExport2Excel::FillRangeWithFram(const CStringArray& cells, const CStringArray& values, const short&) {
    fillCells(cells, values, true);
}

void CExport2Excel::FillRangeNoFram(const CStringArray& cells, const CStringArray& values, const short&) {
    fillCells(cells, values, false);
}

void CExport2Excel::SetSection(const CStringArray& cells, const CStringArray& captions,
                               const CArray<short, short&>& widths) {
    INT_PTR count = std::min({cells.GetSize(), captions.GetSize(), widths.GetSize()});
    for (INT_PTR i = 0; i < count; ++i) {
        selectRange(cells[i], cells[i]);
        m_range.SetColumnWidth(COleVariant(short(widths[i])));
        m_range.SetValue2(COleVariant(captions[i]));
    }
}

void CExport2Excel::SetTitle(const CString& title, const CString& firstCell, const CString& lastCell) {
    selectRange(firstCell, lastCell);
    m_range.SetMergeCells(kTrue);
    m_range.Merge(kTrue);
    m_range.SetValue2(COleVariant(title));
    m_resizedRange.AttachDispatch(m_range.GetResize(kOmitted, COleVariant(short(1))));
    m_resizedRange.SetWrapText(kTrue);
    m_borders.AttachDispatch(m_resizedRange.GetBorders());
    m_borders.SetWeight(COleVariant(kThinWeight));
    m_range.SetRowHeight(COleVariant(short(40)));
    m_font.AttachDispatch(m_range.GetFont());
    m_font.SetBold(kTrue);
    m_font.SetSize(COleVariant(short(20)));
    m_range.SetHorizontalAlignment(COleVariant(kCentred));
}

void CExport2Excel::FillSpecialRange(const CString& firstCell, const CString& lastCell, const CString& value) {
    selectRange(firstCell, lastCell);
    m_resizedRange.AttachDispatch(m_range.GetResize(kOmitted, COleVariant(short(1))));
    m_resizedRange.SetMergeCells(kTrue);
    m_resizedRange.Merge(kFalse);
    m_range.SetNumberFormat(COleVariant(L"@"));
    m_range.SetWrapText(kTrue);
    m_range.SetValue2(COleVariant(value));
    m_borders.AttachDispatch(m_resizedRange.GetBorders());
    m_borders.SetWeight(COleVariant(kThinWeight));
}

void CExport2Excel::AddLine(const CString& column, const int& firstRow, const int& lastRow) {
    selectRange(cellName(column, firstRow), cellName(column, lastRow));
    m_borders.AttachDispatch(m_range.GetBorders());
    m_border.AttachDispatch(m_borders.GetItem(kBottomEdge));
    m_border.SetLineStyle(COleVariant(kDoubleLine));
    m_border.SetWeight(COleVariant(kThinWeight));
}

void CExport2Excel::SetColHorizontalAlignment(const CString& column, const int& firstRow, const int& lastRow,
                                              const int& alignment) {
    selectRange(cellName(column, firstRow), cellName(column, lastRow));
    m_range.SetHorizontalAlignment(COleVariant(short(alignment)));
}

int CExport2Excel::ExportDataSet(NDataModelDataSet* dataset) {
    if (!dataset) return 0;
    const int fields = dataset->GetFieldCount();
    CStringArray cells, values;
    for (int i = 0; i < fields; ++i) {
        cells.Add(frame::ExcelColumnName(i) + L"1");
        values.Add(dataset->GetFieldName(i));
    }
    FillOneRow(cells, values);
    for (int row = 1; row <= dataset->GetRowCount(); ++row) {
        cells.RemoveAll();
        values.RemoveAll();
        for (int j = 0; j < fields; ++j) {
            cells.Add(cellName(frame::ExcelColumnName(j), row + 1));
            values.Add(frame::ExcelCellText(*dataset, j, row));
        }
        FillOneRow(cells, values);
    }
    AfxMessageBox(L"导出完成!");
    return 1;
}
