// Paths, ini files and text splitting of the base-class library.
#pragma once

#include "baseclass/export.h"

#include <mfc/array.h>
#include <mfc/cstring.h>

namespace KwMfc {
namespace Fun {

// The system-data folder: the folder named by the environment setting
// KW_SYSDATA_PATH when it is set, else the host program's folder. Callers
// append "\sysdata\..." and the like; the result has no trailing backslash.
// Both forms give the same folder.
KWBASECLASS_API CString GetSysDataPath(HINSTANCE module);
KWBASECLASS_API CString GetSysDataPath();

// The full path of a module's file.
KWBASECLASS_API CString GetFilePath(HINSTANCE module);

// Reads a key of an ini file; non-zero only when the key exists, and then
// the value (cut at 999 characters) is stored. A missing key leaves the value untouched.
KWBASECLASS_API BOOL ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& file);

// Splits at every separator into parts, replacing the array's contents.
// Empty parts between separators are kept, so positions stay aligned; the
// empty part after a closing separator is not a part, so "x;" gives one part
// and an empty text gives none.
KWBASECLASS_API void SplitCString(const CString& text, wchar_t separator, CStringArray& parts);
KWBASECLASS_API void SplitCString(const CString& text, const CString& separator, CStringArray& parts);
KWBASECLASS_API void Split(const CString& text, const CString& separator, CStringArray& parts);

}  // namespace Fun
}  // namespace KwMfc

namespace kwcommon {

// Reads a key with a buffer of the given size; non-zero when the key exists.
KWBASECLASS_API BOOL ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& file,
                                     int bufferSize);

// Writes a key; non-zero on success. A file that does not exist yet is
// first created empty in UTF-16LE with a byte-order mark, so that Chinese
// values survive whatever the ANSI code page is.
KWBASECLASS_API BOOL WriteIniFileInfo(const CString& section, const CString& key, const CString& value,
                                      const CString& file);

}  // namespace kwcommon
