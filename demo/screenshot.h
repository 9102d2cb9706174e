// Saves what a window shows on the screen as a PNG file.
#pragma once

#include <windows.h>

#include <string>

namespace demo {

bool SaveWindowScreenshot(HWND window, const std::wstring& path);

}  // namespace demo
