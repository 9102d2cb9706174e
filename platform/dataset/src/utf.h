// UTF-8 for SQLite: file names, SQL text and identifiers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kwdataset {

// Nothing when the text holds an unpaired surrogate or is too long.
std::optional<std::string> toUtf8(std::wstring_view text);

}  // namespace kwdataset
