#include "dataset_xml.h"

#include "base64.h"
#include "cell.h"
#include "xml_values.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <cwchar>
#include <memory>
#include <new>
#include <system_error>

namespace kwdataset {

namespace {

// A document may not ask for more cells than this (fields times rows), so a
// few bytes of <Row/> cannot make the loader allocate gigabytes.
const size_t kMaxCells = size_t(1) << 25;

// At least the number of rows of a document: every row starts with "<Row".
// The text is read in blocks of a fixed length, which the compiler turns
// into vector code.
size_t countRows(std::wstring_view xml) {
    const wchar_t* text = xml.data();
    const auto rowAt = [text](size_t i) {
        return unsigned(text[i] == L'<') & unsigned(text[i + 1] == L'R') & unsigned(text[i + 2] == L'o') &
               unsigned(text[i + 3] == L'w');
    };
    const size_t kBlock = 64;
    size_t count = 0;
    size_t i = 0;
    for (; i + kBlock + 3 <= xml.size(); i += kBlock) {
        unsigned inBlock = 0;
        for (size_t j = 0; j < kBlock; ++j) inBlock += rowAt(i + j);
        count += inBlock;
    }
    for (; i + 4 <= xml.size(); ++i) count += rowAt(i);
    return count;
}

bool isSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The entity that stands for a character in an attribute value, or nothing.
// Tabs and line ends are written as references because a reader turns them
// into spaces otherwise.
std::wstring_view entityOf(wchar_t c) {
    switch (c) {
    case L'&': return L"&amp;";
    case L'<': return L"&lt;";
    case L'>': return L"&gt;";
    case L'"': return L"&quot;";
    case L'\t': return L"&#9;";
    case L'\n': return L"&#10;";
    case L'\r': return L"&#13;";
    default: return {};
    }
}

// The length of the text with its entities, or nothing when XML cannot carry
// it (control characters, unpaired surrogates, U+FFFE and U+FFFF).
std::optional<size_t> escapedLength(std::wstring_view text) {
    size_t length = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c < 0x40) {  // every character that needs a second look is below '@' or a surrogate
            if (const std::wstring_view entity = entityOf(c); !entity.empty())
                length += entity.size() - 1;
            else if (c < 0x20)
                return std::nullopt;
        } else if (c >= 0xD800) {
            if (c == 0xFFFE || c == 0xFFFF) return std::nullopt;
            if (isSurrogate(c)) {
                if (c >= 0xDC00 || i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                    return std::nullopt;
                ++i;
            }
        }
    }
    return length;
}

// The document being written, straight into the buffer of the CString it
// becomes. room(n) makes space for n more characters; the puts after it
// store without further checks.
class XmlText {
public:
    using value_type = wchar_t;  // for appendBase64

    explicit XmlText(size_t expected) { grow(expected); }

    void room(size_t n) {
        if (size_t(m_end - m_at) < n) grow(n);
    }
    void push_back(wchar_t c) { *m_at++ = c; }
    void put(std::wstring_view text) {
        wmemcpy(m_at, text.data(), text.size());
        m_at += text.size();
    }
    void putAscii(const char* text, size_t length) {
        for (size_t i = 0; i < length; ++i) m_at[i] = wchar_t(text[i]);
        m_at += length;
    }
    void putEscaped(std::wstring_view text) {
        size_t run = 0;
        for (size_t i = 0; i < text.size(); ++i)
            if (const std::wstring_view entity = entityOf(text[i]); !entity.empty()) {
                put(text.substr(run, i - run));
                put(entity);
                run = i + 1;
            }
        put(text.substr(run));
    }

    CString take() {
        m_text.ReleaseBuffer(int(m_at - m_text.GetString()));
        return std::move(m_text);
    }

private:
    // At least doubles the room (up to the longest CString), so that a long
    // document is copied a few times only.
    void grow(size_t n) {
        const size_t used = size_t(m_at - m_text.GetString());
        if (n > size_t(INT_MAX) - used) throw std::bad_alloc();
        const size_t doubled = std::min(2 * size_t(m_end - m_text.GetString()), size_t(INT_MAX));
        const size_t capacity = std::max(used + n, doubled);
        m_text.ReleaseBuffer(int(used));
        wchar_t* buffer = m_text.GetBuffer(int(capacity));
        m_at = buffer + used;
        m_end = buffer + capacity;
    }

