#include <baseclass/parms.h>

#include <mfc/afx.h>

#include <gtest/gtest.h>

namespace {

// A list as a shape row gives it, with the cases a lookup can trip on: an
// empty value, a name that differs only in case, and a repeated name.
CParms sampleParms() {
    CParms parms;
    parms.Add(CParm(L"L1", L"300", L"", 0));
    parms.Add(CParm(L"L2", L"", L"", 0));
    parms.Add(CParm(L"l1", L"9", L"", 0));
    parms.Add(CParm(L"L1", L"400", L"", 0));
    parms.Add(CParm(L"弯钩", L"6.25d", L"注", 2));
    return parms;
}

TEST(ParmsTest, FindsTheFirstParameterOfAnExactName) {
    struct Case {
        const wchar_t* name;
        int position;  // -1: not found
        const wchar_t* value;
    };
    const Case cases[] = {
        {L"L1", 0, L"300"}, {L"L2", 1, L""}, {L"l1", 2, L"9"},  {L"弯钩", 4, L"6.25d"},
        {L"L3", -1, L""},   {L"", -1, L""},  {L"L1 ", -1, L""},
    };
    CParms parms = sampleParms();
    const CParms& constant = parms;
    for (const Case& c : cases) {
        CParm* found = parms.Find(c.name);
        if (c.position < 0) {
            EXPECT_EQ(found, nullptr) << c.name;
        } else {
            EXPECT_EQ(found, &parms.GetAt(c.position)) << c.name;
        }
        EXPECT_EQ(constant.Find(c.name), found) << c.name;
        EXPECT_EQ(parms.GetValue(c.name), c.value) << c.name;
    }
}

TEST(ParmsTest, KeepsEveryFieldInOrderAndRefusesPositionsOutside) {
    CParms parms = sampleParms();
    ASSERT_EQ(parms.GetSize(), 5);
    const CParm& last = parms.GetAt(4);
    EXPECT_EQ(last.m_strName, L"弯钩");
    EXPECT_EQ(last.m_strValue, L"6.25d");
    EXPECT_EQ(last.m_strText, L"注");
    EXPECT_EQ(last.m_nType, 2);
    parms.Find(L"L2")->m_strValue = L"150";
    EXPECT_EQ(parms.GetValue(L"L2"), L"150");

    for (int position : {-1, 5}) {
        bool refused = false;
        try {
            parms.GetAt(position);
        } catch (CException* e) {
            refused = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException));
            e->Delete();
        }
        EXPECT_TRUE(refused) << position;
    }
    EXPECT_EQ(CParms().GetSize(), 0);
    EXPECT_EQ(CParms().Find(L"L1"), nullptr);
}

}  // namespace
