// Colours the family's owner-drawn windows share.
#pragma once

#include <windows.h>

struct COwnDrawUI {
    // The background of a grid row that differs from its reference, and of one that does not.
    static constexpr COLORREF m_HasChangColColor = RGB(255, 220, 220);
    static constexpr COLORREF m_NoChangeColClr = RGB(255, 255, 255);
};
