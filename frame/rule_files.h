// Paths of the files that a project names by a name of its own (quota and
// bill rule ini files, quota and bill library databases), and the reading and
// writing of the rule ini files, whose sections and keys are numbers.
#pragma once

#include <mfc/cstring.h>

namespace frame {

// Folders under the system-data folder.
inline constexpr wchar_t kQuotaRuleFolder[] = L"\\定额计算规则\\";
inline constexpr wchar_t kBillRuleFolder[] = L"\\清单计算规则\\";
inline constexpr wchar_t kQuotaLibraryFolder[] = L"\\定额库\\";
inline constexpr wchar_t kBillLibraryFolder[] = L"\\清单库\\";
inline constexpr wchar_t kLibraryExtension[] = L".kwdb";

// Whether a name stored in a project is a plain file name that stays inside
// its folder: not empty, no folder separator, drive or wildcard, not "." or
// "..", and no device name such as CON or NUL.
bool IsPlainFileName(const CString& name);

// <system-data folder> + folder + name + extension into path; false, with
// the path untouched, when the name is no plain file name.
bool SysDataFilePath(const CString& folder, const CString& name, const CString& extension, CString& path);

// The value of key "%d" in section "%d" of a rule file; an empty text when
// absent. Values are cut at 999 characters.
CString ReadRuleValue(const CString& path, int section, int key);
// Writes the value; false when the file cannot be written. A new file is
// created in UTF-16 so that Chinese values survive.
bool WriteRuleValue(const CString& path, int section, int key, const CString& value);

}  // namespace frame
