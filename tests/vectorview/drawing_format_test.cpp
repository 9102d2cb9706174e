/*
 * Checks the binary drawing format from both ends. Drawings parsed from shape texts are saved,
 * loaded again and compared through dump, which turns a whole document into one string. Damaged
 * input is put together field by field with Bytes, so that a single field can be wrong while the
 * rest stays valid. Throughout, a failed load must name its fault and leave the document as it
 * was, and a failed save must do the same for the output array. The last test holds saving to the
 * limits that loading enforces.
 */
#include "document_dump.h"

#include <vectorview/shape_text.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using kwtest::dump;

namespace {

// Every kind with every attribute, Chinese texts and the characters that need care.
const wchar_t kEveryKind[] =
    L"text \"说明：箍筋\" at=-150.5,20 h=40 align=center color=#102030\n"
    L"textparm L1 \"300\" at=150,-20 h=40 type=2 rule=\"shuzhi\" des=\"长度\" msg=\"m1\" link=\"L3=L1+L2|L1>L4\"\n"
    L"textparm GJ \"A8@100\" at=0,0 h=12.25 align=right type=-32768 rule=\"($A6.5@100$)\" des=\"箍筋\"\n"
    L"textparm \"\" \"说 \"\"引号\"\" \\反斜杠\" at=1,2 h=0.5 type=32767\n"
    L"line 0,0 300,-1e-3 name=LX info=\"100\" color=#FF0000\n"
    L"circle at=-1e7,1e7 r=1e7\n"
    L"arc at=10,10 r=5 from=-360 to=135 name=R1 info=\"半径\"\n"
    L"pline closed 0,0 300,0 300,500 0,500 | v0 name=1 info=\"1|上\\1;下\\2;\" | v3 info=\"2$1|a\\1;b\\2;$x\\1;y\\2;\"\n"
    L"pline 0,0 1,1\n";

// A document built from a shape text; fails the test when the text is wrong.
void build(CGraphicDocument& document, const wchar_t* source) {
    CString error;
    // ASSERT_TRUE returns from this function only, so a test goes on after a failed build, though
    // it is already marked as failed.
    ASSERT_TRUE(kwvectorview::ParseShapeText(source, document, error)) << error.GetString();
}

std::vector<BYTE> save(const CGraphicDocument& document) {
    CByteArray bytes;
    CString error;
    // An ASSERT cannot be used in a function that returns a value, so a failed save is recorded
    // here and the bytes are returned all the same.
    EXPECT_TRUE(document.SaveToBuffer(bytes, &error)) << error.GetString();
    return std::vector<BYTE>(bytes.GetData(), bytes.GetData() + bytes.GetSize());
}

TEST(DrawingFormatTest, EveryKindAndAttributeSurvivesASaveAndALoad) {
    CGraphicDocument original;
    // The text includes values at the edge of what is accepted: coordinates and a radius of 1e7,
    // types -32768 and 32767, and a start angle of -360.
    build(original, kEveryKind);
    std::vector<BYTE> bytes = save(original);

    CGraphicDocument loaded;
    CString error;
    ASSERT_TRUE(loaded.LoadFromBuffer(bytes.data(), bytes.size(), &error)) << error.GetString();
    EXPECT_EQ(dump(loaded), dump(original));
    ASSERT_EQ(loaded.GetDrawableObjs().GetSize(), 9);
    const auto* parm = static_cast<const CTextParm*>(loaded.GetDrawableObjs()[3]);
    // In the shape text a doubled quote stands for one quote, while a backslash is an ordinary
    // character.
    EXPECT_EQ(parm->GetText(), L"说 \"引号\" \\反斜杠");
    // Saving the loaded drawing must give the same bytes, which also covers anything that dump
    // does not print.
    EXPECT_EQ(save(loaded), bytes);
}

TEST(DrawingFormatTest, AnEmptyDrawingIsJustTheHeader) {
    CGraphicDocument empty;
    std::vector<BYTE> bytes = save(empty);
    // Four bytes of magic, two of version and four of record count.
    EXPECT_EQ(bytes.size(), 10u);
    CGraphicDocument loaded;
    // The target starts with a line in it, so the load has to replace the old content and not add
    // to it.
    build(loaded, L"line 0,0 1,1");
    ASSERT_TRUE(loaded.LoadFromBuffer(bytes.data(), bytes.size()));
    EXPECT_EQ(loaded.GetDrawableObjs().GetSize(), 0);
}

TEST(DrawingFormatTest, ASharedFileIsReadWholeWhereverItsPositionAndKeepsIt) {
    CGraphicDocument original;
    build(original, kEveryKind);
    std::vector<BYTE> bytes = save(original);
    CMemFile owned;
    owned.Write(bytes.data(), UINT(bytes.size()));
    CMemFile attached;
    // This file works directly on the vector's memory, while the other one holds a copy of its
    // own. The vector must therefore stay unchanged and alive while the file is in use.
    attached.Attach(bytes.data(), UINT(bytes.size()));
    for (CMemFile* file : {&owned, &attached}) {
        // Start, middle, end and 7 bytes past the end: wherever the caller left the file, the read
        // covers all of it and the position is put back.
        for (LONGLONG position : {LONGLONG(0), LONGLONG(3), LONGLONG(bytes.size()), LONGLONG(bytes.size() + 7)}) {
            file->Seek(position, CFile::begin);
            // A new reader for each round, so content from an earlier round cannot hide a failed
            // read.
            CGraphicDocument reader;
            CString error;
            ASSERT_TRUE(reader.OpenDocument(file, &error)) << error.GetString() << " at " << position;
            EXPECT_EQ(dump(reader), dump(original));
            EXPECT_EQ(file->GetPosition(), ULONGLONG(position));
        }
    }
    // The attached file still uses the caller's buffer, so reading neither detached nor replaced
    // it.
    EXPECT_EQ(attached.GetBufferPtr(), bytes.data());
}

TEST(DrawingFormatTest, NoFileIsAnError) {
    CGraphicDocument document;
    CString error;
    EXPECT_FALSE(document.OpenDocument(nullptr, &error));
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_FALSE(document.LoadFromBuffer(nullptr, 0, &error));
    EXPECT_FALSE(error.IsEmpty());
}

TEST(DrawingFormatTest, EveryTruncationFailsAndKeepsTheDocument) {
    CGraphicDocument source;
    build(source,
          L"textparm H \"500\" at=0,0 h=10\nline 0,0 1,1 name=A\narc at=0,0 r=1 from=0 to=90\n"
          L"pline 0,0 1,0 | v1 name=B info=\"i\"");
    std::vector<BYTE> bytes = save(source);
    CGraphicDocument document;
    build(document, L"circle at=5,5 r=1 name=kept");
    const std::wstring before = dump(document);
    // Every length from 0 up to one byte short is tried, so the cut falls inside each field of
    // each record as well as between records.
    for (size_t length = 0; length < bytes.size(); ++length) {
        CString error;
        EXPECT_FALSE(document.LoadFromBuffer(bytes.data(), length, &error)) << length;
        EXPECT_FALSE(error.IsEmpty()) << length;
        EXPECT_EQ(dump(document), before) << length;
    }
    // The full length loads, which shows that the failures above came from the cut and not from
    // the bytes themselves.
    EXPECT_TRUE(document.LoadFromBuffer(bytes.data(), bytes.size()));
}

// Bytes of a drawing file, put together field by field.
class Bytes {
public:
    // The writers append a value's bytes in the machine's own byte order, without padding, and
    // return the object so that calls can be chained in file order.
    Bytes& u8(uint8_t v) { return raw(&v, sizeof v); }
    Bytes& u16(uint16_t v) { return raw(&v, sizeof v); }
    Bytes& i16(int16_t v) { return raw(&v, sizeof v); }
    Bytes& u32(uint32_t v) { return raw(&v, sizeof v); }
    Bytes& f64(double v) { return raw(&v, sizeof v); }
    Bytes& point(double x, double y) { return f64(x).f64(y); }
    // The length counts characters, not bytes, and no terminating zero follows. A zero inside the
    // text is written like any other character.
    Bytes& text(const std::wstring& t) {
        u32(uint32_t(t.size()));
        return raw(t.data(), t.size() * sizeof(wchar_t));
    }
    // The explicit size 4 keeps the literal's terminating zero out of the file.
    Bytes& header(uint32_t count, uint16_t version = 1) { return raw("KWVD", 4).u16(version).u32(count); }
    Bytes& record(uint8_t kind, const Bytes& body) { return record(kind, uint32_t(body.m_bytes.size()), body); }
    // Takes the length separately so that it can disagree with the body. For a circle, 1000 runs
    // past the end of the file, while 20 ends the record after 4 + 16 bytes, just before the
    // radius, although more bytes follow in the file.
    Bytes& record(uint8_t kind, uint32_t length, const Bytes& body) {
        u8(kind).u32(length);
        m_bytes.insert(m_bytes.end(), body.m_bytes.begin(), body.m_bytes.end());
        return *this;
    }
    const std::vector<BYTE>& bytes() const { return m_bytes; }

private:
    Bytes& raw(const void* data, size_t size) {
        const BYTE* first = static_cast<const BYTE*>(data);
        m_bytes.insert(m_bytes.end(), first, first + size);
        return *this;
    }
    std::vector<BYTE> m_bytes;
};

// The numbers are the kind bytes stored in the file, so they are fixed; 0 and 7 lie just outside
// them and serve as unknown kinds.
enum Kind : uint8_t { kText = 1, kTextParm = 2, kLine = 3, kCircle = 4, kArc = 5, kPLine = 6 };

Bytes circleBody(double radius) { return Bytes().u32(0).point(1, 2).f64(radius).text(L"R").text(L"info"); }
// Only the first x varies, so a bad value must be reported against the start point. The limit lies
// between 1e7, which loads in the full drawing, and the 1.5e7 refused here.
Bytes lineBody(double x) { return Bytes().u32(0).point(x, 0).point(1, 1).text(L"").text(L""); }
Bytes textBody(double height, uint8_t alignment, const std::wstring& text) {
    return Bytes().u32(0x00FF00).point(0, 0).f64(height).u8(alignment).text(text);
}
Bytes plineBody(uint8_t closed, uint32_t count) {
    Bytes body = Bytes().u32(0).u8(closed).u32(count);
    // At most two vertices are written whatever the count says, so a count of 0xFFFFFFFF gives a
    // short body that claims far more than it holds.
    for (uint32_t k = 0; k < count && k < 2; ++k) body.point(k, 0).text(L"").text(L"");
    return body;
}

TEST(DrawingFormatTest, DamagedFilesFailWithTheirFaultAndKeepTheDocument) {
    // Comparisons with NaN are false, so a check such as "radius <= 0" alone would let it through;
    // it needs a row of its own.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Bytes goodCircle = Bytes().header(1).record(kCircle, circleBody(3));
    std::vector<BYTE> badMagic = goodCircle.bytes();
    badMagic[0] = 'X';
    std::vector<BYTE> trailing = goodCircle.bytes();
    trailing.push_back(0);
    // The explicit length 3 is needed, because a string built from the pointer alone would stop at
    // the zero.
    Bytes zeroInText = Bytes().header(1).record(kText, textBody(10, 0, std::wstring(L"a\0b", 3)));
    // An arc's body is a circle's body followed by the start and end angles, and 400 is the end
    // angle here. In the same way a text parameter's body begins with a complete text body.
    Bytes arcBody = circleBody(3).f64(0).f64(400);
    Bytes parmBody = textBody(10, 0, L"300").text(L"L1").text(L"").i16(2).text(L"").text(L"").text(L"");
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
        // Part of the expected error message, or null when the bytes must load.
        const wchar_t* fault;
    } cases[] = {
        {"a well-formed circle loads", goodCircle.bytes(), nullptr},
        {"a well-formed text parameter loads", Bytes().header(1).record(kTextParm, parmBody).bytes(), nullptr},
        {"bad magic", badMagic, L"magic"},
        {"version 0", Bytes().header(0, 0).bytes(), L"version 0"},
        {"version 2", Bytes().header(0, 2).bytes(), L"version 2"},
        {"a record count past the end", Bytes().header(0xFFFFFFFF).record(kCircle, circleBody(3)).bytes(),
         L"record count"},
        {"one record fewer than counted", Bytes().header(2).record(kCircle, circleBody(3)).bytes(), L"record 2"},
        {"bytes after the last record", trailing, L"bytes follow"},
        {"record kind 0", Bytes().header(1).record(0, circleBody(3)).bytes(), L"record kind 0"},
        {"record kind 7", Bytes().header(1).record(7, circleBody(3)).bytes(), L"record kind 7"},
        {"a record length past the end", Bytes().header(1).record(kCircle, 1000, circleBody(3)).bytes(),
         L"record length"},
        {"a record shorter than its fields", Bytes().header(1).record(kCircle, 20, circleBody(3)).bytes(),
         L"past the end"},
        {"a record longer than its fields", Bytes().header(1).record(kCircle, circleBody(3).u8(0)).bytes(), L"longer"},
        {"a NaN radius", Bytes().header(1).record(kCircle, circleBody(nan)).bytes(), L"radius"},
        {"a negative radius", Bytes().header(1).record(kCircle, circleBody(-1)).bytes(), L"radius"},
        {"a zero radius", Bytes().header(1).record(kCircle, circleBody(0)).bytes(), L"radius"},
        {"an infinite coordinate", Bytes().header(1).record(kLine, lineBody(inf)).bytes(), L"start point"},
        {"a NaN coordinate", Bytes().header(1).record(kLine, lineBody(nan)).bytes(), L"start point"},
        {"a coordinate out of range", Bytes().header(1).record(kLine, lineBody(-1.5e7)).bytes(), L"start point"},
        {"a negative text height", Bytes().header(1).record(kText, textBody(-5, 0, L"x")).bytes(), L"text height"},
        {"an unknown alignment", Bytes().header(1).record(kText, textBody(10, 3, L"x")).bytes(), L"alignment"},
        {"a text length past the end",
         Bytes().header(1).record(kText, Bytes().u32(0).point(0, 0).f64(10).u8(0).u32(0x7FFFFFFF)).bytes(), L"text"},
        {"a zero character in a text", zeroInText.bytes(), L"zero character"},
        {"an arc angle out of range", Bytes().header(1).record(kArc, arcBody).bytes(), L"end angle"},
        {"a closed flag of 2", Bytes().header(1).record(kPLine, plineBody(2, 2)).bytes(), L"closed flag"},
        {"a vertex count past the end", Bytes().header(1).record(kPLine, plineBody(0, 0xFFFFFFFF)).bytes(),
         L"vertex count"},
    };
    for (const Case& c : cases) {
        CGraphicDocument document;
        build(document, L"line 0,0 1,1 name=kept");
        const std::wstring before = dump(document);
        CString error;
        // The document already holds a named line, so a load that filled it in record by record
        // would show up in the dump after a failure.
        BOOL loaded = document.LoadFromBuffer(c.bytes.data(), c.bytes.size(), &error);
        if (!c.fault) {
            EXPECT_TRUE(loaded) << c.what << ": " << error.GetString();
            EXPECT_EQ(document.GetDrawableObjs().GetSize(), 1) << c.what;
            continue;
        }
        EXPECT_FALSE(loaded) << c.what;
        // Find gives -1 when the text is absent, so 0 or more means that the message contains the
        // fault.
        EXPECT_GE(error.Find(c.fault), 0) << c.what << ": " << error.GetString();
        EXPECT_EQ(dump(document), before) << c.what;
    }
}

