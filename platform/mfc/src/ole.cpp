/*
 * Wraps Automation objects so that their members can be called by name. Property reads, property
 * writes and method calls all go through COleDispatchDriver::invoke, which looks up the member's
 * id, reverses the arguments, makes the call and turns a failure into a thrown
 * COleDispatchException. Results come back as COleVariant, which owns its contents and clears them
 * in its destructor. The driver gives up its reference on release only if m_bAutoRelease is set.
 * COM must be initialised on the thread before CreateDispatch is called.
 */
#include "mfc/ole.h"

#include <algorithm>
#include <vector>

// --- COleVariant ---

COleVariant::COleVariant() { ::VariantInit(this); }
// VariantInit has to come first: VariantCopy clears its destination, and with a random vt it would
// try to free garbage. The copy gets its own string, or its own reference to an object.
COleVariant::COleVariant(const VARIANT& other) {
    ::VariantInit(this);
    ::VariantCopy(this, const_cast<VARIANT*>(&other));
}
COleVariant::COleVariant(const COleVariant& other) : COleVariant(static_cast<const VARIANT&>(other)) {}
COleVariant& COleVariant::operator=(const VARIANT& other) {
    if (&other != this) ::VariantCopy(this, const_cast<VARIANT*>(&other));
    return *this;
}
// The cast selects the VARIANT overload. Without it this operator would call itself without end.
COleVariant& COleVariant::operator=(const COleVariant& other) { return *this = static_cast<const VARIANT&>(other); }
COleVariant::COleVariant(LPCWSTR text) {
    ::VariantInit(this);
    vt = VT_BSTR;
    // Null text is replaced before the call, because SysAllocString would return a null BSTR for
    // it.
    bstrVal = ::SysAllocString(text ? text : L"");
}
COleVariant::COleVariant(const CString& text) : COleVariant(text.GetString()) {}
COleVariant::COleVariant(short value, VARTYPE type) {
    ::VariantInit(this);
    if (type == VT_BOOL) {
        vt = VT_BOOL;
        // VARIANT_TRUE is -1, so a value of 1 is stored as -1, the form Automation expects.
        boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    } else {
        vt = VT_I2;
        iVal = value;
    }
}
COleVariant::COleVariant(long value, VARTYPE type) {
    ::VariantInit(this);
    // VT_ERROR stores the number as a status code, which is how an omitted optional argument is
    // passed (DISP_E_PARAMNOTFOUND). Every other type gives a plain VT_I4.
    if (type == VT_ERROR) {
        vt = VT_ERROR;
        scode = value;
    } else {
        vt = VT_I4;
        lVal = value;
    }
}
COleVariant::COleVariant(double value) {
    ::VariantInit(this);
    vt = VT_R8;
    dblVal = value;
}
COleVariant::~COleVariant() { ::VariantClear(this); }
void COleVariant::Clear() { ::VariantClear(this); }
// Moves the contents instead of copying them. The source is marked empty afterwards, so that a
// string or object in it has one owner and is freed once.
void COleVariant::Attach(VARIANT& source) {
    ::VariantClear(this);
    *static_cast<VARIANT*>(this) = source;
    source.vt = VT_EMPTY;
}

// --- COleDispatchException ---

IMPLEMENT_DYNAMIC(COleDispatchException, CException)

COleDispatchException::COleDispatchException(HRESULT error, const CString& description)
    : m_scError(error), m_strDescription(description) {}

BOOL COleDispatchException::GetErrorMessage(LPWSTR buffer, UINT maxChars, PUINT) const {
    if (!buffer || maxChars == 0) return FALSE;
    // At most maxChars - 1 characters are copied and a null is added: with maxChars 5, "abcdef"
    // becomes "abcd".
    lstrcpynW(buffer, m_strDescription.GetString(), int(maxChars));
    return TRUE;
}

// --- COleDispatchDriver ---

COleDispatchDriver::COleDispatchDriver() : m_lpDispatch(nullptr), m_bAutoRelease(TRUE) {}
// No reference is added here. With autoRelease set, the driver takes over the one the caller held.
COleDispatchDriver::COleDispatchDriver(LPDISPATCH dispatch, BOOL autoRelease)
    : m_lpDispatch(dispatch), m_bAutoRelease(autoRelease) {}
// The copy adds a reference of its own, so it releases it too, even if the other driver was set
// not to.
COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& other)
    : m_lpDispatch(other.m_lpDispatch), m_bAutoRelease(TRUE) {
    if (m_lpDispatch) m_lpDispatch->AddRef();
}
COleDispatchDriver& COleDispatchDriver::operator=(const COleDispatchDriver& other) {
    if (this != &other) {
        // The new reference is taken before the old one is released. If both drivers hold the same
        // object, the other order could destroy it in between.
        if (other.m_lpDispatch) other.m_lpDispatch->AddRef();
        ReleaseDispatch();
        m_lpDispatch = other.m_lpDispatch;
        m_bAutoRelease = TRUE;
    }
    return *this;
}
COleDispatchDriver::~COleDispatchDriver() { ReleaseDispatch(); }

