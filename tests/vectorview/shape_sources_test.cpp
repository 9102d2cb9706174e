// The shape sources kept for the sample databases and for the tests: each
// parses, and each carries what the code that shows it relies on.
#include "document_dump.h"

#include <vectorview/shape_text.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using kwtest::dump;

namespace {

// Gives bare file names, which load() joins to the folder again. The order is whatever the file
// system delivers, and a folder without a match gives an empty list.
std::vector<CString> shapeFilesIn(const CString& folder) {
    std::vector<CString> files;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(folder + L"/*.shape", &found);
    if (search == INVALID_HANDLE_VALUE) return files;
    // FindFirstFileW has already filled in the first entry, so it is stored before FindNextFileW
    // overwrites it.
    do files.push_back(found.cFileName);
    while (FindNextFileW(search, &found));
    FindClose(search);
    return files;
}

// A failed parse is recorded here as a test failure with the parser's message. The result only
// tells the caller whether the document can be used, so loops can go on to the next file without
// reporting again.
bool load(const CString& folder, const CString& file, CGraphicDocument& document) {
    CString error;
    BOOL loaded = kwvectorview::LoadShapeText(folder + L"/" + file, document, error);
    EXPECT_TRUE(loaded) << error.GetString();
    return loaded;
}

// What a drawing offers its users: "name=text:type" of each text parameter in
// drawing order, the number of lines, and the polyline (vertex count, closed
// or open) if there is one.
std::wstring offer(const CGraphicDocument& document) {
    std::wstring parms, pline;
    int lines = 0;
    const CDrawableArray& drawables = document.GetDrawableObjs();
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i) {
        const CDrawable* d = drawables[i];
        if (d->IsKindOf(RUNTIME_CLASS(CTextParm))) {
            const auto* parm = static_cast<const CTextParm*>(d);
            parms += std::wstring(parms.empty() ? L"" : L" ") + parm->GetParmName().GetString() + L"=" +
                     parm->GetText().GetString() + L":" + std::to_wstring(parm->GetParmType());
        }
        if (d->IsKindOf(RUNTIME_CLASS(CLine))) ++lines;
        if (d->IsKindOf(RUNTIME_CLASS(CPLine))) {
            const auto* p = static_cast<const CPLine*>(d);
            // Appended, not assigned: a second polyline would show as a second " pline" part and
            // break the comparison.
            pline += L" pline " + std::to_wstring(p->GetVertexCount()) + (p->IsClosed() ? L" closed" : L" open");
        }
    }
    return parms + L" | lines " + std::to_wstring(lines) + pline;
}

TEST(ShapeSourcesTest, EverySourceParsesAndSurvivesItsFileForm) {
    std::vector<CString> files = shapeFilesIn(KW_SHAPES_DIR);
    // Guards the loop below, which would pass without checking anything if the folder were wrong
    // or empty.
    EXPECT_GE(files.size(), 50u);
    for (const CString& file : files) {
        CGraphicDocument document;
        if (!load(KW_SHAPES_DIR, file, document)) continue;
        EXPECT_GT(document.GetDrawableObjs().GetSize(), 0) << file.GetString();
        CByteArray bytes;
        // Saving to bytes, loading them into a fresh document and comparing the two dumps shows
        // that the binary form loses nothing that dump() prints. A failed save or load ends the
        // whole test, whereas a source that does not parse is merely skipped.
        ASSERT_TRUE(document.SaveToBuffer(bytes)) << file.GetString();
        CGraphicDocument reloaded;
        ASSERT_TRUE(reloaded.LoadFromBuffer(bytes.GetData(), size_t(bytes.GetSize()))) << file.GetString();
        EXPECT_EQ(dump(reloaded), dump(document)) << file.GetString();
    }
}