    CString m_text;
    wchar_t* m_at = const_cast<wchar_t*>(m_text.GetString());
    wchar_t* m_end = m_at;
};

// The longest number text, with room to spare.
const size_t kNumberRoom = 32;

// Per field, the attribute names with their opening quote (L" v3=\""),
// made once per document.
struct AttributeNames {
    explicit AttributeNames(size_t fieldCount) {
        for (size_t i = 0; i < fieldCount; ++i) {
            const std::wstring index = std::to_wstring(i);
            value.push_back(L" v" + index + L"=\"");
            encoded.push_back(L" e" + index + L"=\"");
        }
    }
    std::vector<std::wstring> value, encoded;
};

void putNumber(XmlText& out, const std::wstring& name, const char* digits, size_t length) {
    out.room(name.size() + length + 1);
    out.put(name);
    out.putAscii(digits, length);
    out.push_back(L'"');
}

void putBase64(XmlText& out, const std::wstring& name, const BYTE* data, size_t length) {
    out.room(name.size() + (length + 2) / 3 * 4 + 1);
    out.put(name);
    appendBase64(data, length, out);
    out.push_back(L'"');
}

void putText(XmlText& out, const AttributeNames& names, size_t index, const CString& text) {
    const std::wstring_view view(text.GetString(), size_t(text.GetLength()));
    const std::optional<size_t> length = escapedLength(view);
    if (!length) {
        putBase64(out, names.encoded[index], reinterpret_cast<const BYTE*>(view.data()), view.size() * sizeof(wchar_t));
        return;
    }
    const std::wstring& name = names.value[index];
    out.room(name.size() + *length + 1);
    out.put(name);
    if (*length == view.size())
        out.put(view);
    else
        out.putEscaped(view);
    out.push_back(L'"');
}

void putCell(XmlText& out, const AttributeNames& names, size_t index, const NDataModelCell& cell) {
    char digits[kNumberRoom];
    switch (cell.index()) {
    case 1: putNumber(out, names.value[index], digits, formatInteger(std::get<long long>(cell), digits)); break;
    case 2: putNumber(out, names.value[index], digits, formatFloat(std::get<double>(cell), digits)); break;
    case 3: putText(out, names, index, std::get<CString>(cell)); break;
    case 4: {
        const auto& bytes = std::get<NDataModelBytes>(cell).Get();
        putBase64(out, names.value[index], bytes.data(), bytes.size());
        break;
    }
    default: break;
    }
}

class Reader {
public:
    explicit Reader(std::wstring_view xml) : m_parser(XML_ParserCreate("UTF-16LE")), m_xml(xml) {
        if (!m_parser) throw std::bad_alloc();
        XML_SetUserData(m_parser, this);
        XML_SetElementHandler(m_parser, &Reader::onStart, &Reader::onEnd);
        XML_SetCharacterDataHandler(m_parser, &Reader::onText);
        XML_SetStartDoctypeDeclHandler(m_parser, &Reader::onDoctype);
    }
    ~Reader() { XML_ParserFree(m_parser); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    std::optional<XmlDataSet> read() {
        // The parser copies what it is given: pieces keep that copy small enough
        // to stay in the processor's cache.
        const size_t piece = size_t(1) << 16;
        size_t at = 0;
        do {
            size_t n = std::min(piece, m_xml.size() - at);
            bool last = at + n == m_xml.size();
            if (XML_Parse(m_parser, reinterpret_cast<const char*>(m_xml.data() + at), int(n * sizeof(wchar_t)), last) !=
                    XML_STATUS_OK ||
                m_failed)
                return std::nullopt;
            at += n;
        } while (at < m_xml.size());
        if (!m_fieldsDone || !handOver() || (m_cellThread && !m_cellThread->finish())) return std::nullopt;
        return std::move(m_doc);
    }

private:
    enum class Where { Outside, Root, Fields, Rows, Leaf };

    void fail() {
        m_failed = true;
        XML_StopParser(m_parser, XML_FALSE);
    }

    static void XMLCALL onStart(void* self, const XML_Char* name, const XML_Char** attributes) {
        auto* reader = static_cast<Reader*>(self);
        try {
            if (!reader->start(name, attributes)) reader->fail();
        } catch (...) {
            reader->fail();
        }
    }
    static void XMLCALL onEnd(void* self, const XML_Char*) {
        auto* reader = static_cast<Reader*>(self);
        try {
            if (!reader->end()) reader->fail();
        } catch (...) {
            reader->fail();
        }
    }
    static void XMLCALL onText(void* self, const XML_Char* text, int length) {
        for (int i = 0; i < length; ++i)
            if (text[i] != ' ' && text[i] != '\t' && text[i] != '\n' && text[i] != '\r') {
                static_cast<Reader*>(self)->fail();
                return;
            }
    }
    static void XMLCALL onDoctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        static_cast<Reader*>(self)->fail();
    }

