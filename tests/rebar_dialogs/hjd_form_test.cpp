// The post-pour-strip dialog's form without windows: the section families
// and their types, and for each group of kinds in both standards the scheme
// list, the section box and the placement.
#include <rebar_dialogs/hjd_form.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace rebar_dialogs::hjd_form;

using kwtest::ws;

// Each entry is the label shown in the box, one backslash and the diagram id, closed by a
// semicolon, the last entry too. The order matters: an entry's position is its offset from the
// first kind of the group, so the first entry here belongs to kind 3 and the seventh to kind 9.
const wchar_t k302[] =
    L"类型一\\120719;类型二\\120720;类型三\\120721;类型四\\120722;类型五\\120723;类型六\\120724;类型七\\120725;";
// The first id lies outside the run of the other six, so an id can't be worked out from the type's
// position.
const wchar_t k104[] =
    L"类型一\\80903;类型二\\120731;类型三\\120732;类型四\\120733;类型五\\120734;类型六\\120735;类型七\\120736;";
const wchar_t k507[] =
    L"类型一\\80901;类型二\\80902;类型三\\120726;类型四\\120727;类型五\\120728;类型六\\120729;类型七\\120730;";
// The older standard offers just the first two entries of the newer list, for kinds 19 and 20.
const wchar_t kOlder507[] = L"类型一\\80901;类型二\\80902;";

TEST(HjdFormTest, EachKindTakesTheFormOfItsGroupInEachStandard) {
    struct Case {
        int kind;
        int mode;
        // The kind after mapping. It differs from the kind asked for in one case, 12 in modes 0
        // and 1, which becomes 11 and takes its whole form.
        int runsAs;
        Family family;
        const wchar_t* sections;
        bool schemeList;
        bool listShown;
        bool sectionShown;
        Placement placement;
        int drawingOffset;
    };
    // The rows sit on the edges of the groups, such as 3 and 9 or 12 and 18, so a shifted boundary
    // shows up. Modes 2 and 3 stand for the newer standard, 0 and 1 for the older one. Kinds
    // outside the groups, -1 and 26, keep their number and fall back to family 507 without section
    // types.
    const Case cases[] = {
        // The newer standard.
        {0, 2, 0, Family::F507, L"", true, true, false, Placement::InPlace, 30},
        {1, 2, 1, Family::F507, L"", false, false, false, Placement::Compact, 30},
        {2, 3, 2, Family::F507, L"", false, false, false, Placement::Compact, 30},
        {3, 2, 3, Family::F302, k302, false, false, true, Placement::Compact, 30},
        {9, 2, 9, Family::F302, k302, false, false, true, Placement::Compact, 30},
        {10, 2, 10, Family::F507, L"", false, true, true, Placement::Template, 30},
        {11, 2, 11, Family::F507, L"", true, true, true, Placement::Template, 30},
        {12, 2, 12, Family::F104, k104, true, true, true, Placement::Stacked, 30},
        {18, 2, 18, Family::F104, k104, true, true, true, Placement::Stacked, 30},
        {19, 2, 19, Family::F507, k507, false, false, true, Placement::Compact, 30},
        {25, 2, 25, Family::F507, k507, false, false, true, Placement::Compact, 30},
        {26, 2, 26, Family::F507, L"", false, true, true, Placement::Template, 30},
        {-1, 2, -1, Family::F507, L"", false, true, true, Placement::Template, 30},
        // The older standard: kind 12 runs as 11, only 19 and 20 have types.
        {0, 1, 0, Family::F507, L"", true, true, false, Placement::InPlace, 30},
        {1, 1, 1, Family::F507, L"", false, false, false, Placement::Compact, 20},
        {2, 0, 2, Family::F507, L"", false, false, false, Placement::Compact, 20},
        {3, 1, 3, Family::F302, L"", false, true, true, Placement::Template, 30},
        {10, 1, 10, Family::F507, L"", false, true, true, Placement::Template, 30},
        {11, 1, 11, Family::F507, L"", true, true, false, Placement::InPlace, 30},
        {12, 1, 11, Family::F507, L"", true, true, false, Placement::InPlace, 30},
        {12, 0, 11, Family::F507, L"", true, true, false, Placement::InPlace, 30},
        {13, 1, 13, Family::F104, L"", false, true, true, Placement::Template, 30},
        {19, 1, 19, Family::F507, kOlder507, false, false, true, Placement::Compact, 30},
        {20, 0, 20, Family::F507, kOlder507, false, false, true, Placement::Compact, 30},
        {21, 1, 21, Family::F507, L"", false, true, true, Placement::Template, 30},
    };
    for (const Case& c : cases) {
        const Form form = FormOf(c.kind, c.mode);
        const std::string row = "kind " + std::to_string(c.kind) + ", mode " + std::to_string(c.mode);
        EXPECT_EQ(form.kind, c.runsAs) << row;
        // The cast to int makes a failure print the family's code instead of the raw bytes of the
        // enum.
        EXPECT_EQ(int(form.family), int(c.family)) << row;
        // SectionList joins the types back into the text form of the constants above, so one
        // comparison covers labels, ids and order.
        EXPECT_EQ(ws(SectionList(form.sections)), c.sections) << row;
        EXPECT_EQ(form.schemeList, c.schemeList) << row;
        EXPECT_EQ(form.listShown, c.listShown) << row;
        EXPECT_EQ(form.sectionShown, c.sectionShown) << row;
        EXPECT_EQ(int(form.placement), int(c.placement)) << row;
        EXPECT_EQ(form.drawingOffset, c.drawingOffset) << row;
    }
    // The families by their codes.
    EXPECT_EQ(int(FormOf(3, 2).family), 302);
    EXPECT_EQ(int(FormOf(18, 2).family), 104);
    EXPECT_EQ(int(FormOf(11, 2).family), 507);
}

