/*
 * Builds a check tree of floors, component types and components, and turns its ticked entries into
 * selection strings. InitTree parses the XML hierarchy, reads floors and components from the
 * tables of the mode, and gives each item it inserts a CNodeInfo on the heap that lives as long as
 * the item. GetSelComType and GetSelGJ walk the items with an explicit stack, choose entries by
 * the level in their records and pass them to SelectionStrings for grouping by floor. m_nTreeMode,
 * kept from InitTree, later decides which entries count.
 */
#include "project_dialogs/floor_gj_tree_ctrl.h"

#include <dataservice/connect_manager.h>
#include <projectdb/structure_tables.h>

#include <msxml2.h>
#include <objbase.h>

#include <memory>

using project_dialogs::ComTypeNode;
using project_dialogs::TickedEntry;

namespace {

constexpr int kTopLevel = 0;
constexpr int kFloorLevel = 1;
constexpr int kTypeLevel = 2;
constexpr int kComponentLevel = 3;
// The type that stands for itself as a component when nothing is under it.
constexpr int kComTypeWithoutComponents = 1001;

// ---- the XML DOM ----

template <class Interface>
struct ComPtr {
    // One owned reference, released by the destructor. The struct must not be copied: two holders
    // of one pointer would release it twice.
    Interface* p = nullptr;
    ~ComPtr() {
        if (p) p->Release();
    }
    // For an empty holder only, since the callee overwrites the pointer without releasing an old
    // one. That is why readChildren declares its child holder inside the loop.
    Interface** out() { return &p; }
    Interface* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

// The DOM methods take a BSTR, which carries its length in front of the text, so a plain wide
// string cannot be passed in its place.
struct Bstr {
    BSTR text;
    explicit Bstr(const wchar_t* value) : text(SysAllocString(value)) {}
    ~Bstr() { SysFreeString(text); }
};

// Gives an empty string when the node is not an element or has no such attribute; the check for
// VT_BSTR keeps a null variant from being read as text.
CString attributeOf(IXMLDOMNode* node, const wchar_t* name) {
    ComPtr<IXMLDOMElement> element;
    if (FAILED(node->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(element.out()))) || !element)
        return CString();
    VARIANT value;
    VariantInit(&value);
    Bstr key(name);
    CString text;
    if (element->getAttribute(key.text, &value) == S_OK && value.vt == VT_BSTR) text = value.bstrVal;
    // Frees the string inside the variant, which is possible here because text already holds its
    // own copy.
    VariantClear(&value);
    return text;
}

// The element children of a node, each with its Name and ComType and, to
// the depth asked, its own children.
void readChildren(IXMLDOMNode* node, int depth, std::vector<ComTypeNode>& out) {
    ComPtr<IXMLDOMNodeList> children;
    if (node->get_childNodes(children.out()) != S_OK || !children) return;
    long count = 0;
    children->get_length(&count);
    for (long i = 0; i < count; ++i) {
        ComPtr<IXMLDOMNode> child;
        if (children->get_item(i, child.out()) != S_OK || !child) continue;
        DOMNodeType type = NODE_INVALID;
        child->get_nodeType(&type);
        // Comments and text between the elements are children as well and are passed over.
        if (type != NODE_ELEMENT) continue;
        ComTypeNode entry;
        entry.name = attributeOf(child.p, L"Name");
        // _wtoi gives 0 for a missing or non-numeric ComType, so such an element is kept with type
        // 0.
        entry.comType = _wtoi(attributeOf(child.p, L"ComType"));
        // InitTree's hierarchy is read with depth 3: groups at 3, their types at 2, sub-types at
        // 1, where the recursion ends. Elements nested deeper are ignored.
        if (depth > 1) readChildren(child.p, depth - 1, entry.children);
        out.push_back(std::move(entry));
    }
}

// ---- the tables of each mode ----

std::unique_ptr<NDataModelDataSet> floorsOf(int mode) {
    // Modes 0 and 1 take the floors of the open project, higher modes those of the other file. The
    // unique_ptr takes over the data set and deletes it.
    if (mode <= 1) return std::unique_ptr<NDataModelDataSet>(CAccessProject_FloorTable().GetSortDataSet());
    return std::unique_ptr<NDataModelDataSet>(CExternFloorTable().GetDataSet());
}

std::unique_ptr<NDataModelDataSet> componentsOf(int mode, int floorId, int comType) {
    NDataModelDataSet* found = nullptr;
    switch (mode) {
    case 0: found = CAccessProject_ComponentsTable().GetDataSet_FloorComType(floorId, comType); break;
    case 1: found = CAccessProject_Components_GJTable().GetDataSet_FloorComType(floorId, comType); break;
    case 2: found = CExternComponentsTable(L":memory:").GetDataSet_FloorComType(floorId, comType); break;
    default: found = CExternComponentsGJTable().GetDataSet_FloorComType(floorId, comType); break;
    }
    return std::unique_ptr<NDataModelDataSet>(found);
}

}  // namespace

