// The rules of the rebar unit-weight dialog, free of windows: how diameters
// are shown and typed, the coefficient's typing check, the weight of a
// diameter at a coefficient and the checks of the rows before they are saved.
#pragma once

#include <mfc/cstring.h>

#include <vector>

namespace rebar_dialogs {

// A stored diameter (tenths of a millimetre) in millimetres: "%.f" when
// whole, else "%.1f" (65 is "6.5", 120 is "12").
CString WeightDiameterText(int tenths);
// A typed diameter in millimetres as stored: times 10, truncated ("6.55" is 65).
int WeightDiameterFromText(const CString& millimetres);

// The message for a coefficient (or weight) text that breaks the typing
// rules, checked character by character, the first failure winning: a point
// first, a character other than a digit or a point, a second point. Empty
// when the text passes (an empty text passes).
CString CoefficientTypingError(const CString& text);
// A complete positive number: it passes the typing rules and is above 0.
bool IsPositiveNumberText(const CString& text);

// The weight per metre of a diameter at the coefficient: d × d × coefficient
// in single precision, with three decimals.
CString WeightOf(int tenths, double coefficient);

// One shown row of a rebar type.
struct WeightRow {
    int diameter;  // tenths of a millimetre
    CString weight;
};
// One line per bad row, numbered over the rows given and led by the type's
// name: an empty weight, a diameter of 0 or less, a weight that is no
// positive number, a diameter an earlier row of the type has. Empty when all pass.
CString WeightRowErrors(const CString& typeName, const std::vector<WeightRow>& rows);

}  // namespace rebar_dialogs
