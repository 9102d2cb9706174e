/*
 * Checks the class records that MFC keeps beside the C++ types: the chain of declared bases that
 * IsKindOf follows, creation of objects from a record, and lookup by name. The sample classes
 * build a chain that in one place deliberately departs from C++ inheritance.
 */
#include <mfc/afx.h>

#include "support/strings.h"

#include <gtest/gtest.h>

namespace {

class CShape : public CObject {
    DECLARE_DYNCREATE(CShape)
};
IMPLEMENT_DYNCREATE(CShape, CObject)

class CRound : public CShape {
    DECLARE_DYNCREATE(CRound)
};
IMPLEMENT_DYNCREATE(CRound, CShape)

// Declares a runtime base that skips its C++ base.
class CArcLike : public CRound {
    DECLARE_DYNAMIC(CArcLike)
};
IMPLEMENT_DYNAMIC(CArcLike, CShape)

// No record of its own: it reports its base's.
class CPlainRound : public CRound {};

TEST(RuntimeClassTest, KindOfFollowsTheDeclaredBases) {
    CRound round;
    CArcLike arc;
    CPlainRound plain;
    EXPECT_TRUE(round.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(round.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(round.IsKindOf(RUNTIME_CLASS(CArcLike)));
    EXPECT_TRUE(arc.IsKindOf(RUNTIME_CLASS(CShape)));
    // The answer comes from the base named in IMPLEMENT_DYNAMIC, not from C++, so the record chain
    // goes from CArcLike straight to CShape.
    EXPECT_FALSE(arc.IsKindOf(RUNTIME_CLASS(CRound)));
    EXPECT_EQ(plain.GetRuntimeClass(), RUNTIME_CLASS(CRound));
    EXPECT_STREQ(RUNTIME_CLASS(CRound)->m_lpszClassName, "CRound");
}

TEST(RuntimeClassTest, CreatesByClassAndFindsByName) {
    CObject* made = RUNTIME_CLASS(CRound)->CreateObject();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CRound));
    // CreateObject returns a heap object that belongs to the caller.
    delete made;
    // DECLARE_DYNAMIC gives a record without a factory, so creation yields null.
    EXPECT_EQ(RUNTIME_CLASS(CArcLike)->CreateObject(), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CShape"), RUNTIME_CLASS(CShape));
    // Names are found in wide and narrow form, for the library's classes too.
    EXPECT_EQ(CRuntimeClass::FromName(L"CMemFile"), RUNTIME_CLASS(CMemFile));
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
    CObject* wnd = CRuntimeClass::FromName("CWnd")->CreateObject();
    EXPECT_TRUE(wnd->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    delete wnd;
}

}  // namespace
