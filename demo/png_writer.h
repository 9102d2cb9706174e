// Writes 24-bit RGB images as PNG files, for the tour's screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace demo {

// rgb holds height rows of width pixels, three bytes each, top row first.
// Returns false when the file cannot be written.
bool WritePng(const std::wstring& path, int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace demo
