// Builders that show a coded dataset (codes such as 01, 0101, 010101) as a
// tree: each row goes under the nearest earlier row whose code begins its
// own code, so rows are expected parents first (sorted by code). Each
// build starts its nesting afresh, but the list of codes lives as long as
// the builder: a second build appends to it, so the items of every build
// keep their codes. The tree and its items belong to the caller.
//
//   CLeftIncludeTree builder(L"code", L"name", 1);   // captions "{0101}名称"
//   builder.BuildTree(dataset, &tree);
//   CString code = builder.GetNodeCode(int(tree.GetItemData(item)));
#pragma once

#include "frame/export.h"

#include <mfc/array.h>
#include <mfc/controls.h>

#include <deque>

class NDataModelDataSet;
class CTreeCtrlTextColor;

class KWCOMMONUI_API CLeftIncludeTree {
public:
    struct TreeNode {
        CString caption;
        CString code;
        HTREEITEM item;
    };

    CLeftIncludeTree(const CString& codeField, const CString& nameField, int showCode);
    virtual ~CLeftIncludeTree();

    // Inserts every row, in dataset order, then selects the first top-level item.
    void BuildTree(NDataModelDataSet* dataset, CTreeCtrl* tree);
    // The same, skipping rows whose code is longer than maximumCodeLength.
    void BuildTree(NDataModelDataSet* dataset, CTreeCtrl* tree, int maximumCodeLength);
    // The same on the coloured tree, each item coloured by the row's colour
    // field (a number, as a COLORREF) when it is not empty.
    void BuildTreeTextColor(NDataModelDataSet* dataset, const CString& colorField, CTreeCtrlTextColor* tree);

    // One row (index from 0: dataset row index + 1) by code nesting into the
    // tree of the last build.
    void AddTree(NDataModelDataSet* dataset, int row);
    void AddTreeTextColor(NDataModelDataSet* dataset, int row, const CString& colorField);
    // One row directly under parent (the top level for null), outside the nesting; 1.
    int InsertTreeNode(HTREEITEM parent, NDataModelDataSet* dataset, int row);
    // The same on the coloured tree, coloured by the colour field (empty: black); 1.
    int InsertTreeNodeTextColor(HTREEITEM parent, NDataModelDataSet* dataset, int row, const CString& colorField);

    // The code of the item whose data is index; an index outside the list
    // raises the invalid-argument exception.
    CString GetNodeCode(int index);
    // How many items fit fully in the tree's window (TVM_GETVISIBLECOUNT); 0 before a build.
    int GetTreeNodeCount();

private:
    friend class CLeftIncludeTreeEx;
    void startBuild(CTreeCtrl* tree);
    CString captionOf(NDataModelDataSet* dataset, int row) const;
    // Inserts the row under the stacked node whose code begins its code (the
    // top level when none does), lists the row's listedField (its code or its
    // key) as the item's data and stacks it; the new item.
    HTREEITEM addNested(NDataModelDataSet* dataset, int row, const CString& listedField);
    // Inserts the row directly under parent and lists its code; the new item.
    HTREEITEM insertDirect(HTREEITEM parent, NDataModelDataSet* dataset, int row);

    std::deque<TreeNode> m_stack;
    CString m_strCodeField;
    CString m_strNameField;
    int m_bShowCode;
    CString m_strSelectCode;
    CTreeCtrl* m_pTree;
    CStringArray m_arrCodes;
};

// The same builder, remembering each row's key field instead of its code.
class KWCOMMONUI_API CLeftIncludeTreeEx {
public:
    CLeftIncludeTreeEx(const CString& codeField, const CString& nameField, const CString& keyField, int showCode);
    virtual ~CLeftIncludeTreeEx();

    void BuildTree(NDataModelDataSet* dataset, CTreeCtrl* tree);
    // Appends the row's key to the list.
    void AddTree(NDataModelDataSet* dataset, int row);
    // Appends the row's code to the list; 1.
    int InsertTreeNode(HTREEITEM parent, NDataModelDataSet* dataset, int row);
    CString GetNodeCode(int index);
    int GetTreeNodeCount();

private:
    CLeftIncludeTree m_builder;  // its list holds the keys
    CString m_strKeyField;
};
