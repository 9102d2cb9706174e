// The drawing file, version 1.
//
// A drawing is stored as a sequence of bytes, little-endian throughout:
//
//   header   magic     4 bytes  "KWVD"
//            version   u16      1
//            count     u32      number of records that follow
//   record   kind      u8       1 text, 2 text parameter, 3 line, 4 circle, 5 arc, 6 polyline
//            length    u32      number of bytes of the body that follows
//            body               the fields of the drawable, in the order below
//
// The file ends right after the last record. Records are in drawing order.
//
// Fields:
//   colour   u32  COLORREF (0x00BBGGRR)
//   coord    f64  finite, from -1e7 to 1e7 (a point is x then y)
//   size     f64  finite, more than 0, at most 1e7 (text height, radius)
//   angle    f64  degrees, finite, from -360 to 360
//   short    i16
//   flag     u8   0 or 1
//   choice   u8   below the number of choices
//   count    u32  no more than the bytes left in the record
//   text     u32  number of UTF-16 code units, then the units, UTF-16LE; no zero unit
//
// Bodies:
//   text            colour, insertion point, height (size), alignment (choice: 0 left,
//                   1 centre, 2 right), text
//   text parameter  the text's fields, then parameter name (text), message info (text),
//                   type (short), description (text), check rule (text), link expressions (text)
//   line            colour, start point, end point, parameter name, message info
//   circle          colour, centre, radius (size), parameter name, message info
//   arc             the circle's fields, then start angle, end angle
//   polyline        colour, closed (flag), vertex count (count), then per vertex:
//                   point, name (text), info (text)
//
// A record's body must fill its length exactly. Anything else (a short or
// long file, an unknown magic, version or kind, a count or length past the
// end, a number out of range) makes the whole load fail.
#include "drawing_format.h"

#include "drawing_archive.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

static_assert(std::endian::native == std::endian::little, "the drawing file is stored in the machine's byte order");

namespace {

const char kMagic[4] = {'K', 'W', 'V', 'D'};
constexpr uint16_t kVersion = 1;
constexpr size_t kRecordHeaderBytes = sizeof(uint8_t) + sizeof(uint32_t);

// The kinds in the file, by their code (the index).
const CRuntimeClass* kindClass(size_t code) {
    static const CRuntimeClass* const classes[] = {nullptr,
                                                   RUNTIME_CLASS(CText),
                                                   RUNTIME_CLASS(CTextParm),
                                                   RUNTIME_CLASS(CLine),
                                                   RUNTIME_CLASS(CCircle),
                                                   RUNTIME_CLASS(CArc),
                                                   RUNTIME_CLASS(CPLine)};
    return code < std::size(classes) ? classes[code] : nullptr;
}

uint8_t kindCode(const CRuntimeClass* runtimeClass) {
    for (uint8_t code = 1; kindClass(code); ++code)
        if (kindClass(code) == runtimeClass) return code;
    return 0;
}

class CDrawingReader : public CDrawingArchive {
public:
    CDrawingReader(const BYTE* data, size_t size) : m_data(data), m_end(size) {}

    bool IsLoading() const override { return true; }

    void readHeader(uint32_t& count) {
        char magic[sizeof kMagic];
        transfer(magic, sizeof magic, "magic");
        if (std::memcmp(magic, kMagic, sizeof kMagic) != 0) failAt(0, L"not a drawing: the magic is not \"KWVD\"");
        uint16_t version = 0;
        raw(version, "version");
        if (version != kVersion) {
            CString problem;
            problem.Format(L"version %u is not supported (only %u)", unsigned(version), unsigned(kVersion));
            failAt(sizeof kMagic, problem);
        }
        raw(count, "record count");
        if (count > roomFor(kRecordHeaderBytes)) Fail("record count", L"is more than the bytes left could hold");
    }

