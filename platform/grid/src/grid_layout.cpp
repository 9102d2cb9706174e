/*
 * Turns layout XML into a GridLayout and colour texts into COLORREF values. ParseGridLayout runs a
 * LayoutReader over a local layout; Expat calls back into the reader, whose depth and section
 * flags decide which elements count. Elements it does not know are passed over, while a bad number
 * or colour stops the parse. The first fault's message is kept, and the caller's layout is
 * replaced only after a clean read.
 */
#include "grid/grid_layout.h"

#include <expat.h>

#include <windows.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <cwchar>

namespace kwgrid {

namespace {

// Expat hands out UTF-8.
CString fromUtf8(const XML_Char* text) {
    // Zero length returns early because MultiByteToWideChar treats it as an error.
    int length = int(strlen(text));
    if (length == 0) return CString();
    // The first call only measures. With an explicit length no terminator is counted: the six
    // UTF-8 bytes of 参数 give n = 2.
    int n = MultiByteToWideChar(CP_UTF8, 0, text, length, nullptr, 0);
    CString out;
    MultiByteToWideChar(CP_UTF8, 0, text, length, out.GetBufferSetLength(n), n);
    out.ReleaseBuffer(n);
    return out;
}

// Element and attribute names compare without ASCII case.
bool sameName(const XML_Char* a, const wchar_t* b) { return fromUtf8(a).CompareNoCase(b) == 0; }

// Expat passes name, value, name, value and a closing null, hence the step of 2. A missing
// attribute and an empty one both give an empty text; hasAttribute tells them apart.
CString attribute(const XML_Char** attributes, const wchar_t* name) {
    for (int i = 0; attributes[i]; i += 2)
        if (sameName(attributes[i], name)) return fromUtf8(attributes[i + 1]);
    return CString();
}

bool hasAttribute(const XML_Char** attributes, const wchar_t* name) {
    for (int i = 0; attributes[i]; i += 2)
        if (sameName(attributes[i], name)) return true;
    return false;
}

// A whole decimal number that fits an int, or nothing.
bool readInt(const CString& text, int& value) {
    CString t = text;
    t.Trim();
    if (t.IsEmpty()) return false;
    wchar_t* end = nullptr;
    // wcstoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    const long long v = wcstoll(t.GetString(), &end, 10);
    // "85px" stops at the p and fails; 3000000000 fits a long long but not an int and fails too.
    // The value is then left as it was.
    if (*end != L'\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    value = int(v);
    return true;
}

bool isTrue(const CString& text) { return text.CompareNoCase(L"true") == 0 || text == L"1"; }

int alignmentOf(const CString& text, int fallback) {
    if (text.CompareNoCase(L"left") == 0) return kAlignLeft;
    if (text.CompareNoCase(L"right") == 0) return kAlignRight;
    if (text.CompareNoCase(L"center") == 0) return kAlignCenter;
    return fallback;
}

// Collects the layout while Expat walks the text; the first fault stops it.
class LayoutReader {
public:
    explicit LayoutReader(GridLayout& layout) : m_layout(layout) {}

    bool Read(const CString& xml, CString& error) {
        // The text is UTF-16 whatever its declaration says; the parser is
        // told so, which overrides a declared encoding such as GB2312.
        XML_Parser parser = XML_ParserCreate("UTF-16LE");
        if (!parser) {
            error = L"内存不足, 无法读取表格设置";
            return false;
        }
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &LayoutReader::onStart, &LayoutReader::onEnd);
        // Must be set before XML_Parse, since fail() stops the parser through it from inside the
        // callbacks.
        m_parser = parser;
        // Expat wants bytes, not characters; XML_TRUE says that this one call holds the whole
        // text.
        bool ok = XML_Parse(parser, reinterpret_cast<const char*>(xml.GetString()),
                            int(xml.GetLength() * sizeof(wchar_t)), XML_TRUE) == XML_STATUS_OK;
        // A stop from fail() also ends in an error status, but its own message is already set and
        // is kept. Line and error code have to be read before the parser is freed.
        if (!ok && m_error.IsEmpty())
            m_error.Format(L"表格设置不是有效的XML(第%d行): %s", int(XML_GetCurrentLineNumber(parser)),
                           fromUtf8(XML_ErrorString(XML_GetErrorCode(parser))).GetString());
        XML_ParserFree(parser);
        if (ok && m_error.IsEmpty() && !m_sawRoot) m_error = L"表格设置缺少GridSet元素";
        error = m_error;
        return m_error.IsEmpty();
    }

private:
    void fail(const CString& message) {
        // The first message wins: section() runs on after a bad Width and may meet a bad colour as
        // well.
        if (m_error.IsEmpty()) m_error = message;
        XML_StopParser(m_parser, XML_FALSE);
    }

    void start(const XML_Char* name, const XML_Char** attrs) {
        // The root is depth 1. Below it the flags decide, not the depth, so a Section outside
        // GridHeaderFace is ignored.
        ++m_depth;
        if (m_depth == 1) {
            if (!sameName(name, L"GridSet")) return fail(L"表格设置的根元素不是GridSet");
            m_sawRoot = true;
            return;
        }
        if (sameName(name, L"GridHeaderFace"))
            m_inHeader = true;
        else if (sameName(name, L"GridStytle"))
            m_inStyle = true;
        else if (m_inHeader && sameName(name, L"Section"))
            section(attrs);
        else if (m_inStyle && sameName(name, L"HeaderStytle"))
            number(attrs, L"Height", m_layout.headerHeight);
        else if (m_inStyle && sameName(name, L"Rows"))
            number(attrs, L"Height", m_layout.rowHeight);
        else if (m_inStyle && sameName(name, L"FixedPart"))
            fixedPart(attrs);
    }

    void end(const XML_Char* name) {
        --m_depth;
        if (sameName(name, L"GridHeaderFace"))
            m_inHeader = false;
        else if (sameName(name, L"GridStytle"))
            m_inStyle = false;
    }

    void number(const XML_Char** attrs, const wchar_t* name, int& target) {
        // An absent attribute keeps the target's default, such as width 64 or fixed count -1; one
        // that is present but empty is a fault.
        if (!hasAttribute(attrs, name)) return;
        int value = 0;
        if (!readInt(attribute(attrs, name), value) || value < 0)
            return fail(CString(L"表格设置的") + name + L"不是有效的数字: " + attribute(attrs, name));
        target = value;
    }

    void section(const XML_Char** attrs) {
        GridSectionLayout s;
        s.caption = attribute(attrs, L"Caption");
        s.columnName = attribute(attrs, L"ColumnName");
        number(attrs, L"Width", s.width);
        s.alignment = alignmentOf(attribute(attrs, L"Alignment"), kAlignLeft);
        s.headerAlignment = alignmentOf(attribute(attrs, L"HeaderAlignment"), kAlignCenter);
        s.wordWrap = isTrue(attribute(attrs, L"WordWrap"));
        // Either attribute makes the column read-only. Without both it stays editable, since an
        // absent Enable reads as empty, not "0".
        s.readOnly = attribute(attrs, L"Enable") == L"0" || attribute(attrs, L"DisEnable").CompareNoCase(L"TRUE") == 0;
        if (hasAttribute(attrs, L"ColumnColor")) {
            if (!ParseRgbText(attribute(attrs, L"ColumnColor"), s.color))
                return fail(L"表格设置的ColumnColor不是有效的颜色: " + attribute(attrs, L"ColumnColor"));
            s.hasColor = true;
        }
        // Also reached after a bad Width; the entry does no harm, as the whole layout is then
        // discarded.
        m_layout.sections.push_back(s);
    }

    void fixedPart(const XML_Char** attrs) {
        number(attrs, L"count", m_layout.fixedCount);
        m_layout.fixedFlat = isTrue(attribute(attrs, L"Flat"));
        if (hasAttribute(attrs, L"GridColor")) {
            if (!ParseRgbText(attribute(attrs, L"GridColor"), m_layout.fixedGridColor))
                return fail(L"表格设置的GridColor不是有效的颜色: " + attribute(attrs, L"GridColor"));
            // The flag is needed because black, RGB(0,0,0), equals the default colour value 0.
            m_layout.hasFixedGridColor = true;
        }
    }

    // Expat calls plain functions, so these static ones get the reader back from the pointer given
    // to XML_SetUserData.
    static void XMLCALL onStart(void* self, const XML_Char* name, const XML_Char** attrs) {
        static_cast<LayoutReader*>(self)->start(name, attrs);
    }
    static void XMLCALL onEnd(void* self, const XML_Char* name) { static_cast<LayoutReader*>(self)->end(name); }

    GridLayout& m_layout;
    XML_Parser m_parser = nullptr;
    CString m_error;
    int m_depth = 0;
    bool m_sawRoot = false;
    bool m_inHeader = false;
    bool m_inStyle = false;
};

}  // namespace

bool ParseGridLayout(const CString& xml, GridLayout& layout, CString& error) {
    // Reading into a local keeps a half-read layout from the caller. The error text is replaced
    // either way and is empty on success.
    GridLayout read;
    if (!LayoutReader(read).Read(xml, error)) return false;
    layout = std::move(read);
    return true;
}

bool ParseRgbText(const CString& text, COLORREF& color) {
    CString t = text;
    t.Remove(L' ');
    if (t.GetLength() < 6 || t.Left(4).CompareNoCase(L"RGB(") != 0 || t.Right(1) != L")") return false;
    // "RGB(255,255,64)" has 15 characters, so the inner part is the 10 from index 4: "255,255,64".
    CString inner = t.Mid(4, t.GetLength() - 5);
    int parts[3];
    int start = 0;
    for (int i = 0; i < 3; ++i) {
        int comma = inner.Find(L',', start);
        // The first two parts must end at a comma and the third must not: "1,2" fails at the
        // second part, "1,2,3,4" at the third.
        if ((i < 2) != (comma >= 0)) return false;
        CString part = i < 2 ? inner.Mid(start, comma - start) : inner.Mid(start);
        if (!readInt(part, parts[i]) || parts[i] < 0 || parts[i] > 255) return false;
        start = comma + 1;
    }
    // Written only once all three parts have passed, so a refused text leaves the colour as it
    // was.
    color = RGB(parts[0], parts[1], parts[2]);
    return true;
}

}  // namespace kwgrid
