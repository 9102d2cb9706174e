// The columns of the rebar result grid that the user may hide, and the
// project's setting of hidden columns, free of windows.
#pragma once

#include <mfc/cstring.h>

#include <utility>
#include <vector>

namespace project_dialogs {

// The layout of the host's rebar result grid (GridSet, GridHeaderFace with a
// Section per column).
extern const wchar_t kResultGridLayout[];

// (caption, column name) of each section of a layout, in order, leaving out
// sections without a caption. False with nothing listed for a damaged layout.
bool ResultColumnsOf(const CString& layout, std::vector<std::pair<CString, CString>>& columns);

// The names of a hidden-column setting (names joined by ';').
std::vector<CString> HiddenColumnNames(const CString& setting);
// The setting of the given names: joined by ';', no separator after the last.
CString HiddenColumnSetting(const std::vector<CString>& names);

}  // namespace project_dialogs
