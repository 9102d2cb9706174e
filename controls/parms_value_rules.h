// The rules of the component-parameter grids that need no window: how a
// parameter's value is worded, looked up in its value list, converted and
// how tall its row is, and what the parameter tree grid makes of each mode.
#pragma once

#include "frame/guarded_call.h"

#include <mfc/array.h>
#include <mfc/cstring.h>
#include <mfc/geometry.h>

namespace controls {

// The input modes of a parameter row (its InputMode); any other number is an
// other mode. Each grid says what it does with them.
enum InputMode {
    kModeTyped = 1,          // typed text
    kModeClosedList = 2,     // a pick list whose every text names a value
    kModeOpenList = 3,       // a pick list that also takes other texts
    kModeComputed = 4,       // computed by the program, shown as a fixed wording
    kModeButton = 5,         // set through a cell button
    kModeDiagram = 6,        // the number of a rebar-shape diagram, shown by its name
    kModeFree = 7,           // typed text, never checked
    kModeSettings = 8,       // worked out from the settings, and shown so
    kModeSettingsFixed = 9,  // the same, taking no typed value (the tree grid)
};

// The wordings of values the program works out: by the standard, by the settings.
inline constexpr wchar_t kByStandard[] = L"按规范计算";
inline constexpr wchar_t kBySettings[] = L"按设置计算";

// The "datatype" of a parameter row: how a typed value is converted and
// checked. Any other number is plain text.
enum ParmDataType {
    kDataTypePlain = 0,
    kDataTypeCode = 1,     // a code text: stored as ToCodeText gives it
    kDataTypeFormula = 2,  // a number or formula that may hold special constants
};

// The edit style of the value column for a mode (0 typed, 1 cell button, 2 pick list).
int EditStyleOf(int mode);

// The wording a computed row shows in its cell, and the one its editor
// starts with; they differ for a few parameters.
CString ComputedCellText(int comtype, const CString& name, const CString& invalidMsg);
CString ComputedEditText(int comtype, const CString& name, const CString& invalidMsg);

// The parameter tree grid's value cell of a mode: a plain cell, a combo cell
// of the row's value list (a closed list shows its last entry for a value it
// does not hold, an open list the value itself) or a push-button cell.
enum class TreeCellKind { kPlain, kClosedList, kOpenList, kButton };

// What the tree grid's button caption of a row shows: its value, the computed
// wording (TreeComputedCaption), the name of the diagram its value numbers, or
// kBySettings.
enum class TreeCaption { kValue, kComputed, kDiagram, kBySettings };

// What the tree grid does with the rows of one mode.
struct TreeGridMode {
    TreeCellKind cell;
    TreeCaption caption;
    bool takesTypedValue;  // whether a typed value is written; else nothing is
};

// The tree grid's facts of a mode; every other mode is a button cell showing
// the value, which takes typed values.
TreeGridMode TreeGridModeOf(int mode);

// The caption of the tree grid's button cell of a computed row: unlike the
// component-parameter grid's cell, it goes by the parameter's name alone.
CString TreeComputedCaption(const CString& name, const CString& invalidMsg);

// The display text of a stored value of a list row: the text of the first
// entry holding the value. Without a match a closed list shows its last
// entry and an open list the value itself; with no entries, the value.
CString ListDisplayText(const CStringArray& values, const CStringArray& texts, const CString& stored, bool closedList);

// The stored value of a display text in a closed list: the value of the
// first entry showing it, else the last entry's value. An empty list throws
// CInvalidArgException.
CString ClosedListValue(const CStringArray& values, const CStringArray& texts, const CString& text);

// A code text (kDataTypeCode) as it is stored: every '-' becomes '@', then upper case.
void ToCodeText(CString& text);

// The height of a row with a word-wrapping cell of the given width whose text
// measures textSize: two lines when the text is more than 40 pixels wider
// than the column, never less than the default height.
int WrappedRowHeight(int defaultHeight, CSize textSize, int columnWidth);

// The error-log line of a fault in a cell callback of the parameter grids:
// "Error:", the operation, column "," row, then "," and the text when there
// is one ("Error:SetEditText1,2,abc").
CString CellFaultLine(const wchar_t* operation, int column, int row, const CString* text = nullptr);

// The fault of such a callback, logged at kCallbackFaultLevel; the text is
// read when the fault happens, as the callback had left it.
inline auto CellFault(const wchar_t* operation, int column, int row, const CString* text = nullptr) {
    return GuardedFault([=] { return CellFaultLine(operation, column, row, text); });
}

}  // namespace controls
