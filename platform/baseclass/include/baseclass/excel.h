// Dispatch wrappers of the spreadsheet application's automation objects:
// each wraps one object and sets or gets one property (or calls one method)
// per call, by member name. A member that returns an object returns its
// interface AddRef'd, for the next wrapper's AttachDispatch:
//
//   _Application app;
//   app.CreateDispatch(L"Excel.Application");
//   Workbooks books;
//   books.AttachDispatch(app.GetWorkbooks());
//
// Errors of the automation object reach the caller as COleDispatchException.
#pragma once

#include "baseclass/export.h"

#include <mfc/ole.h>

class KWBASECLASS_API _Application : public COleDispatchDriver {
public:
    void SetVisible(BOOL visible);
    void SetUserControl(BOOL userControl);
    LPDISPATCH GetWorkbooks();
};

class KWBASECLASS_API Workbooks : public COleDispatchDriver {
public:
    LPDISPATCH Add(const VARIANT& templateName);
};

class KWBASECLASS_API _Workbook : public COleDispatchDriver {
public:
    LPDISPATCH GetSheets();
};

class KWBASECLASS_API Worksheets : public COleDispatchDriver {
public:
    LPDISPATCH GetItem(const VARIANT& index);
};

class KWBASECLASS_API _Worksheet : public COleDispatchDriver {
public:
    LPDISPATCH GetRange(const VARIANT& cell1, const VARIANT& cell2);
};

class KWBASECLASS_API Range : public COleDispatchDriver {
public:
    void SetNumberFormat(const VARIANT& format);
    void SetWrapText(const VARIANT& wrap);
    void SetValue2(const VARIANT& value);
    LPDISPATCH GetBorders();
    void SetColumnWidth(const VARIANT& width);
    void SetMergeCells(const VARIANT& merge);
    void Merge(const VARIANT& across);
    LPDISPATCH GetResize(const VARIANT& rowSize, const VARIANT& columnSize);
    void SetRowHeight(const VARIANT& height);
    LPDISPATCH GetFont();
    void SetHorizontalAlignment(const VARIANT& alignment);
};

class KWBASECLASS_API Font : public COleDispatchDriver {
public:
    void SetBold(const VARIANT& bold);
    void SetSize(const VARIANT& size);
};

class KWBASECLASS_API Borders : public COleDispatchDriver {
public:
    void SetWeight(const VARIANT& weight);
    // An edge: 9 the bottom one.
    LPDISPATCH GetItem(long index);
};

class KWBASECLASS_API Border : public COleDispatchDriver {
public:
    void SetLineStyle(const VARIANT& style);
    void SetWeight(const VARIANT& weight);
};

class KWBASECLASS_API PageSetup : public COleDispatchDriver {};