BOOL COleDispatchDriver::CreateDispatch(LPCWSTR progId) {
    // The old object is let go before anything can fail, so after a FALSE return the driver is
    // empty.
    ReleaseDispatch();
    CLSID classId;
    if (FAILED(::CLSIDFromProgID(progId, &classId))) return FALSE;
    IUnknown* unknown = nullptr;
    if (FAILED(::CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&unknown))))
        return FALSE;
    IDispatch* dispatch = nullptr;
    HRESULT hr = unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
    // QueryInterface gave dispatch its own reference, so the first pointer is no longer needed,
    // whether the query succeeded or not.
    unknown->Release();
    if (FAILED(hr)) return FALSE;
    AttachDispatch(dispatch, TRUE);
    return TRUE;
}

void COleDispatchDriver::AttachDispatch(LPDISPATCH dispatch, BOOL autoRelease) {
    ReleaseDispatch();
    m_lpDispatch = dispatch;
    m_bAutoRelease = autoRelease;
}

// The reference passes to the caller without a Release, whatever m_bAutoRelease says.
LPDISPATCH COleDispatchDriver::DetachDispatch() {
    LPDISPATCH dispatch = m_lpDispatch;
    m_lpDispatch = nullptr;
    return dispatch;
}

void COleDispatchDriver::ReleaseDispatch() {
    if (m_lpDispatch && m_bAutoRelease) m_lpDispatch->Release();
    m_lpDispatch = nullptr;
}

COleVariant COleDispatchDriver::invoke(LPCWSTR name, WORD flags, const VARIANT* arguments, size_t count) const {
    // Exceptions are thrown as pointers. Whoever catches one ends it with Delete(), as AfxWndProc
    // does.
    if (!m_lpDispatch) throw new COleDispatchException(E_POINTER, CString(L"no object for ") + name);
    DISPID member = 0;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    HRESULT hr = m_lpDispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member);
    if (FAILED(hr)) throw new COleDispatchException(hr, CString(L"unknown member ") + name);
    // Automation takes the arguments last first.
    std::vector<VARIANT> reversed(arguments, arguments + count);
    // The arguments a, b, c become c, b, a. The elements are plain bitwise copies that own
    // nothing, so they are not cleared here and the caller's variants must outlive the call.
    std::reverse(reversed.begin(), reversed.end());
    DISPPARAMS parameters{};
    parameters.cArgs = UINT(reversed.size());
    parameters.rgvarg = reversed.empty() ? nullptr : reversed.data();
    DISPID putId = DISPID_PROPERTYPUT;
    // A property write must pass the new value as a named argument with the id DISPID_PROPERTYPUT.
    // The single name applies to rgvarg[0], which after the reversal is the last argument given.
    if (flags & DISPATCH_PROPERTYPUT) {
        parameters.cNamedArgs = 1;
        parameters.rgdispidNamedArgs = &putId;
    }
    COleVariant result;
    EXCEPINFO exception{};
    UINT badArgument = 0;
    hr = m_lpDispatch->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                              (flags & DISPATCH_PROPERTYPUT) ? nullptr : &result, &exception, &badArgument);
    if (FAILED(hr)) {
        CString description(name);
        if (exception.bstrDescription) {
            description += L": ";
            description += exception.bstrDescription;
        }
        ::SysFreeString(exception.bstrSource);
        ::SysFreeString(exception.bstrDescription);
        ::SysFreeString(exception.bstrHelpFile);
        // DISP_E_EXCEPTION only says that the member itself failed, so the object's own scode is
        // preferred. If that is 0, hr is kept. The description was built before the strings were
        // freed.
        throw new COleDispatchException(hr == DISP_E_EXCEPTION && exception.scode ? exception.scode : hr, description);
    }
    return result;
}

COleVariant COleDispatchDriver::GetProperty(LPCWSTR name, std::initializer_list<VARIANT> arguments) const {
    return invoke(name, DISPATCH_PROPERTYGET, arguments.begin(), arguments.size());
}

void COleDispatchDriver::SetProperty(LPCWSTR name, const VARIANT& value) const {
    invoke(name, DISPATCH_PROPERTYPUT, &value, 1);
}

COleVariant COleDispatchDriver::InvokeMethod(LPCWSTR name, std::initializer_list<VARIANT> arguments) const {
    return invoke(name, DISPATCH_METHOD, arguments.begin(), arguments.size());
}

LPDISPATCH COleDispatchDriver::GetDispatch(LPCWSTR name, std::initializer_list<VARIANT> arguments, WORD flags) const {
    COleVariant result = invoke(name, flags, arguments.begin(), arguments.size());
    if (result.vt != VT_DISPATCH || !result.pdispVal) return nullptr;
    LPDISPATCH dispatch = result.pdispVal;
    // result releases its reference when it goes out of scope, so the caller is given a separate
    // one and has to release it.
    dispatch->AddRef();
    return dispatch;
}
