/*
 * Turns a parameter row's type, name, mode and stored text into what the grids show, and a list's
 * display text back into its stored value. Constant tables drive the computed wordings and the
 * tree grid's modes. ListDisplayText and ClosedListValue run in opposite directions over the same
 * parallel arrays, where index i is one entry. No function keeps state between calls, so their
 * order is free; ToCodeText alone changes its argument in place.
 */
#include "controls/parms_value_rules.h"

#include "controls/parm_input_modes.h"

#include <grid/grid_parts.h>
#include <logicdata/gj_param.h>
#include <mfc/exceptions.h>

#include <algorithm>

namespace controls {

namespace {

struct ComputedPair {
    int comtype;
    const wchar_t* name;
};

// Computed parameters worked out from the settings rather than the standard.
constexpr ComputedPair kBySettingsPairs[] = {
    {102, L"gzqtqdbgz"}, {811, L"X_wzcd"}, {814, L"Sx_wzcd"}, {902, L"X_wzcd"}, {1103, L"fjpz"}, {1105, L"fjpz"},
};
// Shown as worked out from the settings in the cell only, not in the editor;
// on the tree grid's button by its name alone.
constexpr ComputedPair kBySettingsInCell = {202, L"tgzdzf"};
// Shown as worked out from the settings in the cell and on the tree grid's
// button, whatever the component type.
const wchar_t kSettingsParameter[] = L"CGSZ";

// Both parts must agree, the name exactly and case-sensitively: X_wzcd matches a pair for 811 and
// 902 but not for 814, whose name is Sx_wzcd.
bool isPair(const ComputedPair& pair, int comtype, const CString& name) {
    return pair.comtype == comtype && name == pair.name;
}

bool bySettings(int comtype, const CString& name) {
    return std::any_of(std::begin(kBySettingsPairs), std::end(kBySettingsPairs),
                       [&](const ComputedPair& pair) { return isPair(pair, comtype, name); });
}

// The computed parameters that show their own wording (the row's InvalidMsg)
// in the cell; the rebar parameters among them in the editor too.
struct OwnWording {
    const wchar_t* name;
    bool inEditor;
};
constexpr OwnWording kOwnWordings[] = {
    {GjParam::LiangParam::strqtgj, true},
    {GjParam::Mcd::strDkjj, true},
    {GjParam::BanDong::strBdjqj, true},
    {L"sxjqj", false},
    {L"jyzjj", false},
    {L"sgfsxcj", false},
};

bool ownWordingInCell(const CString& name) {
    return std::any_of(std::begin(kOwnWordings), std::end(kOwnWordings),
                       [&](const OwnWording& own) { return name == own.name; });
}

bool ownWordingInEditor(const CString& name) {
    return std::any_of(std::begin(kOwnWordings), std::end(kOwnWordings),
                       [&](const OwnWording& own) { return own.inEditor && name == own.name; });
}

struct TreeGridModeEntry {
    InputMode mode;
    TreeGridMode facts;
};

using Cell = TreeCellKind;
using Caption = TreeCaption;

// The parameter tree grid's modes: cell, button caption, whether typed values are written.
constexpr TreeGridModeEntry kTreeGridModes[] = {
    {kModeTyped, {Cell::kPlain, Caption::kValue, true}},
    {kModeClosedList, {Cell::kClosedList, Caption::kValue, true}},
    {kModeOpenList, {Cell::kOpenList, Caption::kValue, true}},
    {kModeComputed, {Cell::kButton, Caption::kComputed, false}},
    {kModeButton, {Cell::kButton, Caption::kValue, false}},
    {kModeDiagram, {Cell::kButton, Caption::kDiagram, false}},
    {kModeFree, {Cell::kButton, Caption::kValue, false}},
    {kModeSettings, {Cell::kButton, Caption::kBySettings, true}},
    {kModeSettingsFixed, {Cell::kButton, Caption::kBySettings, false}},
};
// Also covers mode 0, which _wtoi gives for a mode text that is empty or not a number.
constexpr TreeGridMode kTreeGridOtherMode = {Cell::kButton, Caption::kValue, true};

}  // namespace

int EditStyleOf(int mode) { return StandardParmInputMode(mode).EditStyle(); }

CString ComputedCellText(int comtype, const CString& name, const CString& invalidMsg) {
    // Tested first, so an own wording wins whatever the component type, and an empty invalidMsg is
    // returned as it is.
    if (ownWordingInCell(name)) return invalidMsg;
    if (name == kSettingsParameter || bySettings(comtype, name) || isPair(kBySettingsInCell, comtype, name))
        return kBySettings;
    return kByStandard;
}

CString ComputedEditText(int comtype, const CString& name, const CString& invalidMsg) {
    if (ownWordingInEditor(name)) return invalidMsg;
    // Leaves out kSettingsParameter and kBySettingsInCell: for 202 with tgzdzf the cell shows
    // kBySettings while the editor starts with kByStandard.
    return bySettings(comtype, name) ? kBySettings : kByStandard;
}

TreeGridMode TreeGridModeOf(int mode) {
    for (const TreeGridModeEntry& entry : kTreeGridModes)
        if (entry.mode == mode) return entry.facts;
    return kTreeGridOtherMode;
}

CString TreeComputedCaption(const CString& name, const CString& invalidMsg) {
    if (ownWordingInCell(name)) return invalidMsg;
    // Without a component type the pairs of kBySettingsPairs cannot be tested, so X_wzcd gets
    // kByStandard here even where ComputedCellText gives kBySettings; tgzdzf gets kBySettings for
    // any type.
    return name == kSettingsParameter || name == kBySettingsInCell.name ? kBySettings : kByStandard;
}

CString ListDisplayText(const CStringArray& values, const CStringArray& texts, const CString& stored, bool closedList) {
    INT_PTR index = -1;
    for (INT_PTR i = 0; i < values.GetSize() && index < 0; ++i)
        if (values[i] == stored) index = i;
    if (index < 0) {
        if (!closedList) return stored;
        // With values 1, 2 and texts A, B, a stored 3 takes index 1 and shows B. With no values
        // the index stays -1 and the test below returns the stored value.
        index = values.GetSize() - 1;
    }
    // The upper bound matters when texts is shorter than values: an entry without a text shows the
    // stored value.
    return index >= 0 && index < texts.GetSize() ? texts[index] : stored;
}

CString ClosedListValue(const CStringArray& values, const CStringArray& texts, const CString& text) {
    // The fallback at the end reads the last entry, which would be index -1 in an empty list.
    if (values.GetSize() == 0) AfxThrowInvalidArgException();
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        if (i < texts.GetSize() && texts[i] == text) return values[i];
    return values[values.GetSize() - 1];
}

void ToCodeText(CString& text) {
    text.Replace(L"-", L"@");
    text.MakeUpper();
}

int WrappedRowHeight(int defaultHeight, CSize textSize, int columnWidth) {
    // For a column of 100 and a default height of 20, a text 141 wide and 16 high gives 2 * 16 + 2
    // = 34; at 140 wide the row stays at 20.
    if (textSize.cx > columnWidth + 40) return std::max(defaultHeight, 2 * int(textSize.cy) + 2);
    return defaultHeight;
}

CString CellFaultLine(const wchar_t* operation, int column, int row, const CString* text) {
    CString line;
    line.Format(L"Error:%s%d,%d", operation, column, row);
    // Only a null pointer leaves the text out; an empty text still adds its comma.
    if (text) {
        line += L',';
        line += *text;
    }
    return line;
}

}  // namespace controls
