// The rules of the stirrup-count calculator, free of windows: the member's
// height is split into a top zone A, a bottom zone B and a middle zone C,
// each with its own spacing (A1, A2, A3), and the rest of the height H at the
// ordinary spacing A4.
#pragma once

#include <mfc/cstring.h>

#include <array>

namespace rebar_dialogs {

// The eight parameters in the calculator's row order: A, B, C, H, A1, A2, A3, A4.
using StirrupZones = std::array<CString, 8>;

// The count a formula gives: the tokens replaced by the values (A2, A1, A3
// and A4 before A, B, C and H), every "/0" made "*0" (a zone of no height at
// a spacing of 0 counts nothing), then evaluated and rounded up to a whole
// number. Empty, with the count set, when it counts; otherwise why not, with
// the count untouched: a zone of some height has a spacing of 0 (a message
// naming the spacing), the formula does not evaluate, or the count does not
// fit an int.
CString StirrupCount(const CString& formula, const StirrupZones& zones, int& count);

// Why an edited value does not fit, or empty when it does:
// "A+B+C>H不符合要求" when the zones exceed H; "间距>高度  不符合要求" when a
// spacing exceeds its zone's height (A1 > A, A2 > B, A3 > C, A4 > H-(A+B+C)).
// A zone's height and its spacing are typed one after the other, so a zone
// without a spacing is left to the count.
CString StirrupZoneError(const StirrupZones& zones);

}  // namespace rebar_dialogs