    std::unique_ptr<CDrawable> readRecord() {
        uint8_t code = 0;
        raw(code, "record kind");
        const CRuntimeClass* runtimeClass = kindClass(code);
        if (!runtimeClass) {
            CString problem;
            problem.Format(L"unknown record kind %u", unsigned(code));
            failAt(m_pos - 1, problem);
        }
        uint32_t length = 0;
        raw(length, "record length");
        if (length > m_end - m_pos) Fail("record length", L"runs past the end of the data");
        std::unique_ptr<CDrawable> drawable(static_cast<CDrawable*>(runtimeClass->CreateObject()));
        size_t fileEnd = m_end;
        m_end = m_pos + length;
        drawable->Serialize(*this);
        if (m_pos != m_end) failAt(m_pos, L"the record is longer than its fields");
        m_end = fileEnd;
        return drawable;
    }

    bool atEnd() const { return m_pos == m_end; }
    size_t offset() const override { return m_pos; }

protected:
    void transfer(void* bytes, size_t size, const char* field) override {
        if (size > m_end - m_pos) Fail(field, L"runs past the end of the data");
        std::memcpy(bytes, m_data + m_pos, size);
        m_pos += size;
    }
    size_t roomFor(size_t itemSize) const override { return (m_end - m_pos) / itemSize; }

private:
    [[noreturn]] void failAt(size_t offset, const CString& problem) const { throw DrawingFormatError{problem, offset}; }

    const BYTE* m_data;
    size_t m_end;
    size_t m_pos = 0;
};

class CDrawingWriter : public CDrawingArchive {
public:
    explicit CDrawingWriter(std::vector<BYTE>& bytes) : m_bytes(bytes) {}

    bool IsLoading() const override { return false; }

    void writeHeader(uint32_t count) {
        char magic[sizeof kMagic];
        std::memcpy(magic, kMagic, sizeof kMagic);
        transfer(magic, sizeof magic, "magic");
        uint16_t version = kVersion;
        raw(version, "version");
        raw(count, "record count");
    }

    void writeRecord(CDrawable& drawable) {
        uint8_t code = kindCode(drawable.GetRuntimeClass());
        if (code == 0) {
            CString problem;
            problem.Format(L"a %S is not a kind the drawing file stores", drawable.GetRuntimeClass()->m_lpszClassName);
            throw DrawingFormatError{problem, offset()};
        }
        raw(code, "record kind");
        size_t lengthAt = m_bytes.size();
        uint32_t length = 0;
        raw(length, "record length");
        drawable.Serialize(*this);
        size_t bodyBytes = m_bytes.size() - lengthAt - sizeof length;
        if (bodyBytes > std::numeric_limits<uint32_t>::max()) Fail("record length", L"is more than 4 GB");
        length = uint32_t(bodyBytes);
        std::memcpy(m_bytes.data() + lengthAt, &length, sizeof length);
    }

    size_t offset() const override { return m_bytes.size(); }

protected:
    void transfer(void* bytes, size_t size, const char*) override {
        const BYTE* first = static_cast<const BYTE*>(bytes);
        m_bytes.insert(m_bytes.end(), first, first + size);
    }
    size_t roomFor(size_t) const override { return std::numeric_limits<size_t>::max(); }

private:
    std::vector<BYTE>& m_bytes;
};

CString describe(const DrawingFormatError& error, size_t record) {
    CString text;
    if (record == 0)
        text.Format(L"byte %I64u: %s", (unsigned long long)error.offset, error.message.GetString());
    else
        text.Format(L"byte %I64u, record %I64u: %s", (unsigned long long)error.offset, (unsigned long long)record,
                    error.message.GetString());
    return text;
}

}  // namespace

void CDrawingArchive::Fail(const char* field, const wchar_t* problem) const {
    CString message(field);
    message += L" ";
    message += problem;
    throw DrawingFormatError{message, offset()};
}

void CDrawingArchive::number(double& value, bool (*isValid)(double), const wchar_t* problem, const char* field) {
    raw(value, field);
    if (!isValid(value)) Fail(field, problem);
}

void CDrawingArchive::Coordinate(double& value, const char* field) {
    number(value, kwvectorview::IsCoordinate, L"is not a number from -1e7 to 1e7", field);
}