TEST(HjdFormTest, TheDataGivesTheTypeFromOneSchemeOrFromTheFirstInFamily104) {
    struct Case {
        int kind;
        int mode;
        int schemes;
        bool taken;
    };
    // A form without section types refuses whatever the count, as kind 13 does in mode 1 although
    // its family is 104. With types, family 104 takes the first of several schemes, so three are
    // fine for kind 12, while the other families need exactly one: kind 3 refuses two. No scheme
    // gives no type.
    const Case cases[] = {
        {3, 2, 1, true},  {3, 2, 2, false},  {3, 2, 0, false}, {25, 2, 1, true},  {12, 2, 3, true},
        {18, 2, 1, true}, {12, 2, 0, false}, {19, 1, 1, true}, {19, 1, 2, false}, {13, 1, 1, false},
        {0, 2, 1, false}, {11, 2, 1, false}, {1, 1, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormOf(c.kind, c.mode).TypeFromData(c.schemes), c.taken)
            << "kind " << c.kind << ", mode " << c.mode << ", " << c.schemes << " schemes";
}

TEST(HjdFormTest, ADiagramIdNamesTheKindOfItsType) {
    // The lookup adds an entry's position to the first kind of its group. 120722 is the fourth
    // entry of the list starting at kind 3, so 3 + 3 gives 6; 120736 is the seventh of the list
    // starting at 12, so 12 + 6 gives 18.
    const auto types = FormOf(5, 2).sections;
    ASSERT_EQ(types.size(), 7u);
    EXPECT_EQ(KindOfSection(types, L"120722"), 6);
    EXPECT_EQ(KindOfSection(types, L"80904"), -1);
    EXPECT_EQ(KindOfSection(FormOf(12, 2).sections, L"120736"), 18);
    EXPECT_EQ(KindOfSection(FormOf(20, 1).sections, L"80901"), 19);
    // 120726 belongs to kind 21 in the newer list, but the older list ends after two types, so the
    // id is unknown there and gives -1.
    EXPECT_EQ(KindOfSection(FormOf(20, 1).sections, L"120726"), -1);
}

}  // namespace
