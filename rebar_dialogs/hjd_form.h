// The form of the post-pour-strip schemes dialog, without windows: for a
// section kind in a standard mode, whether the tree lists the schemes,
// which section types the section box offers (the seven types of each
// family, the diagram id each stands for and the section kind it makes),
// which controls are on screen and how they are placed.
#pragma once

#include <mfc/cstring.h>

#include <vector>

namespace rebar_dialogs::hjd_form {

struct SectionType {
    const wchar_t* text;  // 类型一 to 类型七
    const wchar_t* id;    // the diagram id of its drawing
    int kind;             // the section kind it stands for
};

// The section families by their codes: 302 holds kinds 3-9, 104 kinds
// 12-18, 507 kinds 19-25 and every kind outside the three.
enum class Family { F302 = 302, F104 = 104, F507 = 507 };

// Where the dialog puts its controls.
enum class Placement {
    Template,  // every control where the template puts it
    InPlace,   // the template's places, OK and Cancel lined up below the main group
    Compact,   // the main group at the top left, the drawing and grid inside it, the section box centred above
    Stacked,   // the section box and drawing at the top, the grid 10 right of its place
};

struct Form {
    int kind = 0;  // the kind the dialog runs as
    Family family = Family::F507;
    // The types the section box offers; none for a kind outside them.
    std::vector<SectionType> sections;
    bool schemeList = false;   // the tree lists the schemes
    bool listShown = true;     // the scheme group, tree and scheme buttons are on screen
    bool sectionShown = true;  // the section label and box are on screen
    Placement placement = Placement::Template;
    int drawingOffset = 30;  // Compact: the drawing's distance below the main group's top

    // Whether a scheme dataset of that many rows gives the section type:
    // only with types to offer, from exactly one row (from the first of any
    // number in family 104).
    bool TypeFromData(int schemes) const;
};

// The form of a kind in a standard mode (1 or less: the older standard,
// which runs kind 12 as kind 11 and offers only the first two types of
// family 507, for kinds 19 and 20).
Form FormOf(int kind, int standardMode);
// The box's value list: text, backslash, id, each entry closed by ';'.
CString SectionList(const std::vector<SectionType>& types);
// The kind the diagram id stands for among the types; -1 when none lists it.
int KindOfSection(const std::vector<SectionType>& types, const CString& id);

}  // namespace rebar_dialogs::hjd_form
