/*
 * Turns a section kind and a standard mode into the plain Form data that the dialog code lays
 * itself out by. FormOf finds the kind in the family tables, narrows the types for the older
 * standard and then chooses visibility and placement. The types it leaves in the form feed both
 * helpers: SectionList writes them out for the box, and KindOfSection leads a picked diagram id
 * back to a kind. Nothing here holds state between calls.
 */
#include "rebar_dialogs/hjd_form.h"

#include <dataservice/hjd_tables.h>

#include <algorithm>
#include <span>

namespace rebar_dialogs::hjd_form {

namespace {

using Kind = CHjdDataSetOpr::CType;

// The first two entries also serve as kOlderTypes, so kinds 19 and 20 must stay at the front.
const SectionType k507[] = {{L"类型一", L"80901", 19},  {L"类型二", L"80902", 20},  {L"类型三", L"120726", 21},
                            {L"类型四", L"120727", 22}, {L"类型五", L"120728", 23}, {L"类型六", L"120729", 24},
                            {L"类型七", L"120730", 25}};
const SectionType k302[] = {{L"类型一", L"120719", 3}, {L"类型二", L"120720", 4}, {L"类型三", L"120721", 5},
                            {L"类型四", L"120722", 6}, {L"类型五", L"120723", 7}, {L"类型六", L"120724", 8},
                            {L"类型七", L"120725", 9}};
const SectionType k104[] = {{L"类型一", L"80903", 12},  {L"类型二", L"120731", 13}, {L"类型三", L"120732", 14},
                            {L"类型四", L"120733", 15}, {L"类型五", L"120734", 16}, {L"类型六", L"120735", 17},
                            {L"类型七", L"120736", 18}};

struct FamilyTypes {
    Family family;
    std::span<const SectionType> types;
};
// No kind stands in two tables, so the order of the families does not affect the lookup.
const FamilyTypes kFamilies[] = {{Family::F302, k302}, {Family::F104, k104}, {Family::F507, k507}};
// The older standard's only types.
const std::span<const SectionType> kOlderTypes(k507, 2);

bool lists(std::span<const SectionType> types, int kind) {
    return std::ranges::any_of(types, [kind](const SectionType& type) { return type.kind == kind; });
}

}  // namespace

bool Form::TypeFromData(int schemes) const {
    // With three schemes a family 104 form answers true and a family 302 form false; with no types
    // to offer the answer is false for any count.
    return !sections.empty() && (schemes == 1 || (family == Family::F104 && schemes >= 1));
}

Form FormOf(int kind, int standardMode) {
    const bool older = standardMode <= 1;
    Form form;
    // The kind is replaced before the lookup. Kind 12 in mode 1 therefore misses family 104 and
    // reaches the Kind11 case below.
    form.kind = older && kind == Kind::Kind12 ? Kind::Kind11 : kind;
    std::span<const SectionType> types;
    for (const FamilyTypes& family : kFamilies)
        if (lists(family.types, form.kind)) {
            form.family = family.family;
            types = family.types;
        }
    // The family found above stays set even when its types are dropped: kind 5 in mode 1 keeps
    // F302 but has no types, so it falls to the switch and keeps the template's form.
    if (older) types = lists(kOlderTypes, form.kind) ? kOlderTypes : std::span<const SectionType>();
    form.sections.assign(types.begin(), types.end());

    if (!types.empty()) {
        // A section kind: family 104 keeps its list of schemes beside the section box.
        const bool listed = form.family == Family::F104;
        form.schemeList = listed;
        form.listShown = listed;
        form.placement = listed ? Placement::Stacked : Placement::Compact;
        return form;
    }
    switch (form.kind) {
    case Kind::Kind0:
        form.schemeList = true;
        form.sectionShown = false;
        form.placement = Placement::InPlace;
        break;
    case Kind::Kind1:
    case Kind::Kind2:
        form.listShown = false;
        form.sectionShown = false;
        form.placement = Placement::Compact;
        if (older) form.drawingOffset = 20;
        break;
    case Kind::Kind11:
        // The older standard shows it as kind 0; the newer keeps the template's form.
        form.schemeList = true;
        if (older) {
            form.sectionShown = false;
            form.placement = Placement::InPlace;
        }
        break;
    default: break;
    }
    return form;
}

CString SectionList(const std::vector<SectionType>& types) {
    CString list;
    for (const SectionType& type : types) list += CString(type.text) + L"\\" + type.id + L";";
    return list;
}

int KindOfSection(const std::vector<SectionType>& types, const CString& id) {
    // The first match wins; the ids are unique within each table.
    for (const SectionType& type : types)
        if (id == type.id) return type.kind;
    return -1;
}

}  // namespace rebar_dialogs::hjd_form
