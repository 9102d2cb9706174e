// The recording automation server: one IDispatch class whose objects know
// their kind and the cell rectangle they stand for; every member is found
// by name.
#include "recording_excel.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <string>

namespace kwtest {
namespace excel {

namespace {

const CLSID kServerClass = {0x6f1b2c4e, 0x8a3d, 0x4e5f, {0x9b, 0x7a, 0x1c, 0x2d, 0x3e, 0x4f, 0x5a, 0x6b}};
const wchar_t kClassKey[] = L"CLSID\\{6F1B2C4E-8A3D-4E5F-9B7A-1C2D3E4F5A6B}";
const wchar_t kProgIdKey[] = L"Excel.Application";

HMODULE g_module = nullptr;
LONG g_objects = 0;
Sheet g_sheet;

const wchar_t* const kMembers[] = {
    L"Visible",    L"UserControl",  L"Workbooks", L"Add",       L"Sheets",  L"Item",
    L"Range",      L"NumberFormat", L"WrapText",  L"Value2",    L"Borders", L"ColumnWidth",
    L"MergeCells", L"Merge",        L"Resize",    L"RowHeight", L"Font",    L"HorizontalAlignment",
    L"Bold",       L"Size",         L"Weight",    L"LineStyle",
};
constexpr DISPID kMemberCount = DISPID(sizeof(kMembers) / sizeof(kMembers[0]));

enum class Kind { Application, Workbooks, Workbook, Sheets, Worksheet, Range, Font, Borders, Border };

struct Rect {
    int column1 = 0, row1 = 0, column2 = 0, row2 = 0;  // columns and rows from 1
};

std::wstring columnLetters(int column) {
    std::wstring name;
    for (int n = column; n > 0; n = (n - 1) / 26) name.insert(name.begin(), wchar_t(L'A' + (n - 1) % 26));
    return name;
}

std::wstring cellName(int column, int row) { return columnLetters(column) + std::to_wstring(row); }

std::wstring rectName(const Rect& r) {
    std::wstring first = cellName(r.column1, r.row1);
    if (r.column1 == r.column2 && r.row1 == r.row2) return first;
    return first + L":" + cellName(r.column2, r.row2);
}

// "B12" → column 2, row 12; false for anything else.
bool parseCell(const std::wstring& text, int& column, int& row) {
    size_t i = 0;
    column = 0;
    while (i < text.size() && std::iswalpha(text[i])) column = column * 26 + (std::towupper(text[i++]) - L'A' + 1);
    if (i == 0 || i == text.size()) return false;
    row = 0;
    for (; i < text.size(); ++i) {
        if (!std::iswdigit(text[i])) return false;
        row = row * 10 + (text[i] - L'0');
    }
    return row > 0;
}

bool isOmitted(const VARIANT& v) { return v.vt == VT_ERROR && v.scode == DISP_E_PARAMNOTFOUND; }

std::wstring textOf(const VARIANT& v) {
    if (isOmitted(v)) return L"<omitted>";
    if (v.vt == VT_BOOL) return v.boolVal ? L"1" : L"0";
    VARIANT text;
    VariantInit(&text);
    std::wstring result;
    if (SUCCEEDED(VariantChangeType(&text, const_cast<VARIANT*>(&v), 0, VT_BSTR)) && text.bstrVal)
        result = text.bstrVal;
    VariantClear(&text);
    return result;
}

std::wstring typedText(const VARIANT& v) {
    std::wstring type = v.vt == VT_I2 ? L"short " : v.vt == VT_BSTR ? L"" : v.vt == VT_I4 ? L"long " : L"";
    return type + textOf(v);
}

int intOf(const VARIANT& v) {
    VARIANT number;
    VariantInit(&number);
    int result = 0;
    if (SUCCEEDED(VariantChangeType(&number, const_cast<VARIANT*>(&v), 0, VT_I4))) result = number.lVal;
    return result;
}

class Object : public IDispatch {
public:
    Object(Kind kind, Rect rect = {}, int edge = 0) : m_kind(kind), m_rect(rect), m_edge(edge) {
        InterlockedIncrement(&g_objects);
    }
    virtual ~Object() { InterlockedDecrement(&g_objects); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IDispatch) {
            *out = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&m_references)); }
    ULONG STDMETHODCALLTYPE Release() override {
        LONG left = InterlockedDecrement(&m_references);
        if (left == 0) delete this;
        return ULONG(left);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        HRESULT result = S_OK;
        for (UINT n = 0; n < count; ++n) {
            ids[n] = DISPID_UNKNOWN;
            for (DISPID m = 0; m < kMemberCount; ++m)
                if (_wcsicmp(names[n], kMembers[m]) == 0) ids[n] = m + 1;
            if (ids[n] == DISPID_UNKNOWN) result = DISP_E_UNKNOWNNAME;
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                                     EXCEPINFO* exception, UINT*) override {
        if (member < 1 || member > kMemberCount) return DISP_E_MEMBERNOTFOUND;
        std::wstring name = kMembers[member - 1];
        std::vector<VARIANT> arguments;  // in the caller's order
        for (UINT i = parameters->cArgs; i > parameters->cNamedArgs; --i)
            arguments.push_back(parameters->rgvarg[i - 1]);
        if (flags & DISPATCH_PROPERTYPUT) {
            if (parameters->cArgs < 1) return DISP_E_BADPARAMCOUNT;
            const VARIANT& value = parameters->rgvarg[0];
            g_sheet.calls.push_back(label() + L"." + name + L"=" + typedText(value));
            return put(name, value) ? S_OK : DISP_E_MEMBERNOTFOUND;
        }
        std::wstring call = label() + L"." + name;
        if (!arguments.empty() || (flags & DISPATCH_METHOD)) {
            call += L"(";
            for (size_t i = 0; i < arguments.size(); ++i) call += (i ? L"," : L"") + typedText(arguments[i]);
            call += L")";
        }
        g_sheet.calls.push_back(call);
        Object* answer = nullptr;
        std::wstring error;
        if (!get(name, arguments, answer, error)) {
            if (error.empty()) return DISP_E_MEMBERNOTFOUND;
            if (exception) {
                *exception = EXCEPINFO{};
                exception->scode = E_INVALIDARG;
                exception->bstrDescription = SysAllocString(error.c_str());
            }
            return DISP_E_EXCEPTION;
        }
        if (result) {
            VariantInit(result);
            if (answer) {
                result->vt = VT_DISPATCH;
                result->pdispVal = answer;
            }
        } else if (answer) {
            answer->Release();
        }
        return S_OK;
    }

private:
    std::wstring label() const {
        switch (m_kind) {
        case Kind::Application: return L"Application";
        case Kind::Workbooks: return L"Workbooks";
        case Kind::Workbook: return L"Workbook";
        case Kind::Sheets: return L"Sheets";
        case Kind::Worksheet: return L"Sheet";
        case Kind::Range: return L"Range(" + rectName(m_rect) + L")";
        case Kind::Font: return L"Range(" + rectName(m_rect) + L").Font";
        case Kind::Borders: return L"Range(" + rectName(m_rect) + L").Borders";
        case Kind::Border: return L"Range(" + rectName(m_rect) + L").Borders(" + std::to_wstring(m_edge) + L")";
        }
        return L"?";
    }

    template <class Change>
    void eachCell(Change change, bool lastRowOnly = false) {
        for (int row = lastRowOnly ? m_rect.row2 : m_rect.row1; row <= m_rect.row2; ++row)
            for (int column = m_rect.column1; column <= m_rect.column2; ++column)
                change(g_sheet.cells[cellName(column, row)]);
    }

    void merge(const Rect& area) {
        std::wstring name = rectName(area);
        g_sheet.merges.push_back(name);
        Object(Kind::Range, area).eachCell([&](Cell& cell) { cell.mergeArea = name; });
    }

    bool put(const std::wstring& name, const VARIANT& value) {
        switch (m_kind) {
        case Kind::Application:
            if (name == L"Visible")
                g_sheet.visible = intOf(value) != 0;
            else if (name == L"UserControl")
                g_sheet.userControl = intOf(value) != 0;
            else
                return false;
            return true;
        case Kind::Range:
            if (name == L"NumberFormat")
                eachCell([&](Cell& c) { c.numberFormat = textOf(value); });
            else if (name == L"WrapText")
                eachCell([&](Cell& c) { c.wrapText = intOf(value) != 0; });
            else if (name == L"Value2")
                eachCell([&](Cell& c) { c.value = textOf(value); });
            else if (name == L"HorizontalAlignment")
                eachCell([&](Cell& c) { c.horizontalAlignment = intOf(value); });
            else if (name == L"ColumnWidth")
                for (int column = m_rect.column1; column <= m_rect.column2; ++column)
                    g_sheet.columnWidths[columnLetters(column)] = intOf(value);
            else if (name == L"RowHeight")
                for (int row = m_rect.row1; row <= m_rect.row2; ++row) g_sheet.rowHeights[row] = intOf(value);
            else if (name == L"MergeCells") {
                if (intOf(value)) merge(m_rect);
            } else
                return false;
            return true;
        case Kind::Font:
            if (name == L"Bold")
                eachCell([&](Cell& c) { c.bold = intOf(value) != 0; });
            else if (name == L"Size")
                eachCell([&](Cell& c) { c.fontSize = intOf(value); });
            else
                return false;
            return true;
        case Kind::Borders:
            if (name != L"Weight") return false;
            eachCell([&](Cell& c) { c.borderWeight = intOf(value); });
            return true;
        case Kind::Border:
            if (m_edge != 9) return name == L"LineStyle" || name == L"Weight";
            if (name == L"LineStyle")
                eachCell([&](Cell& c) { c.bottomLineStyle = short(intOf(value)); }, true);
            else if (name == L"Weight")
                eachCell([&](Cell& c) { c.bottomWeight = intOf(value); }, true);
            else
                return false;
            return true;
        default: return false;
        }
    }

    bool get(const std::wstring& name, const std::vector<VARIANT>& arguments, Object*& answer, std::wstring& error) {
        switch (m_kind) {
        case Kind::Application:
            if (name != L"Workbooks") return false;
            answer = new Object(Kind::Workbooks);
            return true;
        case Kind::Workbooks:
            if (name != L"Add") return false;
            ++g_sheet.workbooksAdded;
            answer = new Object(Kind::Workbook);
            return true;
        case Kind::Workbook:
            if (name != L"Sheets") return false;
            answer = new Object(Kind::Sheets);
            return true;
        case Kind::Sheets:
            if (name != L"Item" || arguments.size() != 1 || intOf(arguments[0]) != 1) return false;
            answer = new Object(Kind::Worksheet);
            return true;
        case Kind::Worksheet: {
            if (name != L"Range" || arguments.empty()) return false;
            Rect rect;
            std::wstring first = textOf(arguments[0]);
            std::wstring last = arguments.size() > 1 && !isOmitted(arguments[1]) ? textOf(arguments[1]) : first;
            if (!parseCell(first, rect.column1, rect.row1) || !parseCell(last, rect.column2, rect.row2)) {
                error = L"no such cell: " + first + L"," + last;
                return false;
            }
            if (rect.column2 < rect.column1) std::swap(rect.column1, rect.column2);
            if (rect.row2 < rect.row1) std::swap(rect.row1, rect.row2);
            answer = new Object(Kind::Range, rect);
            return true;
        }
        case Kind::Range:
            if (name == L"Borders")
                answer = new Object(Kind::Borders, m_rect);
            else if (name == L"Font")
                answer = new Object(Kind::Font, m_rect);
            else if (name == L"Resize") {
                Rect rect = m_rect;
                if (arguments.size() > 0 && !isOmitted(arguments[0])) rect.row2 = rect.row1 + intOf(arguments[0]) - 1;
                if (arguments.size() > 1 && !isOmitted(arguments[1]))
                    rect.column2 = rect.column1 + intOf(arguments[1]) - 1;
                answer = new Object(Kind::Range, rect);
            } else if (name == L"Merge") {
                bool across = !arguments.empty() && !isOmitted(arguments[0]) && intOf(arguments[0]) != 0;
                if (across)
                    for (int row = m_rect.row1; row <= m_rect.row2; ++row)
                        merge({m_rect.column1, row, m_rect.column2, row});
                else
                    merge(m_rect);
            } else
                return false;
            return true;
        case Kind::Borders:
            if (name != L"Item" || arguments.size() != 1) return false;
            answer = new Object(Kind::Border, m_rect, intOf(arguments[0]));
            return true;
        default: return false;
        }
    }

    LONG m_references = 1;
    Kind m_kind;
    Rect m_rect;
    int m_edge;
};

class Factory : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *out = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (outer) return CLASS_E_NOAGGREGATION;
        auto* application = new Object(Kind::Application);
        HRESULT hr = application->QueryInterface(iid, out);
        application->Release();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

Factory g_factory;

void setKey(const std::wstring& key, const wchar_t* valueName, const std::wstring& value) {
    HKEY handle;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr) !=
        ERROR_SUCCESS)
        return;
    RegSetValueExW(handle, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   DWORD((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
}

}  // namespace

const Sheet& RecordedSheet() { return g_sheet; }
void ResetRecording() { g_sheet = Sheet{}; }

Registration::Registration() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(g_module, path, MAX_PATH);
    std::wstring classKey = kClassKey;
    setKey(classKey + L"\\InprocServer32", nullptr, path);
    setKey(classKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
    setKey(kProgIdKey, nullptr, L"Recording spreadsheet");
    setKey(std::wstring(kProgIdKey) + L"\\CLSID", nullptr, L"{6F1B2C4E-8A3D-4E5F-9B7A-1C2D3E4F5A6B}");
    ResetRecording();
}

Registration::~Registration() { RemoveRegistration(); }

void RemoveRegistration() {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgIdKey);
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kClassKey);
}

}  // namespace excel
}  // namespace kwtest

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) kwtest::excel::g_module = instance;
    return TRUE;
}

__declspec(dllexport) HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID classId, REFIID iid, void** out) {
    if (classId != kwtest::excel::kServerClass) return CLASS_E_CLASSNOTAVAILABLE;
    return kwtest::excel::g_factory.QueryInterface(iid, out);
}

__declspec(dllexport) HRESULT STDAPICALLTYPE DllCanUnloadNow() { return S_FALSE; }
}
