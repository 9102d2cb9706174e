#include "baseclass/excel.h"

void _Application::SetVisible(BOOL visible) { SetProperty(L"Visible", COleVariant(short(visible), VT_BOOL)); }
void _Application::SetUserControl(BOOL userControl) {
    SetProperty(L"UserControl", COleVariant(short(userControl), VT_BOOL));
}
LPDISPATCH _Application::GetWorkbooks() { return GetDispatch(L"Workbooks"); }

LPDISPATCH Workbooks::Add(const VARIANT& templateName) { return GetDispatch(L"Add", {templateName}, DISPATCH_METHOD); }

LPDISPATCH _Workbook::GetSheets() { return GetDispatch(L"Sheets"); }

LPDISPATCH Worksheets::GetItem(const VARIANT& index) { return GetDispatch(L"Item", {index}); }

LPDISPATCH _Worksheet::GetRange(const VARIANT& cell1, const VARIANT& cell2) {
    return GetDispatch(L"Range", {cell1, cell2});
}

void Range::SetNumberFormat(const VARIANT& format) { SetProperty(L"NumberFormat", format); }
void Range::SetWrapText(const VARIANT& wrap) { SetProperty(L"WrapText", wrap); }
void Range::SetValue2(const VARIANT& value) { SetProperty(L"Value2", value); }
LPDISPATCH Range::GetBorders() { return GetDispatch(L"Borders"); }
void Range::SetColumnWidth(const VARIANT& width) { SetProperty(L"ColumnWidth", width); }
void Range::SetMergeCells(const VARIANT& merge) { SetProperty(L"MergeCells", merge); }
void Range::Merge(const VARIANT& across) { InvokeMethod(L"Merge", {across}); }
LPDISPATCH Range::GetResize(const VARIANT& rowSize, const VARIANT& columnSize) {
    return GetDispatch(L"Resize", {rowSize, columnSize});
}
void Range::SetRowHeight(const VARIANT& height) { SetProperty(L"RowHeight", height); }
LPDISPATCH Range::GetFont() { return GetDispatch(L"Font"); }
void Range::SetHorizontalAlignment(const VARIANT& alignment) { SetProperty(L"HorizontalAlignment", alignment); }

void Font::SetBold(const VARIANT& bold) { SetProperty(L"Bold", bold); }
void Font::SetSize(const VARIANT& size) { SetProperty(L"Size", size); }

void Borders::SetWeight(const VARIANT& weight) { SetProperty(L"Weight", weight); }
LPDISPATCH Borders::GetItem(long index) { return GetDispatch(L"Item", {COleVariant(index)}); }

void Border::SetLineStyle(const VARIANT& style) { SetProperty(L"LineStyle", style); }
void Border::SetWeight(const VARIANT& weight) { SetProperty(L"Weight", weight); }