TEST(ShapeSourcesTest, LibraryShapesOfferWhatTheirUsersNeed) {
    const wchar_t* const stirrups[] = {L"4200", L"4209", L"4210"};
    const wchar_t* const closedStirrups[] = {L"4201", L"4221"};
    const wchar_t* const meshes[] = {L"50651", L"50652", L"50653", L"50654", L"50655", L"50656", L"50657", L"55901",
                                     L"55902", L"55903", L"55904", L"55905", L"55906", L"55907", L"55908", L"55909"};
    // Files that share an entry must give the same offer, so an entry states what the code using
    // those shapes may count on.
    struct Case {
        std::vector<const wchar_t*> files;
        const wchar_t* expected;  // lines "*" for any number of them
    } cases[] = {
        {{L"1001"}, L"L=L:2 | lines 1"},
        {{L"2101"}, L"L1=L1:2 L2=L2:2 | lines 1 pline 3 open"},
        {{L"4001"}, L"H=H:2 B=B:2 | lines 0 pline 5 open"},
        {{L"4101"}, L"H=H:2 B=B:2 | lines 1 pline 5 open"},
        {{std::begin(stirrups), std::end(stirrups)}, L"H=H:2 B=B:2 | lines 2 pline 5 open"},
        {{std::begin(closedStirrups), std::end(closedStirrups)}, L"H=H:2 B=B:2 | lines 2 pline 4 closed"},
        {{L"80502"}, L" | lines 0 pline 4 open"},
        {{L"Z1"}, L"L1=L1:2 L2=L2:2 L9=L9:2 | lines 0 pline 4 closed"},
        {{L"Z10"}, L"L1=L1:2 | lines 1"},
        {{std::begin(meshes), std::end(meshes)}, L"L=L:2 B=B:2 S=S:2 | lines *"},
    };
    for (const Case& c : cases) {
        for (const wchar_t* id : c.files) {
            CGraphicDocument document;
            if (!load(KW_SHAPES_DIR, CString(id) + L".shape", document)) continue;
            std::wstring got = offer(document);
            std::wstring expected = c.expected;
            if (expected.ends_with(L"lines *")) got = got.substr(0, got.find(L" | lines ")) + L" | lines *";
            EXPECT_EQ(got, expected) << id;
        }
    }
}

TEST(ShapeSourcesTest, StripSectionsAreClosedOutlinesWithTheirWidthsAndDepth) {
    std::vector<std::wstring> ids = {L"80901", L"80902", L"80903", L"80904"};
    // Both ends are included, which adds 17 ids to the four above.
    for (int id = 120719; id <= 120735; ++id) ids.push_back(std::to_wstring(id));
    for (const std::wstring& id : ids) {
        CGraphicDocument document;
        if (!load(KW_SHAPES_DIR, CString(id.c_str()) + L".shape", document)) continue;
        std::wstring got = offer(document);
        // Checking the start and the end leaves the vertex count between them free, since the
        // outlines may differ in their number of corners. The start also fixes the order of the
        // parameters, their preset texts and the absence of single lines.
        EXPECT_TRUE(got.starts_with(L"B=300:2 B1=100:2 H=500:2 | lines 0 pline ")) << id << ": " << got;
        EXPECT_TRUE(got.ends_with(L" closed")) << id << ": " << got;
    }
}

// The polyline has to be the first drawable of the document: the cast is not checked, so the
// function suits only shapes known to be built that way.
CString vertexInfo(const CGraphicDocument& document, int vertex) {
    const auto* pline = static_cast<const CPLine*>(document.GetDrawableObjs()[0]);
    CString name, info;
    pline->GetSLineInfo(vertex, name, info);
    return info;
}

