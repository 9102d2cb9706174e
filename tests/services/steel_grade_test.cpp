#include "support/strings.h"

#include <frame/kw_common_ui_interface.h>
#include <frame/kwsteeljbopr.h>

#include <gtest/gtest.h>

namespace {

TEST(SteelGradeTest, SortIndices) {
    struct Case {
        const wchar_t* code;
        int index;
    };
    const Case cases[] = {
        {L"A", 1},     {L"A1", 1},   {L"C2", 8},    {L"C9", 18}, {L"A7", 16}, {L"E3", 14}, {L"CFE", 31},
        {L"CFE1", 24}, {L"BE1", 27}, {L"BEXY", 27}, {L"Z", 22},  {L"i", 24},  {L"i1", 24}, {L"c", 22},
        {L"D4", 26},   {L"D7", 26},  {L"F1", 21},   {L"G", 22},  {L"p1", 32}, {L"", 22},   {L"Ca", 22},
    };
    for (const Case& c : cases) EXPECT_EQ(kwsteeljbopr::GetJbIndex(c.code), c.index) << c.code;
}

TEST(SteelGradeTest, ValidCodes) {
    const wchar_t* valid[] = {L"A", L"A4", L"B1",  L"C3", L"E3",  L"D", L"D4", L"F",
                              L"G", L"BF", L"BFE", L"CE", L"EFE", L"h", L"k",  L"p"};
    const wchar_t* invalid[] = {L"F1", L"G1", L"k1", L"h1", L"A5",   L"A0", L"D5",
                                L"a",  L"c",  L"Q9", L"",   L"BFE1", L"q",  L"AB"};
    for (const wchar_t* code : valid) EXPECT_EQ(kwsteeljbopr::CheckSteelJb(code), 1) << code;
    for (const wchar_t* code : invalid) EXPECT_EQ(kwsteeljbopr::CheckSteelJb(code), 0) << code;
}

TEST(SteelGradeTest, NormalForm) {
    struct Case {
        const wchar_t* code;
        const wchar_t* converted;
    };
    const Case cases[] = {{L"C2", L"C"},    {L"BE", L"BE"},       {L"BFE1", L"BFE"}, {L"BE1", L"BE"},
                          {L"CFE", L"CFE"}, {L"h", L"BF"},        {L"n", L"BFE"},    {L"h1", L"h"},
                          {L"A", L"A"},     {L"ABCDE", L"ABCDE"}, {L"", L""}};
    for (const Case& c : cases) EXPECT_EQ(kwsteeljbopr::ConvertSteelJb(c.code), c.converted) << c.code;
}

TEST(SteelGradeTest, NamesWithAndWithoutCode) {
    struct Case {
        const wchar_t* code;
        bool above03G;
        const wchar_t* name;
        const wchar_t* withCode;
    };
    const Case cases[] = {
        {L"A", true, L"HPB300", L"HPB300(A)"},
        {L"A", false, L"HPB235", L"HPB235(A)"},
        {L"A1", false, L"HPB235", L"HPB235(A)"},
        {L"B2", true, L"HRB335", L"HRB335(B)"},
        {L"n", true, L"HRBF335E", L"HRBF335E(BFE)"},
        {L"h1", true, L"HRBF335", L"HRBF335(BF)"},
        {L"CE", true, L"HRB400E", L"HRB400E(CE)"},
        {L"F", true, L"冷轧扭", L"冷轧扭(F)"},
        {L"G", true, L"冷轧带肋", L"冷轧带肋(G)"},
        {L"BE1", true, L"", L""},
        {L"Z", true, L"", L""},
        {L"", true, L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame::SteelGradeName(c.code, c.above03G, false), c.name) << c.code;
        EXPECT_EQ(frame::SteelGradeName(c.code, c.above03G, true), c.withCode) << c.code;
    }
}

TEST(SteelGradeTest, CodesByPosition) {
    const wchar_t* order[] = {L"A",   L"B", L"BE", L"BF", L"BFE", L"C",   L"CE", L"CF",
                              L"CFE", L"D", L"E",  L"EE", L"EF",  L"EFE", L"F",  L"G"};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(frame::SteelGradeCodeAt(i + 1), order[i]) << i + 1;
    EXPECT_EQ(frame::SteelGradeCodeAt(0), L"A");
    EXPECT_EQ(frame::SteelGradeCodeAt(17), L"A");
    EXPECT_EQ(frame::SteelGradeCodeAt(-3), L"A");
}

TEST(SteelGradeTest, FacadeForwards) {
    CKwCommonUIInterface* facade = CKwCommonUIInterface::Instance();
    EXPECT_EQ(facade->GetJbIndex(L"C9"), 18);
    EXPECT_EQ(facade->CheckSteelJb(L"k1"), 0);
    EXPECT_EQ(facade->ConvertSteelJb(L"BFE1"), L"BFE");
    CKwCommonUIInterface::Release();
}

}  // namespace
