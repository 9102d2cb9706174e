// What the project-dialog tests share: the type hierarchy of the sample
// projects, COM for the XML DOM, and a tree read back as text, from its
// object or, in a dialog the script drives, through the driver.
#pragma once

#include "driver/dialog_driver.h"
#include "support/strings.h"
#include "tools/fixtures/sample_rows.h"

#include <mfc/array.h>
#include <mfc/controls.h>

#include <objbase.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace kwtest {

// The sample projects' type hierarchy, the one the demo hands over too.
using fixtures::kHierarchy;

// COM on the test's thread while it lives, as a host initialises it.
struct ComScope {
    ComScope() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComScope() { CoUninitialize(); }
};

// The items under the item (the roots for null), one per line, two spaces
// of indent per level, with "[x]" ticked, "[-]" partly ticked or "[ ]"
// after the caption when the tree has check states (stateOf non-null).
inline void dumpItems(CTreeCtrl& tree, HTREEITEM first, int depth, const std::function<int(HTREEITEM)>& stateOf,
                      std::wstring& out) {
    for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
        out += std::wstring(size_t(depth) * 2, L' ') + tree.GetItemText(item).GetString();
        if (stateOf) {
            const int state = stateOf(item);
            out += state == 1 ? L" [x]" : state == 2 ? L" [-]" : L" [ ]";
        }
        out += L"\n";
        dumpItems(tree, tree.GetChildItem(item), depth + 1, stateOf, out);
    }
}

inline std::wstring Dump(CTreeCtrl& tree) {
    std::wstring out;
    dumpItems(tree, tree.GetRootItem(), 0, nullptr, out);
    return out;
}

template <class Tree>
std::wstring DumpStates(Tree& tree) {
    std::wstring out;
    dumpItems(
        tree, tree.GetRootItem(), 0, [&tree](HTREEITEM item) { return tree.GetMutiTreeItemState(item); }, out);
    return out;
}

inline std::vector<std::wstring> Strings(const CStringArray& array) {
    std::vector<std::wstring> out;
    for (int i = 0; i < array.GetSize(); ++i) out.push_back(array[i].GetString());
    return out;
}

// The item reached from the roots by captions, such as {"所有构件", "1层", "柱"}.
inline HTREEITEM FindItem(CTreeCtrl& tree, const std::vector<std::wstring>& path) {
    HTREEITEM item = nullptr;
    HTREEITEM level = tree.GetRootItem();
    for (const std::wstring& caption : path) {
        for (item = level; item && caption != tree.GetItemText(item).GetString();
             item = tree.GetNextSiblingItem(item)) {
        }
        if (!item) return nullptr;
        level = tree.GetChildItem(item);
    }
    return item;
}

}  // namespace kwtest

namespace kwtest {

// ---- a tree of a dialog the script drives, read through the driver ----

// 0 unticked, 1 ticked, 2 partly ticked, as the check tree keeps them.
inline int CheckState(const TreeItem& item) { return item.stateImage == 2 ? 1 : item.stateImage == 3 ? 2 : 0; }

// Every item of the dialog's tree with its check state, as DumpStates shows a tree.
inline std::wstring DumpWindow(const DialogWindow& dialog, int treeId) {
    std::wstring out;
    for (const TreeItem& item : dialog.TreeItems(treeId)) {
        const int state = CheckState(item);
        out += std::wstring(size_t(item.depth) * 2, L' ') + item.text.GetString() +
               (state == 1   ? L" [x]\n"
                : state == 2 ? L" [-]\n"
                             : L" [ ]\n");
    }
    return out;
}

// The item reached from the roots by captions; null when there is none.
inline const TreeItem* FindWindowItem(const std::vector<TreeItem>& items, const std::vector<std::wstring>& path) {
    const TreeItem* found = nullptr;
    size_t first = 0;  // the first item under the one found last
    for (size_t depth = 0; depth < path.size(); ++depth) {
        found = nullptr;
        for (size_t i = first; i < items.size() && items[i].depth >= int(depth) && !found; ++i)
            if (items[i].depth == int(depth) && path[depth] == items[i].text.GetString()) {
                found = &items[i];
                first = i + 1;
            }
        if (!found) return nullptr;
    }
    return found;
}

// The check state of the item of the dialog's tree at the path; -1 when there is none.
inline int ItemState(const DialogWindow& dialog, int treeId, const std::vector<std::wstring>& path) {
    const std::vector<TreeItem> items = dialog.TreeItems(treeId);
    const TreeItem* item = FindWindowItem(items, path);
    return item ? CheckState(*item) : -1;
}

// A click on the check box of the item at the path, as the user gives it:
// the item is scrolled into view and its check box found by hit testing.
inline bool ClickCheckBox(kwtest::DialogWindow& dialog, int treeId, const std::vector<std::wstring>& path) {
    HWND tree = dialog.Control(treeId);
    const std::vector<TreeItem> items = dialog.TreeItems(treeId);
    const TreeItem* found = FindWindowItem(items, path);
    if (!found) return false;
    HTREEITEM item = found->handle;
    SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    // The user sees the item painted, with its check box, before clicking it.
    RedrawWindow(tree, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT text{};
    memcpy(&text, &item, sizeof item);  // TVM_GETITEMRECT takes the item in the rectangle
    if (!SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&text))) return false;
    const int y = (text.top + text.bottom) / 2;
    for (int x = text.left - 1; x >= 0; --x) {
        TVHITTESTINFO hit{};
        hit.pt = {x, y};
        if (reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit))) == item &&
            (hit.flags & TVHT_ONITEMSTATEICON)) {
            PostMessageW(tree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
            PostMessageW(tree, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
            dialog.Key(VK_SHIFT);  // a key nobody handles: it returns once the click was handled
            return true;
        }
    }
    return false;
}

}  // namespace kwtest
