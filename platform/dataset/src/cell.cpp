#include "cell.h"

#include "base64.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>

namespace kwdataset {

namespace {

std::wstring_view trimmed(std::wstring_view text) {
    while (!text.empty() && (text.front() == L' ' || text.front() == L'\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\t')) text.remove_suffix(1);
    return text;
}

// The ASCII form of a number text; nothing when it holds another character.
std::optional<std::string> narrowed(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        if (c > 0x7F) return std::nullopt;
        out.push_back(char(c));
    }
    return out;
}

CString widened(const char* text, size_t length) {
    CString out;
    wchar_t* p = out.GetBufferSetLength(int(length));
    for (size_t i = 0; i < length; ++i) p[i] = wchar_t(text[i]);
    out.ReleaseBuffer(int(length));
    return out;
}

int clampToInt(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v); }

// The leading integer of a text, as _wtoi reads it.
int leadingInteger(const CString& text) {
    const wchar_t* p = text.GetString();
    while (iswspace(*p)) ++p;
    bool negative = *p == L'-';
    if (*p == L'-' || *p == L'+') ++p;
    long long v = 0;
    for (; *p >= L'0' && *p <= L'9'; ++p) {
        v = v * 10 + (*p - L'0');
        if (v > 1LL + INT_MAX) v = 1LL + INT_MAX;
    }
    return clampToInt(negative ? -v : v);
}

template <class T>
int order(const T& a, const T& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

}  // namespace

std::optional<Kind> kindOfType(int type) {
    switch (type) {
    case DM_FIELD_STRING:
    case DM_FIELD_WSTRING: return Kind::Text;
    case DM_FIELD_INTEGER: return Kind::Integer;
    case DM_FIELD_FLOAT: return Kind::Float;
    case DM_FIELD_BINARY: return Kind::Binary;
    default: return std::nullopt;
    }
}

bool parseInteger(std::string_view text, long long& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool parseFloat(std::string_view text, double& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

size_t formatInteger(long long value, char* buffer) {
    return size_t(std::to_chars(buffer, buffer + 32, value).ptr - buffer);
}

size_t formatFloat(double value, char* buffer) {
    return size_t(std::to_chars(buffer, buffer + 32, value).ptr - buffer);
}

CString toText(const NDataModelCell& cell) {
    char buffer[32];
    switch (cell.index()) {
    case 1: return widened(buffer, formatInteger(std::get<long long>(cell), buffer));
    case 2: return widened(buffer, formatFloat(std::get<double>(cell), buffer));
    case 3: return std::get<CString>(cell);
    case 4: {
        const auto& bytes = std::get<NDataModelBytes>(cell).Get();
        std::wstring text;
        text.reserve((bytes.size() + 2) / 3 * 4);
        appendBase64(bytes.data(), bytes.size(), text);
        return CString(text.data(), int(text.size()));
    }
    default: return CString();
    }
}

std::optional<NDataModelCell> fromText(Kind kind, std::wstring_view text) {
    if (kind == Kind::Text) return NDataModelCell(text.empty() ? CString() : CString(text.data(), int(text.size())));
    if (kind == Kind::Binary) {
        if (text.empty()) return NDataModelCell();
        auto bytes = decodeBase64(text);
        if (!bytes) return std::nullopt;
        return NDataModelCell(NDataModelBytes(std::move(*bytes)));
    }
    text = trimmed(text);
    if (text.empty()) return NDataModelCell();
    auto ascii = narrowed(text);
    if (!ascii) return std::nullopt;
    if (kind == Kind::Integer) {
        long long v;
        if (!parseInteger(*ascii, v)) return std::nullopt;
        return NDataModelCell(v);
    }
    double v;
    if (!parseFloat(*ascii, v)) return std::nullopt;
    return NDataModelCell(v);
}

std::optional<NDataModelCell> convert(const NDataModelCell& cell, Kind kind) {
    static const Kind kindOfIndex[] = {Kind::Text, Kind::Integer, Kind::Float, Kind::Text, Kind::Binary};
    if (cell.index() == 0 || kindOfIndex[cell.index()] == kind) return cell;
    CString text = toText(cell);
    return fromText(kind, std::wstring_view(text.GetString(), size_t(text.GetLength())));
}

int toInteger(const NDataModelCell& cell) {
    switch (cell.index()) {
    case 1: return clampToInt(std::get<long long>(cell));
    case 2: {
        double v = std::trunc(std::get<double>(cell));
        if (std::isnan(v)) return 0;
        return v >= double(INT_MAX) ? INT_MAX : v <= double(INT_MIN) ? INT_MIN : int(v);
    }
    case 3: return leadingInteger(std::get<CString>(cell));
    default: return 0;
    }
}

double toFloat(const NDataModelCell& cell) {
    switch (cell.index()) {
    case 1: return double(std::get<long long>(cell));
    case 2: return std::get<double>(cell);
    case 3: return wcstod(std::get<CString>(cell).GetString(), nullptr);
    default: return 0.0;
    }
}

int compare(const NDataModelCell& a, const NDataModelCell& b) {
    auto isEmpty = [](const NDataModelCell& c) {
        return c.index() == 0 || (c.index() == 3 && std::get<CString>(c).IsEmpty());
    };
    bool emptyA = isEmpty(a), emptyB = isEmpty(b);
    if (emptyA || emptyB) return int(emptyB) - int(emptyA);
    if (a.index() != b.index()) return order(a.index(), b.index());
    switch (a.index()) {
    case 1: return order(std::get<long long>(a), std::get<long long>(b));
    case 2: return order(std::get<double>(a), std::get<double>(b));
    case 3: {
        const CString& x = std::get<CString>(a);
        const CString& y = std::get<CString>(b);
        int c = std::wstring_view(x.GetString(), size_t(x.GetLength()))
                    .compare(std::wstring_view(y.GetString(), size_t(y.GetLength())));
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    case 4: return order(std::get<NDataModelBytes>(a).Get(), std::get<NDataModelBytes>(b).Get());
    default: return 0;
    }
}

}  // namespace kwdataset