namespace project_dialogs {

bool ReadComTypeHierarchy(const CString& xml, std::vector<ComTypeNode>& groups) {
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(L"MSXML.domdocument", &clsid))) return false;
    ComPtr<IXMLDOMDocument> document;
    // COM has to be initialised on the calling thread, otherwise the creation fails and the
    // function returns false.
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IXMLDOMDocument,
                                reinterpret_cast<void**>(document.out()))) ||
        !document)
        return false;
    Bstr text(xml);
    VARIANT_BOOL loaded = VARIANT_FALSE;
    // The result is not checked here: a text that does not parse leaves the document without a
    // root element, which the next test catches before groups is touched.
    document->loadXML(text.text, &loaded);
    ComPtr<IXMLDOMElement> root;
    if (document->get_documentElement(root.out()) != S_OK || !root) return false;
    ComPtr<IXMLDOMNode> first;
    // The holder of the groups has to be the very first child node of the root; a comment in front
    // of it would be read instead and yield no groups. A root without children still returns true,
    // with nothing added.
    if (root->get_firstChild(first.out()) == S_OK && first) readChildren(first.p, 3, groups);
    return true;
}

// Entries of one floor are brought together even when others lie between them. Floor and type
// pairs (2,5), (1,5), (2,7) give "2|5", "2|7", "1|5": floor 2 was met first and keeps its own
// entries in order.
std::vector<CString> SelectionStrings(const std::vector<TickedEntry>& entries, bool withComponent) {
    std::vector<std::unique_ptr<CFloor_GJTreeCtrl::CTreeFloorInfo>> floors;
    for (const TickedEntry& entry : entries) {
        CFloor_GJTreeCtrl::CTreeFloorInfo* floor = nullptr;
        for (auto& known : floors)
            if (known->m_nFloorID == entry.floorId) floor = known.get();
        if (!floor) {
            floors.push_back(std::make_unique<CFloor_GJTreeCtrl::CTreeFloorInfo>());
            floor = floors.back().get();
            floor->m_nFloorID = entry.floorId;
        }
        floor->m_arrComType.Add(UINT(entry.comType));
        // Filled in step with m_arrComType, so that one index reads both arrays below. Without
        // components it stays empty and is not read.
        if (withComponent) floor->m_arrGJID.Add(UINT(entry.componentId));
    }
    std::vector<CString> strings;
    for (const auto& floor : floors)
        for (int i = 0; i < floor->m_arrComType.GetSize(); ++i) {
            CString text;
            if (withComponent)
                text.Format(L"%d|%d|%d", floor->m_nFloorID, int(floor->m_arrComType[i]), int(floor->m_arrGJID[i]));
            else
                text.Format(L"%d|%d", floor->m_nFloorID, int(floor->m_arrComType[i]));
            strings.push_back(text);
        }
    return strings;
}

}  // namespace project_dialogs

BEGIN_MESSAGE_MAP(CFloor_GJTreeCtrl, CKwMutiTreeCtrl)
    ON_NOTIFY_REFLECT_EX(TVN_DELETEITEMW, &CFloor_GJTreeCtrl::OnDeleteItem)
END_MESSAGE_MAP()

CFloor_GJTreeCtrl::CFloor_GJTreeCtrl() = default;

// The items are cleared here and not left to the base destructor, because deletion notifications
// reach OnDeleteItem only while the object still is of this class.
CFloor_GJTreeCtrl::~CFloor_GJTreeCtrl() { DeleteAllNodeItem(); }

// The pointer stays owned by the tree and is valid only until the item is deleted.
CFloor_GJTreeCtrl::CNodeInfo* CFloor_GJTreeCtrl::recordOf(HTREEITEM item) const {
    return reinterpret_cast<CNodeInfo*>(GetItemData(item));
}

// Takes over the record in every case. When it returns null the record is already gone, so a
// caller must not use or delete it afterwards.
HTREEITEM CFloor_GJTreeCtrl::InsertItem_Own(HTREEITEM parent, const CString& caption, CNodeInfo* record) {
    // The record goes in with the item, which is the same as setting it after.
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = const_cast<LPWSTR>(caption.GetString());
    insert.item.lParam = reinterpret_cast<LPARAM>(record);
    HTREEITEM item = InsertItem(&insert);
    // Without an item there will be no delete notification, so the record has to be freed here.
    if (!item) delete record;
    return item;
}

