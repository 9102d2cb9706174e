// Exported free functions of the library: the software's identity, the
// library's message box, the settings file, the rule-named value check, the
// open project's standard, rule files and libraries, component-parameter
// look-ups and the side-face tie bars of a beam.
#pragma once

#include "frame/export.h"

#include <mfc/array.h>
#include <mfc/cstring.h>

class NDataModelDataSet;

namespace Globel_Function {

// [SoftInfo] "FullSoftName", "SimSoftName" and "SoftCode" of
// <system-data folder>\sysdata\KwConfig.ini, as read (empty when absent).
KWCOMMONUI_API CString GetFullSoftName();
KWCOMMONUI_API CString GetSimSoftName();
KWCOMMONUI_API CString GetSoftCode_NoChange();
// The edition: 1 or 2 when SoftCode is one of the two edition codes of the
// build, else 0.
KWCOMMONUI_API int GetSoftCode();
// "major.minor" and "major.minor.build.revision" of the library's product
// version; "1.0" and "1.0.build.revision" in edition 2. An empty text when
// the version cannot be read (with a message) or has no four parts.
KWCOMMONUI_API CString GetSoftVersion();
KWCOMMONUI_API CString GetFullSoftVersion();

// A system message box owned by the active window; an empty caption stands
// for the short software name, and a type without an icon gets the warning
// icon. Returns the button pressed.
KWCOMMONUI_API int KWMessageBox(const CString& text, const CString& caption = CString(), UINT type = 0);

// Reads any key of <system-data folder>\SysData\KwConfig.ini; non-zero when it was read.
KWCOMMONUI_API int ReadKWConfigInfo(const CString& section, const CString& key, CString& value);

// Checks a typed value against a check rule: the pattern that the system's
// check-rule table holds under the rule name, or the rule name itself when
// the table has no such rule (a notation list or a regular expression passed
// directly). 1 when the value is acceptable, 0 when not; shows nothing.
KWCOMMONUI_API int CheckRegex_RegName(CString value, CString ruleName);

// The open project's rebar standard mode: Is11G when it is exactly 1 (11G),
// IsGreaterThan03G when it is above 0 (03G). A project that cannot tell
// counts as 03G.
KWCOMMONUI_API int Is11G();
KWCOMMONUI_API int IsGreaterThan03G();

// Key "%d" of section "%d" in the quota-rule (DE) or bill-rule (QD) ini file
// that the open project names, under the system data's rule folders. When
// the project names no usable file, a message says so and the set gives 0,
// the get an empty text; a write that fails gives 0 too, with the file as it
// was. An absent key reads as an empty text. Values read are cut at 999
// characters.
KWCOMMONUI_API int SetDERuleInfo(int section, int key, const CString& value);
KWCOMMONUI_API int SetQDRuleInfo(int section, int key, const CString& value);
KWCOMMONUI_API CString GetDERuleInfo(int section, int key);
KWCOMMONUI_API CString GetQDRuleInfo(int section, int key);

// Connects the quota library (database 3) or the bill library (database 4)
// to the library file that the open project names; 1 when it is connected
// (or already was), and 1 without a change when the project's library entry
// is empty. When no project is open, the project has no library entry, or its
// name leads to no library file that opens, a message says so, the library
// connected before stays connected, and the result is 0.
KWCOMMONUI_API int ReConnectDEDataBase();
KWCOMMONUI_API int ReConnectQDDataBase();

// The value and the invalid-input message of the first row of a
// component-parameter dataset whose parameter name equals the name exactly;
// 1 when found, else 0 with both texts untouched.
KWCOMMONUI_API int GetComParmsDataSet_ParmValue(NDataModelDataSet* parameters, const CString& name, CString& value,
                                                CString& invalidMessage);

// Writes each row of the dataset to the debug output as one line of
// "field=value," pairs (at most 511 characters); changes nothing.
KWCOMMONUI_API void TraceDataSet(NDataModelDataSet* dataset);

// The side-face tie-bar notation of a beam from its stirrup notation (such
// as A8@100/200(2) or A8-100/200(2)), the tie-bar rules ("label$tie;" items,
// the rule for beams wider than 350 mm first, then the one for narrower
// beams) and the beam width in millimetres; an empty text when a piece is
// missing or a width or spacing is no number.
KWCOMMONUI_API CString CreateLiangCMLJ(CString stirrup, CString tieRules, CString width);

// ---- project_dialogs/unit_project_openers.cpp ----
// Asks which floors, component types and components of another project file
// to import (mode 1 its quantity components, any other mode its rebar
// components; the XML text describes the type hierarchy). After OK, 1: the
// chosen components ("floor|type|component") and, in the full form, types
// ("floor|type") and the component-method picker's floors and folders are
// appended to the arrays, and the flags set (overwrite components of the
// same name; clear the target floors). Otherwise 0, everything untouched.
KWCOMMONUI_API int GetUnitProject_SelComID(int mode, const CString& xml, CStringArray& components, int& overwrite);
KWCOMMONUI_API int GetUnitProject_SelComID(int mode, const CString& xml, CStringArray& components, CStringArray& types,
                                           int& overwrite, CUIntArray& floorIds, CUIntArray& folderIds,
                                           int& clearTarget);

}  // namespace Globel_Function

class CWnd;

namespace Globel_Function {

// ---- rebar_dialogs/dlg_weight_openers.cpp ----
// The open project's rebar unit weights: 1 after OK (the table written and
// the coefficient stored), else 0 with the table as it was.
KWCOMMONUI_API int GetGJ_WeightDlg(CWnd* parent);

}  // namespace Globel_Function

namespace Globel_Function {

// ---- project_dialogs/dlg_result_select_col_openers.cpp ----
// The visible columns of the rebar result grid, kept as the open project's
// hidden-column setting: 1 after OK (the setting stored), else 0.
KWCOMMONUI_API int GetResult_SelectColDlg();

}  // namespace Globel_Function

namespace Globel_Function {

// ---- diagrams/dialog_choose_wp_openers.cpp ----
// The form of a welded wire mesh ("W-1", ...; mode 0 the first family, any
// other the second) and its parameters ("name$value;" items): 1 after OK
// with both updated, else 0 with both as they were.
KWCOMMONUI_API int GetWPChooseDlg(int mode, CString& form, CString& parameters, CWnd* parent);

}  // namespace Globel_Function

namespace Globel_Function {

// ---- rebar_dialogs/dialog_gjjsgs_openers.cpp ----
// The stirrup-count calculator: 1 after OK with the computed count in
// result, else 0 with result as it was. The title is kept, not shown.
KWCOMMONUI_API int GetCalGJGSDlg(CString title, CString& result, CWnd* parent);

}  // namespace Globel_Function