    bool start(const char* name, const char** attributes) {
        switch (m_where) {
        case Where::Outside:
            if (strcmp(name, "DataSet") != 0 || attributes[0]) return false;
            m_where = Where::Root;
            return true;
        case Where::Root:
            if (attributes[0]) return false;
            if (strcmp(name, "Fields") == 0 && !m_fieldsSeen) {
                m_fieldsSeen = true;
                m_where = Where::Fields;
                return true;
            }
            if (strcmp(name, "Rows") == 0 && m_fieldsDone && !m_rowsSeen) {
                m_rowsSeen = true;
                m_where = Where::Rows;
                return true;
            }
            return false;
        case Where::Fields:
            if (strcmp(name, "Field") != 0 || !field(attributes)) return false;
            break;
        case Where::Rows:
            if (strcmp(name, "Row") != 0 || !row(attributes)) return false;
            break;
        case Where::Leaf: return false;
        }
        m_leafParent = m_where;
        m_where = Where::Leaf;
        return true;
    }

    bool end() {
        switch (m_where) {
        case Where::Leaf: m_where = m_leafParent; return true;
        case Where::Fields:
            m_fieldsDone = true;
            m_where = Where::Root;
            return fieldsDone();
        case Where::Rows: m_where = Where::Root; return true;
        default: m_where = Where::Outside; return true;
        }
    }

    // The layout is known: refuse a document too large to hold before any row
    // is made (a row takes at least six characters, "<Row/>", and starts with
    // "<Row"), and make room for every row's cells.
    bool fieldsDone() {
        const size_t fields = std::max<size_t>(m_doc.fields.size(), 1);
        const size_t rows = countRows(m_xml);
        if (m_xml.size() / 6 * fields > kMaxCells && rows * fields > kMaxCells) return false;
        for (auto& column : m_doc.columns) column.reserve(std::min(rows, kMaxCells / fields));
        m_cells = std::make_unique<CellMaker>(std::move(m_kinds), m_doc.columns);
        // A second thread is worth its start from a few batches on.
        if (rows >= 2 * RowBatch::kRows) {
            try {
                m_cellThread = std::make_unique<CellThread>(*m_cells);
            } catch (const std::system_error&) {
                // Without a second thread the cells are made on this one.
            }
        }
        return true;
    }

