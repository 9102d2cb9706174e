// The section types of the post-pour-strip kinds, without windows: the
// seven types of each family, the diagram id each stands for and the
// section kind it makes.
#pragma once

#include <mfc/cstring.h>

#include <vector>

namespace rebar_dialogs::hjd {

struct SectionType {
    const wchar_t* text;  // 类型一 to 类型七
    const wchar_t* id;    // the diagram id of its drawing
    int kind;             // the section kind it stands for
};

// The family code of a kind: 302 for 3-9, 104 for 12-18, 507 otherwise.
int FamilyOf(int kind);
// The types a kind's section box lists in the standard mode: the seven of
// its family for kinds 3-9, 12-18 and 19-25 (mode above 1), the first two of
// family 507 for kinds 19 and 20 (mode 1 or less), otherwise none.
std::vector<SectionType> SectionTypesOf(int kind, int standardMode);
// The box's value list: text, backslash, id, each entry closed by ';'.
CString SectionList(const std::vector<SectionType>& types);
// The kind the diagram id stands for among the types; -1 when none lists it.
int KindOfSection(const std::vector<SectionType>& types, const CString& id);

}  // namespace rebar_dialogs::hjd