// A kind of drawable the file does not know.
class CMark : public CDrawable {
    DECLARE_DYNAMIC(CMark)
public:
    CGeExtents2d GetExtents() const override { return CGeExtents2d(); }
    BOOL HitTest(const CGePoint2d&, double) const override { return FALSE; }
};
// Registers the class name, which the error for a foreign kind has to contain, and CDrawable as
// its base. This macro pair provides no dynamic creation.
IMPLEMENT_DYNAMIC(CMark, CDrawable)

TEST(DrawingFormatTest, SavingRefusesWhatALoadWouldRefuse) {
    // The makers below spoil one property and leave the rest at their defaults, so the message can
    // only be about that property.
    auto text = [](double height) {
        auto* t = new CText;
        t->SetHeight(height);
        return t;
    };
    auto arc = [](double end) {
        auto* a = new CArc;
        a->SetEndAngle(end);
        return a;
    };
    // The object holds an int but the file a single byte, where -1 would turn into 255, so the
    // value has to be checked before it is narrowed.
    auto alignment = [](int value) {
        auto* t = new CText;
        t->SetAlignment(value);
        return t;
    };
    auto zeroInName = [] {
        auto* line = new CLine;
        line->SetParmName(CString(L"a\0b", 3));
        return line;
    };
    struct Case {
        const char* what;
        CDrawable* drawable;
        const wchar_t* fault;
    } cases[] = {
        {"a zero text height", text(0), L"text height"},
        {"a NaN text height", text(std::nan("")), L"text height"},
        {"a coordinate out of range", new CLine(CGePoint2d(0, 2e7), CGePoint2d()), L"start point"},
        {"an angle out of range", arc(720), L"end angle"},
        {"an unknown alignment", alignment(-1), L"alignment"},
        {"a zero character", zeroInName(), L"zero character"},
        {"a foreign kind", new CMark, L"CMark"},
    };
    for (const Case& c : cases) {
        CGraphicDocument document;
        // A valid line goes first, so the bad drawable is record 2, counted from 1, and the save
        // fails after one record has already passed.
        document.AddDrawable(new CLine);
        // From here on the document owns the drawable and frees it at the end of the round.
        document.AddDrawable(c.drawable);
        CByteArray bytes;
        // Marks the output array: if the save fails, this single byte must still be all it holds,
        // with no partly written drawing.
        bytes.Add(42);
        CString error;
        EXPECT_FALSE(document.SaveToBuffer(bytes, &error)) << c.what;
        EXPECT_GE(error.Find(c.fault), 0) << c.what << ": " << error.GetString();
        EXPECT_GE(error.Find(L"record 2"), 0) << c.what << ": " << error.GetString();
        ASSERT_EQ(bytes.GetSize(), 1) << c.what;
        EXPECT_EQ(bytes[0], 42) << c.what;
    }
}

}  // namespace
