// A tree whose items carry a check box. Ticking an item (a click on its
// check box, the space bar on the selected item, or SetItemSelect) gives
// every item under it the same state. In the multi-state mode each item
// above it follows too: ticked when all its children are ticked, unticked
// when none is, partly ticked otherwise.
//
// The item data stays free for the caller's records: the tree keeps the
// states itself and shows them as the items' state images, which the window
// answers for every item (TVM_GETITEMSTATE, TVM_GETITEMW) and which are
// brought up to date on the items as they are painted. Ticking or unticking
// every item therefore costs no window message per item.
//
//   CKwMutiTreeCtrl tree;                 // subclassed onto a dialog's tree
//   tree.m_bMutiTree = 1;
//   tree.SetMutiTreeState();              // check boxes from now on
//   HTREEITEM floor = tree.InsertOwnItem(L"1层", 1, TVI_ROOT);
//   tree.SelectAllItems(1);
//   int state = tree.GetMutiTreeItemState(floor);   // 1
#pragma once

#include "baseclass/export.h"

#include <mfc/controls.h>
#include <mfc/msgmap.h>

#include <unordered_map>

class KWBASECLASS_API CKwMutiTreeCtrl : public CTreeCtrl {
    DECLARE_DYNAMIC(CKwMutiTreeCtrl)
public:
    enum State { kUnticked = 0, kTicked = 1, kPartly = 2 };

    CKwMutiTreeCtrl();
    ~CKwMutiTreeCtrl() override;

    // Set by the owner before SetMutiTreeState, which reads it: non-zero
    // for the multi-state mode.
    int m_bMutiTree = 0;

    // Switches the tree to the multi-state mode when m_bMutiTree is set:
    // every item present becomes unticked, and from now on the items above
    // a ticked or unticked item follow it.
    void SetMutiTreeState();
    BOOL IsMutiTreeState() const { return m_multiState; }

    // 0 unticked (also for an item without a check), 1 ticked, 2 partly ticked.
    int GetMutiTreeItemState(HTREEITEM item) const;
    // Gives the item the state (0 or 1; 2 counts as 1) with the items under
    // it, and updates the items above it.
    void SetItemSelect(HTREEITEM item, int state);
    // Ticks (flag non-zero) or unticks every item.
    void SelectAllItems(int flag);
    // Inserts the item last under the parent (TVI_ROOT for a root item)
    // with the item data; the new item, or null. Every item starts unticked.
    HTREEITEM InsertOwnItem(const CString& text, DWORD_PTR data, HTREEITEM parent);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnDestroy();
    afx_msg void OnCustomDraw(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // TVM_INSERTITEM: the item with its check box unticked.
    HTREEITEM InsertCheckItem(const TVINSERTSTRUCTW& insert);
    HTREEITEM next(HTREEITEM item, UINT code);
    int stateOf(HTREEITEM item) const;
    void setState(HTREEITEM item, int state);
    void setSubtree(HTREEITEM item, int state);
    void updateAncestors(HTREEITEM item);
    void toggle(HTREEITEM item);
    // The check images, made when the window first needs them.
    bool ensureImages();

    HIMAGELIST m_images = nullptr;
    bool m_multiState = false;
    // The state of each item set since the last SelectAllItems; any other
    // item has the state m_allState.
    std::unordered_map<HTREEITEM, int> m_states;
    int m_allState = kUnticked;
};
