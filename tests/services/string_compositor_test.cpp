#include "support/strings.h"

#include <frame/string_compositor.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<DWORD> sortedOrder(const std::vector<CString>& names) {
    CStringArray array;
    for (const CString& name : names) array.Add(name);
    CStringCompositor compositor(array);
    CDWordArray order;
    order.Add(99);
    compositor.GetResult(order);
    return std::vector<DWORD>(order.GetData(), order.GetData() + order.GetSize());
}

TEST(StringCompositorTest, OrdersNamesNaturally) {
    struct Case {
        std::vector<CString> names;
        std::vector<DWORD> order;
    };
    const Case cases[] = {
        {{L"KL10", L"KL2", L"kl3"}, {1, 2, 0}},
        {{L"Z1A", L"Z01A"}, {0, 1}},  // the same name by value: given order kept
        {{L"Z01A", L"Z1A"}, {0, 1}},
        {{L"b", L"B", L"a"}, {2, 0, 1}},
        {{L"KL100000A", L"KL99999A", L"KL1234567"}, {1, 0, 2}},  // six digits and more count by value too
        {{L"A-", L"A1", L"A"}, {2, 0, 1}},                       // a digit sorts as '0' against other characters
        {{L"A_", L"Aa"}, {0, 1}},                                // letters fold to lower case, '_' stays below them
        {{L"梁2", L"梁10", L"柱1"}, {2, 0, 1}},  // other characters by code: 柱 (U+67F1) before 梁 (U+6881)
        {{L"1F", L"-1F", L"10F", L"2F"}, {1, 0, 3, 2}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sortedOrder(c.names), c.order) << (c.names.empty() ? L"" : c.names[0].GetString());
}

TEST(StringCompositorTest, SortingAgainChangesNothing) {
    CStringArray array;
    for (const wchar_t* name : {L"b2", L"B2", L"a10", L"a9", L"A09"}) array.Add(name);
    CStringCompositor compositor(array);
    CDWordArray first, second;
    compositor.GetResult(first);
    compositor.GetResult(second);
    ASSERT_EQ(first.GetSize(), 5);
    EXPECT_EQ(std::vector<DWORD>(first.GetData(), first.GetData() + 5), (std::vector<DWORD>{3, 4, 2, 0, 1}));
    EXPECT_EQ(std::vector<DWORD>(second.GetData(), second.GetData() + 5),
              std::vector<DWORD>(first.GetData(), first.GetData() + 5));
}

TEST(StringCompositorTest, StaysCorrectPastSixtyFiveThousandStrings) {
    constexpr int kCount = 70000;
    std::vector<CString> names;
    for (int i = kCount - 1; i >= 0; --i) {
        CString name;
        name.Format(L"N%d", i);
        names.push_back(name);
    }
    const std::vector<DWORD> order = sortedOrder(names);
    ASSERT_EQ(order.size(), size_t(kCount));
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(order[size_t(i)], DWORD(kCount - 1 - i)) << i;
}

TEST(StringCompositorTest, CompareNaturalIsATotalOrderOnMixedNames) {
    const CString names[] = {L"", L"0", L"00", L"1", L"01", L"a", L"A", L"a1", L"a01", L"a1b", L"a10", L"中", L"-"};
    for (const CString& a : names) {
        EXPECT_EQ(CStringCompositor::CompareNatural(a, a), 0) << a.GetString();
        for (const CString& b : names)
            EXPECT_EQ(CStringCompositor::CompareNatural(a, b), -CStringCompositor::CompareNatural(b, a))
                << a.GetString() << " " << b.GetString();
    }
}

}  // namespace
