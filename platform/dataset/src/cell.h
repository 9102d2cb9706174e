// Values of cells: the kind a type code stores, the exact text form, the
// conversions between kinds, and the order used by sorting and filtering.
#pragma once

#include "dataset/dataset.h"

#include <optional>
#include <string_view>

namespace kwdataset {

enum class Kind { Text, Integer, Float, Binary };

// The kind of a type code; nothing for a code that is not 1, 3, 5, 13 or 15.
std::optional<Kind> kindOfType(int type);
inline Kind kindOf(const NDataModelField& field) { return *kindOfType(field.type); }

// The text form (empty for an empty cell).
CString toText(const NDataModelCell& cell);
// Reads the text form of a value of the kind; nothing when the text is none.
// "" is an empty cell except for text, where it is the empty text.
std::optional<NDataModelCell> fromText(Kind kind, std::wstring_view text);
// The value as a cell of another kind, through its text form when the kinds differ.
std::optional<NDataModelCell> convert(const NDataModelCell& cell, Kind kind);

int toInteger(const NDataModelCell& cell);
double toFloat(const NDataModelCell& cell);

// Order of two cells of one kind: empty first (an empty text equals ""),
// numbers by value, texts by character codes, bytes lexicographically.
int compare(const NDataModelCell& a, const NDataModelCell& b);

// Number texts without allocation, for the XML form.
bool parseInteger(std::string_view text, long long& value);
bool parseFloat(std::string_view text, double& value);
// Writes into buffer (at least 32 characters) and returns the length.
size_t formatInteger(long long value, char* buffer);
size_t formatFloat(double value, char* buffer);

}  // namespace kwdataset