int CFloor_GJTreeCtrl::DeleteAllNodeItem() {
    // Each item's record goes with the item.
    if (GetSafeHwnd()) DeleteAllItems();
    return 1;
}

BOOL CFloor_GJTreeCtrl::OnDeleteItem(NMHDR* header, LRESULT* result) {
    // Whoever deletes the item, the host or the window going: a record
    // lives exactly as long as its item. The parent reflects the
    // notification here (as it does the painting of the check boxes) and
    // sees it too.
    delete reinterpret_cast<CNodeInfo*>(reinterpret_cast<const NMTREEVIEWW*>(header)->itemOld.lParam);
    *result = 0;
    return FALSE;
}

// Any non-zero state of the base tree counts as ticked.
int CFloor_GJTreeCtrl::TreeCtrl_GetCheckState(HTREEITEM item) const { return GetMutiTreeItemState(item) != 0 ? 1 : 0; }

void CFloor_GJTreeCtrl::TreeCtrl_SetCheckState(HTREEITEM item, int state) { SetItemSelect(item, state); }

int CFloor_GJTreeCtrl::InitTree(int mode, CString xml, int mutiState, int floorFirst) {
    if (xml.IsEmpty()) return 0;
    // The mode goes with the tree built now; an empty text above kept both.
    m_nTreeMode = mode;
    DeleteAllNodeItem();
    // This replaces the whole window style and does not add to it, so WS_CHILD and WS_VISIBLE have
    // to be named again or the control would lose them.
    SetWindowLongPtrW(m_hWnd, GWL_STYLE,
                      WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                          TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS);
    if (mutiState) {
        m_bMutiTree = 1;
        SetMutiTreeState();
    }
    std::vector<ComTypeNode> groups;
    // On failure the tree is left empty, but with the new mode already set.
    if (!project_dialogs::ReadComTypeHierarchy(xml, groups)) return 0;

    // One read transaction for the many small reads, and one repaint at the end.
    CProjectReadBatch batch(mode <= 1 ? CKwDataBase::ProjectData : CKwDataBase::ExternProjectData);
    // No return may come between this and the matching TRUE below, or the tree would stay
    // unpainted.
    SendMessage(WM_SETREDRAW, FALSE);

    HTREEITEM top = InsertItem_Own(TVI_ROOT, L"所有构件", new CNodeInfo(kNoFloor, 0, 0, L"所有构件", kTopLevel));
    std::unique_ptr<NDataModelDataSet> floors = floorsOf(mode);
    using FloorField = CProject_FloorTable::CFieldInfo;
    using ComponentField = CProject_ComponentsTable::CFieldInfo;

    // In mode 0 one element type can stand for several table types. Each component's record holds
    // the table type it was read with, not the element's, and that type ends up in the selection
    // strings.
    auto addComponents = [&](HTREEITEM parent, int floorId, int elementType) {
        CUIntArray types;
        if (mode == 0)
            CComponentsContainer::TransComType2Arr(elementType, types);
        else
            types.Add(UINT(elementType));
        for (int t = 0; t < types.GetSize(); ++t) {
            const int type = int(types[t]);
            std::unique_ptr<NDataModelDataSet> rows = componentsOf(mode, floorId, type);
            if (!rows) continue;
            // The sort by showid works within one table type; the components of the next type
            // follow after all of these.
            rows->AddSortField(ComponentField::showid, 1);
            rows->Sort();
            for (int row = 1; row <= rows->GetRowCount(); ++row) {
                const CString name = rows->GetAsString(ComponentField::comname, row);
                InsertItem_Own(
                    parent, name,
                    new CNodeInfo(floorId, type, rows->GetAsInteger(ComponentField::id, row), name, kComponentLevel));
            }
        }
    };
    auto addTypes = [&](HTREEITEM parent, int floorId, const ComTypeNode& group) {
        for (const ComTypeNode& type : group.children) {
            HTREEITEM typeItem = InsertItem_Own(parent, type.name,
                                                new CNodeInfo(floorId, type.comType, 0, type.name, kTypeLevel));
            // A type has either components or sub-types right below it, never both. GetSelComType
            // relies on this when it judges an item by its first child.
            if (type.children.empty()) {
                addComponents(typeItem, floorId, type.comType);
                continue;
            }
            for (const ComTypeNode& sub : type.children) {
                HTREEITEM subItem = InsertItem_Own(typeItem, sub.name,
                                                   new CNodeInfo(floorId, sub.comType, 0, sub.name, kTypeLevel));
                addComponents(subItem, floorId, sub.comType);
            }
        }
    };
    // The caption gets a suffix that the record does not: a floor named "1" is shown as "1层" and
    // recorded as "1".
    auto addFloor = [&](HTREEITEM parent, int row) {
        const int floorId = floors->GetAsInteger(FloorField::id, row);
        const CString name = floors->GetAsString(FloorField::lcmc, row);
        HTREEITEM item = InsertItem_Own(parent, name + L"层", new CNodeInfo(floorId, 0, 0, name, kFloorLevel));
        return std::pair{item, floorId};
    };

    // A missing floor data set counts as no floors, so the loops below add no floor items.
    const int floorCount = floors ? floors->GetRowCount() : 0;
    // Both layouts call addTypes for the same pairs of floor and group; only the nesting differs.
    // In the type-first one a group spans all floors and therefore carries kNoFloor.
    if (floorFirst) {
        for (int row = 1; row <= floorCount; ++row) {
            auto [floorItem, floorId] = addFloor(top, row);
            for (const ComTypeNode& group : groups) {
                HTREEITEM groupItem = InsertItem_Own(floorItem, group.name,
                                                     new CNodeInfo(floorId, group.comType, 0, group.name, kTypeLevel));
                addTypes(groupItem, floorId, group);
            }
        }
    } else {
        for (const ComTypeNode& group : groups) {
            HTREEITEM groupItem = InsertItem_Own(top, group.name,
                                                 new CNodeInfo(kNoFloor, group.comType, 0, group.name, kTypeLevel));
            for (int row = 1; row <= floorCount; ++row) {
                auto [floorItem, floorId] = addFloor(groupItem, row);
                addTypes(floorItem, floorId, group);
            }
        }
    }
    SendMessage(WM_SETREDRAW, TRUE);
    // Switching redraw on again does not repaint what changed in the meantime, so the whole
    // control is invalidated.
    Invalidate();
    return 1;
}