TEST(ShapeSourcesTest, AnnotatedShapesCarryTheirSegmentInfos) {
    CGraphicDocument cornice;
    ASSERT_TRUE(load(KW_SHAPES_DIR, L"80502.shape", cornice));
    // The doubled backslashes are C++ escapes; the stored info holds one backslash before each
    // digit.
    EXPECT_EQ(vertexInfo(cornice, 0), L"2$1|a\\1;b\\2;$x\\1;y\\2;");

    CGraphicDocument own;
    ASSERT_TRUE(load(KW_SHAPES_DIR, L"Z1.shape", own));
    // In vertex order: entry k is the info expected at vertex k of the outline.
    const wchar_t* const infos[] = {L"1|上\\1;下\\2;", L"2|上\\1;下\\2;", L"1|左\\1;右\\2;", L"2|左\\1;右\\2;"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(vertexInfo(own, k), infos[k]) << k;
}

TEST(ShapeSourcesTest, StirrupZonesAreLabelledWithPlainTexts) {
    CGraphicDocument document;
    ASSERT_TRUE(load(KW_SHAPES_DIR, L"stirrup-zones.shape", document));
    // A set, so a label drawn several times counts once and the order of drawing does not matter.
    std::set<std::wstring> labels;
    const CDrawableArray& drawables = document.GetDrawableObjs();
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i) {
        // A parameter text would be something the user can edit; the zone labels must be fixed
        // texts.
        EXPECT_FALSE(drawables[i]->IsKindOf(RUNTIME_CLASS(CTextParm)));
        if (drawables[i]->IsKindOf(RUNTIME_CLASS(CText)))
            labels.insert(static_cast<const CText*>(drawables[i])->GetText().GetString());
    }
    EXPECT_EQ(labels, (std::set<std::wstring>{L"A", L"B", L"C", L"H"}));
    // Only the end is compared, so the number of single lines in this drawing is free.
    EXPECT_TRUE(offer(document).ends_with(L"pline 4 closed"));
}

// The kind and name of each drawable; vertex names of polylines in brackets.
std::wstring kindsAndNames(const CGraphicDocument& document) {
    // The output follows drawing order, so a drawable that is moved, added or dropped changes the
    // string as surely as a renamed one.
    std::wstring out;
    const CDrawableArray& drawables = document.GetDrawableObjs();
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i) {
        const CDrawable* d = drawables[i];
        // The runtime class gives the exact class of the object, while the IsKindOf checks below
        // would accept derived classes too. A circle without a name comes out as "CCircle:", with
        // the colon kept.
        out += std::wstring(out.empty() ? L"" : L" ") + CString(d->GetRuntimeClass()->m_lpszClassName).GetString();
        if (d->IsKindOf(RUNTIME_CLASS(CTextParm)))
            out += L":" + std::wstring(static_cast<const CTextParm*>(d)->GetParmName().GetString());
        if (d->IsKindOf(RUNTIME_CLASS(CLine)))
            out += L":" + std::wstring(static_cast<const CLine*>(d)->GetParmName().GetString());
        if (d->IsKindOf(RUNTIME_CLASS(CCircle)))
            out += L":" + std::wstring(static_cast<const CCircle*>(d)->GetParmName().GetString());
        if (d->IsKindOf(RUNTIME_CLASS(CPLine))) {
            const auto* pline = static_cast<const CPLine*>(d);
            out += L"[";
            for (int k = 0; k < pline->GetVertexCount(); ++k) {
                CString name, info;
                pline->GetSLineInfo(k, name, info);
                // Each vertex gives name/info, even when both are empty. "A/10,/,B/20" is
                // therefore a polyline of three vertices whose middle one carries nothing.
                out += (k ? L"," : L"") + std::wstring(name.GetString()) + L"/" + info.GetString();
            }
            out += L"]";
        }
    }
    return out;
}

TEST(ShapeSourcesTest, TestDrawingsHoldTheirCases) {
    struct Case {
        const wchar_t* file;
        const wchar_t* expected;
    } cases[] = {
        {L"exchange.shape", L"CTextParm:L1 CTextParm:H CLine:LX CCircle: CPLine[A/10,/,B/20]"},
        {L"exchange_variant.shape",
         L"CTextParm:L1 CTextParm:H CLine:LX CCircle: CPLine[A/10,/,B/20] CArc:R CPLine[S/s0,S/s1,/]"},
        {L"view_parameters.shape",
         L"CTextParm:L1 CTextParm:L2 CTextParm:L3 CTextParm:L4 CTextParm:GJ CTextParm: CTextParm:zsc CTextParm:wzcd6 "
         L"CLine:L1 CLine: CCircle: CArc:R1 CPLine[L1/i0,/i1,L1/i2]"},
    };
    for (const Case& c : cases) {
        CGraphicDocument document;
        // The parse failure is already reported by load(), so the comparison is left out for a
        // document that holds nothing useful.
        if (load(KW_TEST_SHAPES_DIR, c.file, document)) {
            EXPECT_EQ(kindsAndNames(document), c.expected) << c.file;
        }
    }
}

}  // namespace
