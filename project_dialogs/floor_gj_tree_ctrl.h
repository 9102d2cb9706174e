// The floor and component check tree: the user ticks floors, component
// types and single components of a project.
//
// InitTree combines a component-type hierarchy (an XML text) with the
// project's floors and the components found on each floor and type:
//
//   所有构件                                  level 0
//     1层            (floor-first layout)    level 1
//       柱           a group                 level 2
//         砼柱       a type                  level 2
//           KZ2      a component             level 3
//
// or, type-first, group > floor > type > components. A type element with
// children shows its sub-types, each with its components, and no components
// of its own. The ticked entries come out as selection strings:
// "floor|type" for types and "floor|type|component" for components.
//
// Modes (which tables are read): 0 the open project's quantity components
// (each type expanded by CComponentsContainer::TransComType2Arr), 1 its
// rebar components, 2 another project file's quantity components, 3 and
// above that file's rebar components.
#pragma once

#include "frame/export.h"

#include <baseclass/muti_tree_ctrl.h>
#include <mfc/array.h>

#include <vector>

class KWCOMMONUI_API CFloor_GJTreeCtrl : public CKwMutiTreeCtrl {
public:
    // The record each item holds in its item data, owned by the tree.
    class KWCOMMONUI_API CNodeInfo {
    public:
        CNodeInfo() = default;
        CNodeInfo(int floorId, int comType, int componentId, const CString& name, int level)
            : m_nFloorID(floorId), m_nComType(comType), m_nGJID(componentId), m_strName(name), m_nLevel(level) {}
        CNodeInfo(const CNodeInfo&) = default;
        CNodeInfo& operator=(const CNodeInfo&) = default;

        int m_nFloorID = 0;  // -1000 for the top item and the groups of the type-first layout
        int m_nComType = 0;
        int m_nGJID = 0;  // the component's id; 0 above level 3
        CString m_strName;
        int m_nLevel = 0;  // 0 top, 1 floor, 2 group, type or sub-type, 3 component
    };

    // One floor's share of a selection, while it is collected.
    class KWCOMMONUI_API CTreeFloorInfo {
    public:
        int m_nFloorID = 0;
        CUIntArray m_arrGJID;  // parallel to the types for components
        CUIntArray m_arrComType;
    };

    // The floor id of the top item and of the type-first groups.
    static constexpr int kNoFloor = -1000;

    CFloor_GJTreeCtrl();
    ~CFloor_GJTreeCtrl() override;

    // Builds the tree; 0 when the XML text is empty (the tree and its mode
    // stay as they were), or, after the old tree was cleared, when the XML
    // document cannot be created or the text does not parse; else 1.
    int InitTree(int mode, CString xml, int mutiState, int floorFirst);
    // Append the selection strings of the ticked types or components; the
    // arrays are not emptied first. Both return 1.
    int GetSelComType(CStringArray& types);
    int GetSelGJ(CStringArray& components);
    int GetTreeMode() const { return m_nTreeMode; }

    // Inserts the item last under the parent with image 0 and the record,
    // which the tree frees when the item is deleted (by DeleteAllNodeItem,
    // by the host, or as the window goes).
    HTREEITEM InsertItem_Own(HTREEITEM parent, const CString& caption, CNodeInfo* record);
    // Deletes all items, freeing every item's record; 1.
    int DeleteAllNodeItem();

protected:
    afx_msg BOOL OnDeleteItem(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    int TreeCtrl_GetCheckState(HTREEITEM item) const;
    void TreeCtrl_SetCheckState(HTREEITEM item, int state);
    CNodeInfo* recordOf(HTREEITEM item) const;

    int m_nTreeMode = 0;
};

namespace project_dialogs {

// The type hierarchy as the tree reads it from its XML text.
struct ComTypeNode {
    CString name;
    int comType = 0;
    std::vector<ComTypeNode> children;
};

// Parses the text with the XML DOM: the document element's first child
// holds the groups, each group its types, each type its sub-types. False
// when the DOM cannot be created or the text has no document element.
bool ReadComTypeHierarchy(const CString& xml, std::vector<ComTypeNode>& groups);

// One ticked entry met while walking the tree.
struct TickedEntry {
    int floorId;
    int comType;
    int componentId;
};

// The selection strings of the entries, gathered per floor in the order the
// floors are first met: "floor|type" (withComponent false) or
// "floor|type|component".
std::vector<CString> SelectionStrings(const std::vector<TickedEntry>& entries, bool withComponent);

}  // namespace project_dialogs
