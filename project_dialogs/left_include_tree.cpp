/*
 * Turns dataset rows into tree items by code prefix. Each build resets the nesting stack,
 * remembers the tree and then feeds the rows one at a time to addNested, which finds the parent,
 * inserts the item and stacks it for the rows that follow. An item's data is an index into a
 * growing list of codes, or of keys for the Ex builder, and GetNodeCode reads that list back. The
 * single-row adders work on the tree remembered by the last build, so they insert nothing before
 * one.
 */
#include "project_dialogs/left_include_tree.h"

#include "project_dialogs/tree_ctrl_text_color.h"

#include <dataset/dataset.h>

#include <cwchar>

namespace {

const int kItemImage = 11;

// Nothing here empties the tree and new items go in last, so in a tree that already had items this
// selects an older one. An empty tree has no root item and is left alone.
void selectFirstItem(CTreeCtrl* tree) {
    if (HTREEITEM first = tree->GetRootItem()) tree->SelectItem(first);
}

}  // namespace

CLeftIncludeTree::CLeftIncludeTree(const CString& codeField, const CString& nameField, int showCode)
    : m_strCodeField(codeField), m_strNameField(nameField), m_bShowCode(showCode), m_pTree(nullptr) {}

CLeftIncludeTree::~CLeftIncludeTree() = default;

void CLeftIncludeTree::startBuild(CTreeCtrl* tree) {
    // Items of an earlier build may be gone, or belong to another tree, so
    // nothing nests under them; they keep their codes, the list goes on.
    m_stack.clear();
    // A null tree is remembered too, which makes the single-row adders insert nothing until the
    // next build.
    m_pTree = tree;
}

CString CLeftIncludeTree::captionOf(NDataModelDataSet* dataset, int row) const {
    CString name = dataset->GetAsString(m_strNameField, row + 1);
    if (!m_bShowCode) return name;
    return L"{" + dataset->GetAsString(m_strCodeField, row + 1) + L"}" + name;
}

// The stack holds the last row added and its ancestors, deepest at the back. After 01 and 0101,
// row 0102 pops 0101 (same length), finds that 01 begins its code and goes under it; a following
// 02 pops both and lands on the top level.
HTREEITEM CLeftIncludeTree::addNested(NDataModelDataSet* dataset, int row, const CString& listedField) {
    CString code = dataset->GetAsString(m_strCodeField, row + 1);
    CString caption = captionOf(dataset, row);
    HTREEITEM parent = TVI_ROOT;
    while (!m_stack.empty()) {
        const TreeNode& top = m_stack.back();
        // The parent's code must be strictly shorter, so a repeated code becomes a sibling of the
        // first, not its child. An empty code begins every other code, so a row without one adopts
        // the coded rows after it.
        if (top.code.GetLength() < code.GetLength() && code.Left(top.code.GetLength()) == top.code) {
            parent = top.item;
            break;
        }
        m_stack.pop_back();
    }
    HTREEITEM item = m_pTree->InsertItem(caption, kItemImage, kItemImage, parent, TVI_LAST);
    // Add returns the position of the new entry: with three entries already listed, this item gets
    // 3.
    m_pTree->SetItemData(item, DWORD_PTR(m_arrCodes.Add(dataset->GetAsString(listedField, row + 1))));
    m_stack.push_back({caption, code, item});
    return item;
}

HTREEITEM CLeftIncludeTree::insertDirect(HTREEITEM parent, NDataModelDataSet* dataset, int row) {
    HTREEITEM item = m_pTree->InsertItem(captionOf(dataset, row), kItemImage, kItemImage, parent ? parent : TVI_ROOT,
                                         TVI_LAST);
    m_pTree->SetItemData(item, DWORD_PTR(m_arrCodes.Add(dataset->GetAsString(m_strCodeField, row + 1))));
    return item;
}

void CLeftIncludeTree::BuildTree(NDataModelDataSet* dataset, CTreeCtrl* tree) { BuildTree(dataset, tree, -1); }

