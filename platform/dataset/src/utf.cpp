#include "utf.h"

#include <windows.h>

#include <climits>

namespace kwdataset {

std::optional<std::string> toUtf8(std::wstring_view text) {
    std::string out;
    if (text.empty()) return out;
    if (text.size() > size_t(INT_MAX / 4)) return std::nullopt;
    int n = int(text.size());
    int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), n, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return std::nullopt;
    out.resize(size_t(bytes));
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), n, out.data(), bytes, nullptr, nullptr);
    return out;
}

}  // namespace kwdataset
