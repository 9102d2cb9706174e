// Base64 (RFC 4648 alphabet, with padding), the text form of binary values.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>
#include <vector>

namespace kwdataset {

// Appends the base64 text of the bytes to out (any string of char or wchar_t).
template <class String>
void appendBase64(const BYTE* data, size_t length, String& out) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        unsigned v = unsigned(data[i]) << 16 | unsigned(data[i + 1]) << 8 | data[i + 2];
        out.push_back(typename String::value_type(alphabet[v >> 18]));
        out.push_back(typename String::value_type(alphabet[(v >> 12) & 63]));
        out.push_back(typename String::value_type(alphabet[(v >> 6) & 63]));
        out.push_back(typename String::value_type(alphabet[v & 63]));
    }
    if (i < length) {
        unsigned v = unsigned(data[i]) << 16 | (i + 1 < length ? unsigned(data[i + 1]) << 8 : 0);
        out.push_back(typename String::value_type(alphabet[v >> 18]));
        out.push_back(typename String::value_type(alphabet[(v >> 12) & 63]));
        out.push_back(typename String::value_type(i + 1 < length ? alphabet[(v >> 6) & 63] : '='));
        out.push_back(typename String::value_type('='));
    }
}

// The bytes of a base64 text; nothing when the text is not exactly base64
// (wrong length, other characters, padding in the middle).
template <class Char>
std::optional<std::vector<BYTE>> decodeBase64(std::basic_string_view<Char> text) {
    auto value = [](Char c) -> int {
        if (c >= 'A' && c <= 'Z') return int(c - 'A');
        if (c >= 'a' && c <= 'z') return int(c - 'a') + 26;
        if (c >= '0' && c <= '9') return int(c - '0') + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<BYTE> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        int v[4];
        for (int k = 0; k < 4 - pad; ++k)
            if ((v[k] = value(text[i + size_t(k)])) < 0) return std::nullopt;
        for (int k = 4 - pad; k < 4; ++k) v[k] = 0;
        unsigned n = unsigned(v[0]) << 18 | unsigned(v[1]) << 12 | unsigned(v[2]) << 6 | unsigned(v[3]);
        bytes.push_back(BYTE(n >> 16));
        if (pad < 2) bytes.push_back(BYTE(n >> 8));
        if (pad < 1) bytes.push_back(BYTE(n));
    }
    return bytes;
}

}  // namespace kwdataset