void CLeftIncludeTree::BuildTree(NDataModelDataSet* dataset, CTreeCtrl* tree, int maximumCodeLength) {
    startBuild(tree);
    if (!dataset || !tree) return;
    for (int row = 0; row < dataset->GetRowCount(); ++row) {
        // A negative limit switches the filter off. With a limit of 4, 0101 is inserted and 010101
        // is skipped without touching the stack.
        if (maximumCodeLength >= 0 && dataset->GetAsString(m_strCodeField, row + 1).GetLength() > maximumCodeLength)
            continue;
        AddTree(dataset, row);
    }
    selectFirstItem(tree);
}

void CLeftIncludeTree::BuildTreeTextColor(NDataModelDataSet* dataset, const CString& colorField,
                                          CTreeCtrlTextColor* tree) {
    startBuild(tree);
    if (!dataset || !tree) return;
    for (int row = 0; row < dataset->GetRowCount(); ++row) AddTreeTextColor(dataset, row, colorField);
    selectFirstItem(tree);
}

void CLeftIncludeTree::AddTree(NDataModelDataSet* dataset, int row) {
    if (m_pTree && dataset) addNested(dataset, row, m_strCodeField);
}

// The cast below relies on the last build having been given a CTreeCtrlTextColor, as
// BuildTreeTextColor does.
void CLeftIncludeTree::AddTreeTextColor(NDataModelDataSet* dataset, int row, const CString& colorField) {
    if (!m_pTree || !dataset) return;
    HTREEITEM item = addNested(dataset, row, m_strCodeField);
    CString color = dataset->GetAsString(colorField, row + 1);
    // The text is read as a decimal COLORREF with red in the lowest byte: 255 is red, 65280 green.
    // Text that is no number gives 0, black.
    if (!color.IsEmpty())
        static_cast<CTreeCtrlTextColor*>(m_pTree)->SetItemColor(item, COLORREF(_wtoi(color.GetString())));
}

// Returns 1 even when nothing was inserted. The new item is not stacked, so later AddTree rows do
// not nest under it.
int CLeftIncludeTree::InsertTreeNode(HTREEITEM parent, NDataModelDataSet* dataset, int row) {
    if (m_pTree && dataset) insertDirect(parent, dataset, row);
    return 1;
}

int CLeftIncludeTree::InsertTreeNodeTextColor(HTREEITEM parent, NDataModelDataSet* dataset, int row,
                                              const CString& colorField) {
    if (!m_pTree || !dataset) return 1;
    HTREEITEM item = insertDirect(parent, dataset, row);
    static_cast<CTreeCtrlTextColor*>(m_pTree)->SetItemColor(
        item, COLORREF(_wtoi(dataset->GetAsString(colorField, row + 1).GetString())));
    return 1;
}

CString CLeftIncludeTree::GetNodeCode(int index) { return m_arrCodes.GetAt(index); }

int CLeftIncludeTree::GetTreeNodeCount() { return m_pTree ? int(m_pTree->GetVisibleCount()) : 0; }

// --- CLeftIncludeTreeEx ---

CLeftIncludeTreeEx::CLeftIncludeTreeEx(const CString& codeField, const CString& nameField, const CString& keyField,
                                       int showCode)
    : m_builder(codeField, nameField, showCode), m_strKeyField(keyField) {}

CLeftIncludeTreeEx::~CLeftIncludeTreeEx() = default;

void CLeftIncludeTreeEx::BuildTree(NDataModelDataSet* dataset, CTreeCtrl* tree) {
    m_builder.startBuild(tree);
    if (!dataset || !tree) return;
    for (int row = 0; row < dataset->GetRowCount(); ++row) AddTree(dataset, row);
    selectFirstItem(tree);
}

// Nesting still compares codes; the key field only decides what is listed for the item.
void CLeftIncludeTreeEx::AddTree(NDataModelDataSet* dataset, int row) {
    if (m_builder.m_pTree && dataset) m_builder.addNested(dataset, row, m_strKeyField);
}

int CLeftIncludeTreeEx::InsertTreeNode(HTREEITEM parent, NDataModelDataSet* dataset, int row) {
    return m_builder.InsertTreeNode(parent, dataset, row);
}

CString CLeftIncludeTreeEx::GetNodeCode(int index) { return m_builder.GetNodeCode(index); }

int CLeftIncludeTreeEx::GetTreeNodeCount() { return m_builder.GetTreeNodeCount(); }
