// What the project-dialog tests share: the type hierarchy of the sample
// projects, COM for the XML DOM, and a tree read back as text.
#pragma once

#include <mfc/array.h>
#include <mfc/controls.h>

#include <objbase.h>

#include <functional>
#include <string>
#include <vector>

namespace project_testing {

// Two groups: 柱 with one type, 基础 with a sub-typed type and type 1001,
// which has no components.
inline const wchar_t kHierarchy[] =
    L"<Root><Groups>"
    L"<Group Name=\"柱\" ComType=\"200\"><Type Name=\"砼柱\" ComType=\"201\"/></Group>"
    L"<Group Name=\"基础\" ComType=\"500\">"
    L"<Type Name=\"独立基础\" ComType=\"503\"><Sub Name=\"阶形\" ComType=\"5031\"/><Sub Name=\"坡形\" ComType=\"5032\"/></Type>"
    L"<Type Name=\"其他\" ComType=\"1001\"/>"
    L"</Group>"
    L"</Groups></Root>";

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

}  // namespace project_testing
