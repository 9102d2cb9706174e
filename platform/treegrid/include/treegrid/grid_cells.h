// The cells of the tree grid. A cell without an object of its own is a plain
// text cell; SetCellType gives a cell an object of one of these classes
// (made through its runtime class), which decides how it is drawn and
// edited:
//
//   grid.SetCellType(row, 1, RUNTIME_CLASS(CGridBtnCellCombo));
//   auto* combo = static_cast<CGridBtnCellCombo*>(grid.GetCell(row, 1));
//   combo->SetBtnDataBase(&m_btnData);
//   combo->SetupBtns(0, DFC_SCROLL, DFCS_SCROLLDOWN, CGridBtnCellBase::CTL_ALIGN_RIGHT, 20, FALSE, L"");
//   combo->SetComboStyle(CBS_DROPDOWN);
//   combo->SetComboString(texts);
//   combo->SetText(L"是");   // shown in place of the dataset's text
//
// Buttons are drawn with DrawFrameControl by their DFC_ type and DFCS_
// state. A combo cell's editor is a combo box of its style offering its
// strings; a push-button cell is edited as text like a plain cell, and a
// click on its button is reported to the parent as a click (NM_CLICK).
#pragma once

#include "treegrid/export.h"

#include <mfc/afx.h>

class CTreeGridCtrl;

// What a grid's button cells share: the grid they belong to and how their
// buttons are laid out.
class KWTREEGRID_API CBtnDataBase {
public:
    void SetGrid(CTreeGridCtrl* grid) { m_grid = grid; }
    CTreeGridCtrl* GetGrid() const { return m_grid; }
    // margin: pixels between a button and the cell's edge; flat: non-zero
    // draws the buttons flat; back: the colour behind the buttons.
    void Init(int margin, int flat, COLORREF back) {
        m_margin = margin;
        m_flat = flat;
        m_back = back;
    }
    int Margin() const { return m_margin; }
    int Flat() const { return m_flat; }
    COLORREF Back() const { return m_back; }

private:
    CTreeGridCtrl* m_grid = nullptr;
    int m_margin = 0;
    int m_flat = 0;
    COLORREF m_back = 0xFFFFFF;
};

class KWTREEGRID_API CGridCellBase : public CObject {
    DECLARE_DYNCREATE(CGridCellBase)
public:
    CGridCellBase();
    ~CGridCellBase() override;

    // A text of the cell's own, shown in place of the dataset's; ClearText
    // shows the dataset's again.
    void SetText(const CString& text) {
        m_text = text;
        m_hasText = true;
    }
    void ClearText() {
        m_text.Empty();
        m_hasText = false;
    }
    bool HasText() const { return m_hasText; }
    const CString& GetText() const { return m_text; }

    // The rectangle left for the text once the cell's buttons are placed.
    virtual CRect TextRect(const CRect& cell) const { return cell; }
    // Draws the cell's own parts (its buttons) over the painted cell.
    virtual void DrawParts(CDC* dc, const CRect& cell) const {}
    // The index of the button under the point, or -1.
    virtual int ButtonAt(const CRect& cell, CPoint point) const { return -1; }
    // Whether the editor is a combo box, and then its style and strings.
    virtual bool EditsWithCombo() const { return false; }

private:
    CString m_text;
    bool m_hasText = false;
};

namespace TreeGridCtrl {

// A plain text cell.
class KWTREEGRID_API CGridCell : public CGridCellBase {
    DECLARE_DYNCREATE(CGridCell)
};

}  // namespace TreeGridCtrl

class KWTREEGRID_API CGridBtnCellBase : public CGridCellBase {
    DECLARE_DYNCREATE(CGridBtnCellBase)
public:
    enum CTL_ALIGN { CTL_ALIGN_LEFT = 0, CTL_ALIGN_RIGHT = 1, CTL_ALIGN_CENTER = 2 };
    static constexpr int kMaxButtons = 4;

    void SetBtnDataBase(CBtnDataBase* data) { m_btnData = data; }
    CBtnDataBase* GetBtnDataBase() const { return m_btnData; }
    // Sets up button index (below kMaxButtons): its DFC_ type and DFCS_
    // state, its place, width, radio-group membership and caption. False
    // for an index out of range.
    BOOL SetupBtns(int index, UINT type, UINT state, CTL_ALIGN align, int width, BOOL radioGroup, LPCWSTR text);
    int GetButtonCount() const;
    UINT GetButtonType(int index) const { return m_buttons[index].type; }
    CString GetButtonText(int index) const { return m_buttons[index].text; }

    CRect TextRect(const CRect& cell) const override;
    void DrawParts(CDC* dc, const CRect& cell) const override;
    int ButtonAt(const CRect& cell, CPoint point) const override;

protected:
    struct Button {
        bool used = false;
        UINT type = 0;
        UINT state = 0;
        CTL_ALIGN align = CTL_ALIGN_RIGHT;
        int width = 0;
        BOOL radioGroup = FALSE;
        CString text;
    };
    CRect ButtonRect(const CRect& cell, int index) const;

    Button m_buttons[kMaxButtons];
    CBtnDataBase* m_btnData = nullptr;
};

class KWTREEGRID_API CGridBtnCellCombo : public CGridBtnCellBase {
    DECLARE_DYNCREATE(CGridBtnCellCombo)
public:
    // A CBS_ style: CBS_DROPDOWN (2) takes typing, CBS_DROPDOWNLIST (3) does not.
    void SetComboStyle(int style) { m_style = style; }
    int GetComboStyle() const { return m_style; }
    void SetComboString(const CStringArray& strings) { m_strings.Copy(strings); }
    const CStringArray& GetComboStringArray() const { return m_strings; }
    bool EditsWithCombo() const override { return true; }

private:
    int m_style = CBS_DROPDOWN;
    CStringArray m_strings;
};

class KWTREEGRID_API CGridBtnCell_PushBtn : public CGridBtnCellBase {
    DECLARE_DYNCREATE(CGridBtnCell_PushBtn)
};