    bool field(const char** attributes) {
        const char* fieldName = nullptr;
        const char* type = nullptr;
        for (; *attributes; attributes += 2) {
            if (strcmp(attributes[0], "Name") == 0)
                fieldName = attributes[1];
            else if (strcmp(attributes[0], "Type") == 0)
                type = attributes[1];
            else
                return false;
        }
        long long code;
        if (!fieldName || !*fieldName || !type || !parseInteger(type, code) || code < 0 || code > 255 ||
            !kindOfType(int(code)))
            return false;
        CString name = fromCheckedUtf8(fieldName, strlen(fieldName));
        for (const auto& f : m_doc.fields)
            if (f.name.CompareNoCase(name) == 0) return false;
        m_doc.fields.push_back({name, int(code)});
        m_doc.columns.emplace_back();
        m_kinds.push_back(*kindOfType(int(code)));
        return true;
    }

    bool row(const char** attributes) {
        for (; *attributes; attributes += 2) {
            const char* key = attributes[0];
            size_t index;
            if ((key[0] != 'v' && key[0] != 'e') || !fieldIndex(key + 1, index) || index >= m_doc.fields.size())
                return false;
            m_batch.add(index, key[0] == 'e', attributes[1]);
        }
        m_batch.endRow();
        return !m_batch.full() || handOver();
    }

    // Hands the rows read since the last time over to be made into cells.
    bool handOver() {
        m_doc.rowCount += m_batch.rowCount();
        if (m_cellThread) {
            if (!m_cellThread->hand(m_batch)) return false;
        } else {
            m_cells->make(m_batch);
            if (m_cells->failed()) return false;
        }
        m_batch.clear();
        return true;
    }

    // Decimal digits without sign or leading zeros.
    static bool fieldIndex(const char* digits, size_t& index) {
        if (*digits < '0' || *digits > '9' || (digits[0] == '0' && digits[1])) return false;
        index = 0;
        for (; *digits; ++digits) {
            if (*digits < '0' || *digits > '9' || index > kMaxCells) return false;
            index = index * 10 + size_t(*digits - '0');
        }
        return true;
    }

    XML_Parser m_parser;
    std::wstring_view m_xml;
    Where m_where = Where::Outside;
    Where m_leafParent = Where::Outside;
    bool m_fieldsSeen = false;
    bool m_fieldsDone = false;
    bool m_rowsSeen = false;
    bool m_failed = false;
    XmlDataSet m_doc;
    std::vector<Kind> m_kinds;
    RowBatch m_batch;
    // On the heap, away from the members written for every row: a second
    // thread uses them, and sharing a cache line would slow both threads.
    std::unique_ptr<CellMaker> m_cells;
    // Last, so that it is stopped before what it uses goes.
    std::unique_ptr<CellThread> m_cellThread;
};

}  // namespace

bool isXmlSafe(std::wstring_view text) { return escapedLength(text).has_value(); }

CString writeXml(const std::vector<NDataModelField>& fields, const std::vector<std::vector<NDataModelCell>>& columns,
                 const std::vector<uint32_t>& order) {
    // A guess at the length, from short values; the text grows past it if need be.
    const size_t guess = 64 + fields.size() * 48 + order.size() * (16 + fields.size() * 12);
    XmlText out(std::min(guess, size_t(INT_MAX)));
    char digits[kNumberRoom];
    out.room(32);
    out.put(L"<DataSet><Fields>");
    for (const auto& field : fields) {
        const std::wstring_view name(field.name.GetString(), size_t(field.name.GetLength()));
        out.room(name.size() * 6 + 32 + kNumberRoom);
        out.put(L"<Field Name=\"");
        out.putEscaped(name);
        out.put(L"\" Type=\"");
        out.putAscii(digits, formatInteger(field.type, digits));
        out.put(L"\"/>");
    }
    out.room(32);
    out.put(L"</Fields><Rows>");
    const AttributeNames names(columns.size());
    for (uint32_t slot : order) {
        out.room(4);
        out.put(L"<Row");
        for (size_t i = 0; i < columns.size(); ++i) putCell(out, names, i, columns[i][slot]);
        out.room(2);
        out.put(L"/>");
    }
    out.room(32);
    out.put(L"</Rows></DataSet>");
    return out.take();
}

std::optional<XmlDataSet> readXml(std::wstring_view xml) {
    Reader reader(xml);
    return reader.read();
}

}  // namespace kwdataset