void CDrawingArchive::Point(CGePoint2d& point, const char* field) {
    Coordinate(point.x, field);
    Coordinate(point.y, field);
}

void CDrawingArchive::Size(double& value, const char* field) {
    number(value, kwvectorview::IsSize, L"is not a number above 0 and up to 1e7", field);
}

void CDrawingArchive::Angle(double& value, const char* field) {
    number(value, kwvectorview::IsAngle, L"is not an angle from -360 to 360", field);
}

void CDrawingArchive::Color(COLORREF& value) {
    uint32_t color = value;
    raw(color, "pen colour");
    value = color;
}

void CDrawingArchive::Short(short& value, const char* field) {
    int16_t stored = value;
    raw(stored, field);
    value = stored;
}

void CDrawingArchive::Flag(BOOL& value, const char* field) {
    uint8_t stored = value ? 1 : 0;
    raw(stored, field);
    if (stored > 1) Fail(field, L"is neither 0 nor 1");
    value = stored;
}

void CDrawingArchive::Choice(int& value, int count, const char* field) {
    if (value < 0 || value >= count) Fail(field, L"is not one of the choices");
    uint8_t stored = uint8_t(value);
    raw(stored, field);
    if (stored >= count) Fail(field, L"is not one of the choices");
    value = stored;
}

void CDrawingArchive::Count(int& value, const char* field) {
    if (value < 0) Fail(field, L"is negative");
    uint32_t stored = uint32_t(value);
    raw(stored, field);
    if (stored > roomFor(1) || stored > uint32_t(std::numeric_limits<int>::max()))
        Fail(field, L"is more than the bytes left could hold");
    value = int(stored);
}

void CDrawingArchive::Text(CString& value, const char* field) {
    uint32_t length = uint32_t(value.GetLength());
    raw(length, field);
    if (length > roomFor(sizeof(wchar_t))) Fail(field, L"runs past the end of the data");
    if (IsLoading()) {
        wchar_t* chars = value.GetBufferSetLength(int(length));
        transfer(chars, length * sizeof(wchar_t), field);
        value.ReleaseBuffer(int(length));
    } else {
        transfer(const_cast<wchar_t*>(value.GetString()), length * sizeof(wchar_t), field);
    }
    if (std::wmemchr(value.GetString(), L'\0', length)) Fail(field, L"holds a zero character");
}

bool ReadDrawing(const BYTE* data, size_t size, DrawableList& drawables, CString& error) {
    drawables.clear();
    if (!data || size == 0) {
        error = L"no bytes to read: a drawing holds at least its header";
        return false;
    }
    CDrawingReader reader(data, size);
    DrawableList loaded;
    size_t record = 0;
    try {
        uint32_t count = 0;
        reader.readHeader(count);
        for (record = 1; record <= count; ++record) loaded.push_back(reader.readRecord());
        record = 0;
        if (!reader.atEnd()) throw DrawingFormatError{L"bytes follow the last record", reader.offset()};
    } catch (const DrawingFormatError& e) {
        error = describe(e, record);
        return false;
    } catch (const std::bad_alloc&) {
        error = L"out of memory while reading the drawing";
        return false;
    }
    drawables = std::move(loaded);
    return true;
}

bool WriteDrawing(const CArray<CDrawable*, CDrawable*>& drawables, std::vector<BYTE>& bytes, CString& error) {
    std::vector<BYTE> written;
    CDrawingWriter writer(written);
    size_t record = 0;
    try {
        writer.writeHeader(uint32_t(drawables.GetSize()));
        for (record = 1; record <= size_t(drawables.GetSize()); ++record)
            writer.writeRecord(*drawables.GetAt(INT_PTR(record - 1)));
    } catch (const DrawingFormatError& e) {
        error = describe(e, record);
        return false;
    } catch (const std::bad_alloc&) {
        error = L"out of memory while writing the drawing";
        return false;
    }
    bytes = std::move(written);
    return true;
}
