// Per-field input history: the last values a user stored in a field,
// offered again as a pick list and as completion while typing. It lives in
// "<system-data folder>\Grid.ini", section "Liang", one key per field (the
// column's field name, or for the value column of parameter rows the
// parameter's name), the entries joined by '|', oldest first, at most 10.
//
// An entry holding '|' is not remembered (it would read back as several);
// a history is kept within 999 characters, the most an ini reader of 1000
// characters takes, by dropping its oldest entries whole.
#pragma once

#include "frame/export.h"

#include <mfc/array.h>
#include <mfc/cstring.h>

// Reads one ini value (at most 999 characters) into value, "error" when
// there is none; 0 exactly when what was read is "error".
KWCOMMONUI_API int ReadIniValue(CString section, CString key, CString& value, CString file);
// Writes one ini value; 1 on success, 0 on failure.
KWCOMMONUI_API int WriteIniValue(CString section, CString key, CString value, CString file);

namespace controls::input_history {

constexpr int kMaxEntries = 10;
constexpr int kMaxStoredLength = 999;
inline constexpr const wchar_t* kSection = L"Liang";
// The key never remembered.
inline constexpr const wchar_t* kNeverRemembered = L"qtgj";

// The history file of the installation.
CString FilePath();
// A field's stored history, whole; empty when there is none or it is
// exactly "error" (what ReadIniValue gives for a missing key).
CString Read(const CString& key);
void Write(const CString& key, const CString& history);

// The history after storing value; false, history unchanged, when the value
// is empty, holds the separator, is remembered already or is too long.
bool Record(const CString& history, const CString& value, CString& recorded);
// The entries, oldest first.
void Entries(const CString& history, CStringArray& entries);
// The entries newest first, as the pick list offers them.
void PickList(const CString& history, CStringArray& entries);

// -1 when the entry is shorter than the typed text or differs from it;
// otherwise the typed text's length. Letters A-Z match across case.
int CompareStrings(const CString& typed, const CString& entry);
// 0 for the same character (ASCII letters in either case); else 1 when b
// is below a, -1 when above.
int Equals(wchar_t a, wchar_t b);
// 1, with the entry and the matched length, when exactly one entry begins
// with the typed text and it is not empty; else 0.
int GetSimilarValue(const CStringArray& entries, const CString& key, const CString& typed, CString& completion,
                    int& matched);

}  // namespace controls::input_history
