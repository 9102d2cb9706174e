/*
 * Feeds short shape sources to the text parser and checks the drawables or the error message that
 * come back. One test reads a drawing that mixes the forms and looks at given values beside
 * defaults; a table of faulty sources then checks the line number, the wording and that the old
 * drawing stays. The last two cover a source that draws nothing and a file that cannot be opened.
 * Drawables come back in source order, which is why the tests reach them by index and cast.
 */
#include "document_dump.h"

#include <vectorview/shape_text.h>

#include "support/strings.h"

#include <gtest/gtest.h>

using kwtest::dump;

namespace {

TEST(ShapeTextTest, ReadsEachFormWithItsDefaults) {
    CGraphicDocument document;
    CString error;
    // The source is untidy on purpose: a comment, a blank line, leading blanks and a tab, Windows
    // line ends, and no line end after the last drawable. Text is given both quoted and bare.
    ASSERT_TRUE(kwvectorview::ParseShapeText(
        L"# a stirrup\r\n"
        L"\r\n"
        L"   pline closed 0,0 400,0 400,600 0,600 color=#0000FF | v2 name=B info=\"1|上\\1;下\\2;\"\r\n"
        L"\tline 0,580 80,500\r\n"
        L"textparm H \"H\" at=440,300 h=60 type=2 link=\"B=H/2\" des=\"高\"\r\n"
        L"text 说明 at=0,-100 h=40 align=right",
        document, error))
        << error.GetString();
    const CDrawableArray& drawables = document.GetDrawableObjs();
    // Six lines, of which the comment and the blank one give no drawable.
    ASSERT_EQ(drawables.GetSize(), 4);

    const auto* pline = static_cast<const CPLine*>(drawables[0]);
    EXPECT_TRUE(pline->IsClosed());
    EXPECT_EQ(pline->GetVertexCount(), 4);
    EXPECT_EQ(pline->GetPenColor(), RGB(0, 0, 255));
    CString name, info;
    pline->GetSLineInfo(2, name, info);
    EXPECT_EQ(name, L"B");
    EXPECT_EQ(info, L"1|上\\1;下\\2;");
    // The group after the bar named only v2, so vertex 0 keeps an empty name and info.
    pline->GetSLineInfo(0, name, info);
    EXPECT_EQ(name + info, L"");

    const auto* line = static_cast<const CLine*>(drawables[1]);
    // No color= was given, and black is the default.
    EXPECT_EQ(line->GetPenColor(), RGB(0, 0, 0));
    EXPECT_EQ(line->GetParmName(), L"");

    const auto* parm = static_cast<const CTextParm*>(drawables[2]);
    ASSERT_TRUE(parm->IsKindOf(RUNTIME_CLASS(CTextParm)));
    EXPECT_EQ(parm->GetParmName(), L"H");
    EXPECT_EQ(parm->GetParmType(), 2);
    EXPECT_EQ(parm->GetParmModifedLinkExp(), L"B=H/2");
    EXPECT_EQ(parm->GetParmDes(), L"高");
    // Options left out read as empty or, for the alignment, as left.
    EXPECT_EQ(parm->GetParmRegularExp(), L"");
    EXPECT_EQ(parm->GetAlignment(), CText::alignLeft);

    const auto* text = static_cast<const CText*>(drawables[3]);
    EXPECT_FALSE(text->IsKindOf(RUNTIME_CLASS(CTextParm)));
    EXPECT_EQ(text->GetText(), L"说明");
    EXPECT_EQ(text->GetAlignment(), CText::alignRight);
}

TEST(ShapeTextTest, FaultsNameTheirLineAndLeaveTheDocument) {
    struct Case {
        const wchar_t* source;
        int line;
        const wchar_t* fault;
    } cases[] = {
        {L"lien 0,0 1,1", 1, L"unknown drawable \"lien\""},
        {L"# comment\n\nline 0,0", 3, L"line needs an end point"},
        {L"line 0,0 1,x", 1, L"\"x\" is not a number"},
        {L"line nan,0 1,1", 1, L"is not a number"},
        {L"line 0,0 1e8,1", 1, L"not from -1e7 to 1e7"},
        {L"line 0,0 1,1 2,2", 1, L"\"2,2\" is more than line takes"},
        {L"line 0,0 1 ", 1, L"is not a point"},
        {L"line 0,0 1,1 size=3", 1, L"line takes no size="},
        {L"line 0,0 1,1 name=A name=B", 1, L"name= is given twice"},
        {L"circle at=0,0", 1, L"circle needs r="},
        {L"circle at=0,0 r=-4", 1, L"r -4 is not above 0"},
        {L"arc at=0,0 r=4 from=0 to=361", 1, L"to 361 is not from -360 to 360"},
        {L"text at=0,0 h=10", 1, L"text needs its text"},
        {L"text \"a\" at=0,0 h=0", 1, L"h 0 is not above 0"},
        {L"text \"a\" at=0,0 h=1 align=middle", 1, L"align \"middle\""},
        {L"text \"a\" at=0,0 h=1 color=red", 1, L"color \"red\" is not #RRGGBB"},
        {L"textparm L1 at=0,0 h=1", 1, L"textparm needs its text"},
        {L"textparm L1 \"1\" at=0,0 h=1 type=40000", 1, L"type \"40000\""},
        {L"text \"open at=0,0 h=1", 1, L"the quote is not closed"},
        {L"text \"a\"b at=0,0 h=1", 1, L"a blank must follow the closing quote"},
        {L"text a\"b\" at=0,0 h=1", 1, L"a quote inside"},
        {L"textparm L1 1 at=0,0 h=1 link=L3=L1", 1, L"quote the value of link="},
        {L"textparm L1 1 at=0,0 h=1 link=L1|L2", 1, L"'|' stands alone"},
        {L"=4", 1, L"not key=value"},
        {L"line 0,0 1,1 | v0 name=A", 1, L"only a pline takes groups"},
        {L"pline 0,0", 1, L"pline needs at least two points"},
        {L"pline 0,0 1,1 | v2 name=A", 1, L"v2: the pline has vertices v0 to v1"},
        {L"pline 0,0 1,1 | v1 name=A | v1 info=B", 1, L"v1 is given twice"},
        {L"pline 0,0 1,1 | name=A", 1, L"begins with its vertex"},
        {L"pline 0,0 1,1 | v0 color=#000000", 1, L"v0 takes no color="},
        {L"pline 0,0 closed 1,1", 1, L"vertex \"closed\" is not a point"},
        {L"line 0,0 1,1\ntext \"a\x01\" at=0,0 h=1", 2, L"control character 1"},
    };
    for (const Case& c : cases) {
        CGraphicDocument document;
        CString error;
        // Each case starts from a document holding one named circle. Without it, a parser that
        // emptied the document before failing would go unnoticed.
        ASSERT_TRUE(kwvectorview::ParseShapeText(L"circle at=0,0 r=1 name=kept", document, error));
        const std::wstring before = dump(document);
        EXPECT_FALSE(kwvectorview::ParseShapeText(c.source, document, error)) << c.source;
        CString line;
        line.Format(L"line %d: ", c.line);
        // Find gives the position of the match: 0 means the message begins with the line, while
        // the fault below may stand anywhere in it and -1 would mean it is missing.
        EXPECT_EQ(error.Find(line), 0) << c.source << " gave " << error.GetString();
        EXPECT_GE(error.Find(c.fault), 0) << c.source << " gave " << error.GetString();
        EXPECT_EQ(dump(document), before) << c.source;
    }
}

TEST(ShapeTextTest, AnEmptyTextIsAnEmptyDrawing) {
    CGraphicDocument document;
    CString error;
    ASSERT_TRUE(kwvectorview::ParseShapeText(L"line 0,0 1,1", document, error));
    // The second source replaces the line read by the first instead of adding to it. That it holds
    // no drawable is a success, not a fault.
    ASSERT_TRUE(kwvectorview::ParseShapeText(L"# nothing drawn\n", document, error));
    EXPECT_EQ(document.GetDrawableObjs().GetSize(), 0);
}

TEST(ShapeTextTest, FileFaultsNameTheFile) {
    CGraphicDocument document;
    CString error;
    const CString missing = CString(KW_TEST_SHAPES_DIR) + L"/no-such.shape";
    EXPECT_FALSE(kwvectorview::LoadShapeText(missing, document, error));
    // No line can be named for a file that was not opened, so the path takes that place at the
    // start of the message.
    EXPECT_EQ(error.Find(missing + L": cannot open"), 0) << error.GetString();
}

}  // namespace
