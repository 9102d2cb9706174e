// Layer strings in the tests: as standard strings, and as texts in failures.
#pragma once

#include <mfc/cstring.h>

#include <ostream>
#include <string>

namespace kwtest {

// The text as a standard wide string, every character of it.
inline std::wstring ws(const CString& text) { return std::wstring(text.GetString(), size_t(text.GetLength())); }

}  // namespace kwtest

// Failures show a CString as its text, not as a pointer. GoogleTest finds it
// by argument-dependent lookup (CString is a global type); every test that
// prints CStrings includes this header, so that the program prints them alike.
void PrintTo(const CString& text, std::ostream* out);
