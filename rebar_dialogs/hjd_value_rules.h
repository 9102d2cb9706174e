// The checks and texts of the post-pour-strip values dialog, without windows.
#pragma once

#include <mfc/array.h>
#include <mfc/cstring.h>

#include <vector>

namespace rebar_dialogs::hjd_value_rules {

// The check that names the special-constant formula check.
inline constexpr const wchar_t* kConstCheck = L"const";

// Whether a value passes its row's check: "" and "0" (no value) always pass;
// "const" asks the special-constant checker with the names of the list
// (separated by ';') allowed; another check is a rule name or a regular
// expression; an empty check passes everything.
bool ValueAccepted(const CString& text, const CString& check, const CString& constList);

// The text with every parameter name replaced by its meaning. Where names
// start alike the longest that fits is replaced (B1 before B), whatever the
// order of the list; of two equal names the first wins.
CString ReplaceParmNames(CString text, const std::vector<std::pair<CString, CString>>& names);

// The hint of a row (1 to 3): with three or more hints row i's own; with one
// or two they belong to rows 2 and 3; otherwise empty.
CString HintOfRow(const CStringArray& hints, int row);

// The entry of the list, or "" when it has no such entry.
CString EntryOf(const CStringArray& list, int index);

}  // namespace rebar_dialogs::hjd_value_rules
