// Automation: variants and a driver of one automation object, late-bound by
// member name.
//
//   COleDispatchDriver app;
//   if (!app.CreateDispatch(L"Excel.Application")) ...;   // OLE initialised by the host
//   app.SetProperty(L"Visible", COleVariant(short(1), VT_BOOL));
//   COleVariant books = app.GetProperty(L"Workbooks");
//
// A failed call (no such member, an argument the object refuses, an error
// the object raises) throws a COleDispatchException on the heap.
#pragma once

#include "exceptions.h"

#include <oaidl.h>

#include <initializer_list>

class MFC_API COleVariant : public tagVARIANT {
public:
    COleVariant();
    COleVariant(const VARIANT& other);
    COleVariant(const COleVariant& other);
    COleVariant& operator=(const VARIANT& other);
    COleVariant& operator=(const COleVariant& other);
    // A text (VT_BSTR).
    COleVariant(LPCWSTR text);
    COleVariant(const CString& text);
    // A short: VT_I2 or VT_BOOL (non-zero becomes VARIANT_TRUE).
    COleVariant(short value, VARTYPE type = VT_I2);
    // A long: VT_I4 or VT_ERROR (an error code such as DISP_E_PARAMNOTFOUND,
    // the omitted argument).
    COleVariant(long value, VARTYPE type = VT_I4);
    COleVariant(double value);
    ~COleVariant();

    void Clear();
    // Takes the variant over, leaving the source VT_EMPTY.
    void Attach(VARIANT& source);
};

class MFC_API COleDispatchException : public CException {
    DECLARE_DYNAMIC(COleDispatchException)
public:
    COleDispatchException(HRESULT error, const CString& description);
    BOOL GetErrorMessage(LPWSTR buffer, UINT maxChars, PUINT helpContext = nullptr) const override;

    HRESULT m_scError;
    CString m_strDescription;  // the member and the object's own text
};

class MFC_API COleDispatchDriver {
public:
    COleDispatchDriver();
    // Takes the interface (AddRef'd by the caller) and releases it at the end when autoRelease.
    explicit COleDispatchDriver(LPDISPATCH dispatch, BOOL autoRelease = TRUE);
    // Copies refer to the same object.
    COleDispatchDriver(const COleDispatchDriver& other);
    COleDispatchDriver& operator=(const COleDispatchDriver& other);
    virtual ~COleDispatchDriver();

    // Creates the object registered under the ProgID (in or out of
    // process); FALSE when there is none or it cannot be started.
    BOOL CreateDispatch(LPCWSTR progId);
    void AttachDispatch(LPDISPATCH dispatch, BOOL autoRelease = TRUE);
    LPDISPATCH DetachDispatch();
    void ReleaseDispatch();

    COleVariant GetProperty(LPCWSTR name, std::initializer_list<VARIANT> arguments = {}) const;
    void SetProperty(LPCWSTR name, const VARIANT& value) const;
    COleVariant InvokeMethod(LPCWSTR name, std::initializer_list<VARIANT> arguments = {}) const;
    // A property or method whose result is an object: the interface, AddRef'd
    // for the caller (for AttachDispatch), or null when it answered none.
    LPDISPATCH GetDispatch(LPCWSTR name, std::initializer_list<VARIANT> arguments = {},
                           WORD flags = DISPATCH_PROPERTYGET) const;

    LPDISPATCH m_lpDispatch;
    BOOL m_bAutoRelease;

private:
    COleVariant invoke(LPCWSTR name, WORD flags, const VARIANT* arguments, size_t count) const;
};
