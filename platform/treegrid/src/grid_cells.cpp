/*
 * Keeps the buttons that lie inside a grid cell and works out where they go. SetupBtns fills
 * numbered slots, and ButtonRect turns the used slots into rectangles within a cell. Text layout,
 * drawing and hit testing all take their rectangles from ButtonRect, so what is drawn and what
 * answers a click agree.
 */
#include "treegrid/grid_cells.h"

#include "treegrid/tree_grid.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CGridCellBase, CObject)
namespace TreeGridCtrl {
IMPLEMENT_DYNCREATE(CGridCell, CGridCellBase)
}  // namespace TreeGridCtrl
IMPLEMENT_DYNCREATE(CGridBtnCellBase, CGridCellBase)
IMPLEMENT_DYNCREATE(CGridBtnCellCombo, CGridBtnCellBase)
IMPLEMENT_DYNCREATE(CGridBtnCell_PushBtn, CGridBtnCellBase)

CGridCellBase::CGridCellBase() = default;
CGridCellBase::~CGridCellBase() = default;

// Fills one slot and replaces what it held before. An index outside 0 to kMaxButtons - 1 changes
// nothing and returns FALSE, and a null text becomes an empty caption.
BOOL CGridBtnCellBase::SetupBtns(int index, UINT type, UINT state, CTL_ALIGN align, int width, BOOL radioGroup,
                                 LPCWSTR text) {
    if (index < 0 || index >= kMaxButtons) return FALSE;
    Button& button = m_buttons[index];
    button.used = true;
    button.type = type;
    button.state = state;
    button.align = align;
    button.width = width;
    button.radioGroup = radioGroup;
    button.text = text ? text : L"";
    return TRUE;
}

int CGridBtnCellBase::GetButtonCount() const {
    int count = 0;
    for (const Button& button : m_buttons) count += button.used ? 1 : 0;
    return count;
}

// Walks the slots from 0 because each button's place depends on the widths before it. With a cell
// from 0 to 100, no margin and two right-hand buttons 16 and 20 wide, slot 0 gets 84 to 100 and
// slot 1 gets 64 to 84. An unused or unknown index gives an empty rectangle.
CRect CGridBtnCellBase::ButtonRect(const CRect& cell, int index) const {
    // Buttons of one side stand side by side from the edge inwards, in index order.
    const int margin = m_btnData ? m_btnData->Margin() : 0;
    int left = cell.left + margin, right = cell.right - margin;
    for (int i = 0; i < kMaxButtons; ++i) {
        const Button& button = m_buttons[i];
        if (!button.used) continue;
        CRect rect(cell.left, cell.top + margin, cell.left, cell.bottom - margin);
        if (button.align == CTL_ALIGN_LEFT) {
            rect.left = left;
            rect.right = left = std::min(int(cell.right), left + button.width);
        } else if (button.align == CTL_ALIGN_RIGHT) {
            rect.right = right;
            rect.left = right = std::max(int(cell.left), right - button.width);
        } else {
            rect.left = cell.left + (cell.Width() - button.width) / 2;
            rect.right = rect.left + button.width;
        }
        if (i == index) return rect;
    }
    return CRect();
}

CRect CGridBtnCellBase::TextRect(const CRect& cell) const {
    CRect text = cell;
    for (int i = 0; i < kMaxButtons; ++i) {
        // A centred button takes no room from the text, which runs on beneath it.
        if (!m_buttons[i].used || m_buttons[i].align == CTL_ALIGN_CENTER) continue;
        const CRect button = ButtonRect(cell, i);
        if (m_buttons[i].align == CTL_ALIGN_LEFT)
            text.left = std::max(text.left, button.right);
        else
            text.right = std::min(text.right, button.left);
    }
    return text;
}

void CGridBtnCellBase::DrawParts(CDC* dc, const CRect& cell) const {
    for (int i = 0; i < kMaxButtons; ++i) {
        const Button& button = m_buttons[i];
        if (!button.used) continue;
        CRect rect = ButtonRect(cell, i);
        // A button squeezed out by its neighbours or by the margins has no area left to draw.
        if (rect.Width() <= 0 || rect.Height() <= 0) continue;
        UINT state = button.state;
        if (m_btnData && m_btnData->Flat()) state |= DFCS_FLAT;
        ::DrawFrameControl(dc->GetSafeHdc(), &rect, button.type, state);
        if (!button.text.IsEmpty()) {
            const int mode = dc->SetBkMode(TRANSPARENT);
            dc->DrawText(button.text, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            dc->SetBkMode(mode);
        }
    }
}

int CGridBtnCellBase::ButtonAt(const CRect& cell, CPoint point) const {
    for (int i = 0; i < kMaxButtons; ++i)
        if (m_buttons[i].used && ButtonRect(cell, i).PtInRect(point)) return i;
    return -1;
}
