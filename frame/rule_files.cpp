/*
 * Turns a file name stored in a project into a path below the system-data folder, and reads or
 * writes numbered values in rule files. SysDataFilePath builds a path only after IsPlainFileName
 * accepts the name with its extension. The two rule functions take a finished path and check
 * nothing about it, so a caller must build it through SysDataFilePath first.
 */
#include "frame/rule_files.h"
#include "frame/module_instance.h"

#include <baseclass/fun.h>
#include <baseclass/number_text.h>

#include <algorithm>
#include <cwchar>
#include <iterator>

namespace {

const wchar_t* const kDeviceNames[] = {L"CON",  L"PRN",  L"AUX",  L"NUL",  L"COM1", L"COM2", L"COM3", L"COM4",
                                       L"COM5", L"COM6", L"COM7", L"COM8", L"COM9", L"LPT1", L"LPT2", L"LPT3",
                                       L"LPT4", L"LPT5", L"LPT6", L"LPT7", L"LPT8", L"LPT9"};

// Characters that a file name cannot hold, or that would lead out of the folder.
bool isForbidden(wchar_t ch) { return ch < 32 || wcschr(L"\\/:*?\"<>|", ch) != nullptr; }

}  // namespace

namespace frame {

bool IsPlainFileName(const CString& name) {
    const wchar_t* text = name;
    if (std::any_of(text, text + name.GetLength(), isForbidden)) return false;
    // The system drops trailing dots and blanks, so "..", "." and ". " name the folder or its parent.
    CString significant = name;
    significant.TrimRight(L". ");
    if (significant.IsEmpty()) return false;
    // A device name counts even with an extension or blanks before the dot: "con .txt" gives the
    // base "con", which matches CON without regard to case, while "COM10" matches nothing and
    // passes.
    CString base = name.SpanExcluding(L".");
    base.TrimRight(L" ");
    return std::none_of(std::begin(kDeviceNames), std::end(kDeviceNames),
                        [&base](const wchar_t* device) { return base.CompareNoCase(device) == 0; });
}

bool SysDataFilePath(const CString& folder, const CString& name, const CString& extension, CString& path) {
    if (!IsPlainFileName(name + extension)) return false;
    path = KwMfc::Fun::GetSysDataPath(ModuleInstance()) + folder + name + extension;
    return true;
}

CString ReadRuleValue(const CString& path, int section, int key) {
    CString value;
    kwcommon::ReadIniFileInfo(kwcommon::CStr(section), kwcommon::CStr(key), value, path, 1000);
    return value;
}

bool WriteRuleValue(const CString& path, int section, int key, const CString& value) {
    return kwcommon::WriteIniFileInfo(kwcommon::CStr(section), kwcommon::CStr(key), value, path) != FALSE;
}

}  // namespace frame