// Works in modes 0 and 2 only; in others the loop does not run and the array stays as it was.
int CFloor_GJTreeCtrl::GetSelComType(CStringArray& types) {
    std::vector<TickedEntry> ticked;
    const bool collects = m_nTreeMode == 0 || m_nTreeMode == 2;
    std::vector<HTREEITEM> pending;
    if (HTREEITEM root = GetRootItem()) pending.push_back(root);
    while (collects && !pending.empty()) {
        HTREEITEM item = pending.back();
        pending.pop_back();
        // The sibling goes on the stack before the child, so the child is popped first. This gives
        // the order shown on screen, which sets the order of floors in the strings.
        if (HTREEITEM next = GetNextSiblingItem(item)) pending.push_back(next);
        CNodeInfo* record = recordOf(item);
        HTREEITEM child = GetChildItem(item);
        CNodeInfo* childRecord = child ? recordOf(child) : nullptr;
        // A type with components below is treated as a leaf: its own check state counts and its
        // components are not visited.
        const bool typeOverComponents = record && record->m_nLevel == kTypeLevel && childRecord &&
                                        childRecord->m_nLevel == kComponentLevel;
        if (child && !typeOverComponents) {
            pending.push_back(child);  // children before the next sibling
            continue;
        }
        if (record && record->m_nLevel == kTypeLevel && TreeCtrl_GetCheckState(item))
            ticked.push_back({record->m_nFloorID, record->m_nComType, 0});
    }
    for (const CString& text : project_dialogs::SelectionStrings(ticked, false)) types.Add(text);
    return 1;
}

int CFloor_GJTreeCtrl::GetSelGJ(CStringArray& components) {
    std::vector<TickedEntry> ticked;
    const bool typesCount = m_nTreeMode == 0 || m_nTreeMode == 2;
    std::vector<HTREEITEM> pending;
    if (HTREEITEM root = GetRootItem()) pending.push_back(root);
    while (!pending.empty()) {
        HTREEITEM item = pending.back();
        pending.pop_back();
        if (HTREEITEM next = GetNextSiblingItem(item)) pending.push_back(next);
        // An item with children is never taken itself, so a ticked floor or type counts only
        // through the ticked leaves below it.
        if (HTREEITEM child = GetChildItem(item)) {
            pending.push_back(child);
            continue;
        }
        CNodeInfo* record = recordOf(item);
        if (!record || !TreeCtrl_GetCheckState(item)) continue;
        // Floor 1, type 5, component 12 becomes "1|5|12". A ticked type 1001 with nothing under it
        // on floor 3 becomes "3|1001|0" in modes 0 and 2; other childless types are left out.
        if (record->m_nLevel == kComponentLevel)
            ticked.push_back({record->m_nFloorID, record->m_nComType, record->m_nGJID});
        else if (typesCount && record->m_nLevel == kTypeLevel && record->m_nComType == kComTypeWithoutComponents)
            ticked.push_back({record->m_nFloorID, record->m_nComType, 0});
    }
    for (const CString& text : project_dialogs::SelectionStrings(ticked, true)) components.Add(text);
    return 1;
}
