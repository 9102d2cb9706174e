#include <frame/globel_function.h>

#include <gtest/gtest.h>

namespace {

TEST(LiangTieBarsTest, TieBarsFollowStirrupsAndWidth) {
    struct Case {
        const wchar_t* stirrup;
        const wchar_t* rules;
        const wchar_t* width;
        const wchar_t* tie;
    };
    const wchar_t* rules = L"wide$8;narrow$6;";
    const Case cases[] = {
        {L"A8@100/200(2)", rules, L"300", L"A6@400"},
        {L"A8@100/200(2)", rules, L"400", L"A8@400"},
        {L"A8@100/200(2)", rules, L"350", L"A6@400"},  // 350 is no wide beam
        {L"A8@100/200(2)", L"wide$直径同箍筋;narrow$6;", L"400", L"A8@400"},
        {L"C10@100/200(2)", L"wide$直径同箍筋;narrow$6;", L"400", L"C10@400"},
        {L"A8@100/200(2)", L"wide$B10@300;narrow$6;", L"400", L"B10@300"},
        {L"A8@100/200(2)", L"wide$B10;narrow$6;", L"400", L"B10@400"},
        {L"A8@150", L"wide$10;", L"300", L"A8@300"},  // one rule: a narrow beam keeps the tie 8
        {L"A8@150", L"wide$10;", L"400", L"A10@300"},
        {L"A10-100/200(4)", rules, L"400", L"A8@400"},
        {L"A10@100/200(4)", rules, L"400", L"A8@400"},
        {L"A10-100/200(4)", L"w$直径同箍筋;", L"400", L"A10@400"},
        {L"A8@250/150", rules, L"400", L"A8@500"},  // the larger of the two spacings
        {L"A8@150.6(2)", rules, L"400", L"A8@301"},
        {L"A8", rules, L"400", L"A8@400"},               // no spacing: 200
        {L"A8@100/200(2)", rules, L"300mm", L"A6@400"},  // the width is the number the text starts with
        // Missing pieces give an empty text.
        {L"", rules, L"400", L""},
        {L"A8@100", rules, L"", L""},
        {L"A8@100", L"", L"400", L""},
        {L"A8@100", L"wide;narrow$6;", L"400", L""},
        {L"A8@100", L"wide$8;narrow;", L"300", L""},
        // A width or spacing that is no number does not count as 0.
        {L"A8@100", rules, L"宽", L""},
        {L"A8@abc", rules, L"400", L""},
        {L"A8@100/x(2)", rules, L"400", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Globel_Function::CreateLiangCMLJ(c.stirrup, c.rules, c.width), c.tie)
            << c.stirrup << " " << c.rules << " " << c.width;
}

}  // namespace
