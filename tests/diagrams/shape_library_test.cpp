// The shapes of the sample system database load into a parametric view.
#include "diagram_test_support.h"

#include <dataservice/shape_tables.h>

#include <gtest/gtest.h>

#include <memory>

using namespace kwtest;

// Reads shapes and diagram names from the sample system database and checks that the stored
// drawings can be loaded. A table call hands over a buffer and its length, the test takes
// ownership, and LoadFile fills a view from the bytes. The later tests cover lookups by id,
// standard mode and component type, including those that find nothing.
TEST(ShapeLibrary, TheStirrupLoadsWithItsParameters) {
    BYTE* buffer = nullptr;
    int length = 0;
    ASSERT_TRUE(CAccessSysData_SteelDiagramTable().GetSteeldiagram(4201, buffer, length));
    // The buffer belongs to the caller. Taking it over before LoadFile frees it even when the next
    // assertion leaves the test.
    std::unique_ptr<BYTE[]> owned(buffer);
    CVectorViewParm_Parms view;
    ASSERT_TRUE(view.LoadFile(buffer, size_t(length)));
    view.SetValue(L"4201");
    CProject_VectorParmsTable table;
    table.InitFieldStr();
    view.GetVectorDataSet(&table);
    // In the library the texts show their own names, so H and B are both name and value.
    EXPECT_EQ(rows(table), (std::vector<CString>{L"4201 H=H 2 TextParm", L"4201 B=B 2 TextParm"}));
}

TEST(ShapeLibrary, AShapeWithoutADrawingOrAnUnknownIdGivesNothing) {
    for (int id : {4299, 9999}) {
        BYTE* buffer = nullptr;
        // The length starts at -1, a value no drawing has, to show that a failed call leaves both
        // outputs alone.
        int length = -1;
        EXPECT_FALSE(CAccessSysData_SteelDiagramTable().GetSteeldiagram(id, buffer, length)) << id;
        EXPECT_EQ(buffer, nullptr);
        EXPECT_EQ(length, -1);
    }
}

TEST(VectorDiagrams, NamesFollowTheStandardMode) {
    // Mode 0 gives 4201 its 03G name and mode 1 the 11G name. When nothing is found, the name
    // passed in stays as the default.
    const struct {
        int mode;
        int id;
        const wchar_t* name;
        BOOL found;
    } cases[] = {
        {0, 4201, L"封闭箍筋03G", TRUE}, {1, 4201, L"封闭箍筋11G", TRUE},  {1, 1001, L"直筋", TRUE},
        {0, 9999, L"按规范计算", FALSE}, {0, 80901, L"按规范计算", FALSE},
    };
    for (const auto& c : cases) {
        CString name = L"按规范计算";
        EXPECT_EQ(CAccessSysData_CsfvectordiagramTable().GetVectorName(c.mode, c.id, name), c.found) << c.id;
        EXPECT_EQ(name, CString(c.name)) << c.id;
    }
}

TEST(VectorDiagrams, DrawingsByComponentTypeAndStandardMode) {
    // Being found and having a drawing are separate: 120736 returns TRUE without any bytes. The
    // component type has to match as well, so 80502 is found under 805 but not under 809.
    const struct {
        int id;
        int comType;
        int mode;
        BOOL found;
        bool hasDrawing;
    } cases[] = {
        {80502, 805, 2, TRUE, true},   {80901, 809, 0, TRUE, true},   {120735, 809, 2, TRUE, true},
        {120736, 809, 2, TRUE, false}, {80904, 809, 2, FALSE, false}, {80502, 809, 0, FALSE, false},
    };
    for (const auto& c : cases) {
        BYTE* buffer = nullptr;
        int length = -1;
        EXPECT_EQ(CAccessSysData_CsfvectordiagramTable().GetVectorGraph(c.id, c.comType, c.mode, buffer, length),
                  c.found)
            << c.id;
        // Each round frees its own buffer; a null pointer is fine here, so this can stand before
        // the check for a result.
        std::unique_ptr<BYTE[]> owned(buffer);
        if (!c.found) {
            EXPECT_EQ(length, -1) << c.id;
            continue;
        }
        EXPECT_EQ(length > 0, c.hasDrawing) << c.id;
        if (!c.hasDrawing) continue;
        CVectorViewParm_Parms view;
        EXPECT_TRUE(view.LoadFile(buffer, size_t(length))) << c.id;
    }
}
