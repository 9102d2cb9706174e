/*
 * Answers which family and which section types belong to a kind, and converts between the types,
 * the box's list text and the diagram ids. SectionTypesOf picks the types, which the caller then
 * passes to SectionList and KindOfSection.
 */
#include "rebar_dialogs/hjd_sections.h"

namespace rebar_dialogs::hjd {

namespace {

// The three tables hold the same entries as those in hjd_form.cpp, so a changed id or kind has to
// be changed in both places.
const SectionType k507[] = {{L"类型一", L"80901", 19},  {L"类型二", L"80902", 20},  {L"类型三", L"120726", 21},
                            {L"类型四", L"120727", 22}, {L"类型五", L"120728", 23}, {L"类型六", L"120729", 24},
                            {L"类型七", L"120730", 25}};
const SectionType k302[] = {{L"类型一", L"120719", 3}, {L"类型二", L"120720", 4}, {L"类型三", L"120721", 5},
                            {L"类型四", L"120722", 6}, {L"类型五", L"120723", 7}, {L"类型六", L"120724", 8},
                            {L"类型七", L"120725", 9}};
const SectionType k104[] = {{L"类型一", L"80903", 12},  {L"类型二", L"120731", 13}, {L"类型三", L"120732", 14},
                            {L"类型四", L"120733", 15}, {L"类型五", L"120734", 16}, {L"类型六", L"120735", 17},
                            {L"类型七", L"120736", 18}};

}  // namespace

int FamilyOf(int kind) {
    if (kind >= 3 && kind <= 9) return 302;
    if (kind >= 12 && kind <= 18) return 104;
    return 507;
}

std::vector<SectionType> SectionTypesOf(int kind, int standardMode) {
    // The older standard is settled first, so kinds 3 and 12 give an empty list in mode 1 although
    // FamilyOf still names their families.
    if (standardMode <= 1) {
        if (kind == 19 || kind == 20) return {k507[0], k507[1]};
        return {};
    }
    if (kind >= 3 && kind <= 9) return {std::begin(k302), std::end(k302)};
    if (kind >= 12 && kind <= 18) return {std::begin(k104), std::end(k104)};
    if (kind >= 19 && kind <= 25) return {std::begin(k507), std::end(k507)};
    return {};
}

CString SectionList(const std::vector<SectionType>& types) {
    CString list;
    // Two types give "类型一\80901;类型二\80902;", and an empty list gives an empty string.
    for (const SectionType& type : types) list += CString(type.text) + L"\\" + type.id + L";";
    return list;
}

int KindOfSection(const std::vector<SectionType>& types, const CString& id) {
    for (const SectionType& type : types)
        if (id == type.id) return type.kind;
    return -1;
}

}  // namespace rebar_dialogs::hjd
