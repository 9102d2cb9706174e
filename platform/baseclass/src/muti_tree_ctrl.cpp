#include "baseclass/muti_tree_ctrl.h"

#include <vector>

namespace {

// State-image indices: 0 no check box, then one image per state.
constexpr UINT kImageOf[] = {1, 2, 3};
constexpr int kImageSize = 13;

UINT stateBits(int state) { return INDEXTOSTATEIMAGEMASK(kImageOf[state]); }

// The three check boxes, drawn once, after a blank first image.
HIMAGELIST makeStateImages() {
    HIMAGELIST images = ImageList_Create(kImageSize, kImageSize, ILC_COLOR24 | ILC_MASK, 4, 0);
    if (!images) return nullptr;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    const COLORREF mask = RGB(255, 0, 255);
    for (int image = 0; image < 4; ++image) {
        HBITMAP bitmap = CreateCompatibleBitmap(screen, kImageSize, kImageSize);
        HGDIOBJ old = SelectObject(dc, bitmap);
        RECT all = {0, 0, kImageSize, kImageSize};
        HBRUSH maskBrush = CreateSolidBrush(mask);
        FillRect(dc, &all, maskBrush);
        DeleteObject(maskBrush);
        if (image > 0) {
            UINT style = DFCS_BUTTONCHECK | DFCS_FLAT;
            if (image == 2) style |= DFCS_CHECKED;
            if (image == 3) style |= DFCS_CHECKED | DFCS_INACTIVE;
            DrawFrameControl(dc, &all, DFC_BUTTON, style);
        }
        SelectObject(dc, old);
        ImageList_AddMasked(images, bitmap, mask);
        DeleteObject(bitmap);
    }
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return images;
}

}  // namespace

IMPLEMENT_DYNAMIC(CKwMutiTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CKwMutiTreeCtrl, CTreeCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CKwMutiTreeCtrl::CKwMutiTreeCtrl() = default;

CKwMutiTreeCtrl::~CKwMutiTreeCtrl() {
    if (m_images) ImageList_Destroy(m_images);
}

bool CKwMutiTreeCtrl::ensureImages() {
    if (m_images) return true;
    if (!GetSafeHwnd()) return false;
    m_images = makeStateImages();
    if (!m_images) return false;
    SendMessage(TVM_SETIMAGELIST, TVSIL_STATE, reinterpret_cast<LPARAM>(m_images));
    return true;
}

void CKwMutiTreeCtrl::SetMutiTreeState() {
    if (!m_bMutiTree || !ensureImages()) return;
    m_multiState = true;
    // Every item present starts unticked, walked without recursion.
    std::vector<HTREEITEM> pending;
    for (HTREEITEM root = GetRootItem(); root; root = GetNextSiblingItem(root)) pending.push_back(root);
    while (!pending.empty()) {
        HTREEITEM item = pending.back();
        pending.pop_back();
        setState(item, kUnticked);
        for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) pending.push_back(child);
    }
}

int CKwMutiTreeCtrl::GetMutiTreeItemState(HTREEITEM item) const {
    if (!item) return kUnticked;
    const UINT image = GetItemState(item, TVIS_STATEIMAGEMASK) >> 12;
    if (image == kImageOf[kTicked]) return kTicked;
    if (image == kImageOf[kPartly]) return kPartly;
    return kUnticked;
}

void CKwMutiTreeCtrl::setState(HTREEITEM item, int state) { SetItemState(item, stateBits(state), TVIS_STATEIMAGEMASK); }

void CKwMutiTreeCtrl::setSubtree(HTREEITEM item, int state) {
    setState(item, state);
    std::vector<HTREEITEM> pending;
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) pending.push_back(child);
    while (!pending.empty()) {
        HTREEITEM next = pending.back();
        pending.pop_back();
        setState(next, state);
        for (HTREEITEM child = GetChildItem(next); child; child = GetNextSiblingItem(child)) pending.push_back(child);
    }
}

void CKwMutiTreeCtrl::updateAncestors(HTREEITEM item) {
    if (!m_multiState) return;
    for (HTREEITEM parent = GetParentItem(item); parent; parent = GetParentItem(parent)) {
        bool anyTicked = false, anyUnticked = false;
        for (HTREEITEM child = GetChildItem(parent); child; child = GetNextSiblingItem(child)) {
            const int state = GetMutiTreeItemState(child);
            if (state != kUnticked) anyTicked = true;
            if (state != kTicked) anyUnticked = true;
            if (anyTicked && anyUnticked) break;
        }
        const int state = anyTicked && anyUnticked ? kPartly : anyTicked ? kTicked : kUnticked;
        if (state == GetMutiTreeItemState(parent)) break;  // nothing above changes either
        setState(parent, state);
    }
}

void CKwMutiTreeCtrl::SetItemSelect(HTREEITEM item, int state) {
    if (!item || !ensureImages()) return;
    state = state == kUnticked ? kUnticked : kTicked;
    setSubtree(item, state);
    updateAncestors(item);
}

void CKwMutiTreeCtrl::SelectAllItems(int flag) {
    const int state = flag ? kTicked : kUnticked;
    if (!ensureImages()) return;
    for (HTREEITEM root = GetRootItem(); root; root = GetNextSiblingItem(root)) setSubtree(root, state);
}

HTREEITEM CKwMutiTreeCtrl::InsertOwnItem(const CString& text, DWORD_PTR data, HTREEITEM parent) {
    HTREEITEM item = InsertItem(text, parent ? parent : TVI_ROOT, TVI_LAST);
    if (item) SetItemData(item, data);
    return item;
}

void CKwMutiTreeCtrl::toggle(HTREEITEM item) {
    SetItemSelect(item, GetMutiTreeItemState(item) == kTicked ? kUnticked : kTicked);
}

LRESULT CKwMutiTreeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Items inserted in check mode start unticked, whoever inserts them.
    if (message == TVM_INSERTITEMW && lParam && ensureImages()) {
        TVINSERTSTRUCTW insert = *reinterpret_cast<TVINSERTSTRUCTW*>(lParam);
        insert.item.mask |= TVIF_STATE;
        insert.item.state = (insert.item.state & ~TVIS_STATEIMAGEMASK) | stateBits(kUnticked);
        insert.item.stateMask |= TVIS_STATEIMAGEMASK;
        return CTreeCtrl::WindowProc(message, wParam, reinterpret_cast<LPARAM>(&insert));
    }
    return CTreeCtrl::WindowProc(message, wParam, lParam);
}

void CKwMutiTreeCtrl::OnLButtonDown(UINT flags, CPoint point) {
    UINT where = 0;
    HTREEITEM item = HitTest(point, &where);
    if (item && (where & TVHT_ONITEMSTATEICON)) {
        toggle(item);
        return;
    }
    CTreeCtrl::OnLButtonDown(flags, point);
}

void CKwMutiTreeCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (key == VK_SPACE) {
        if (HTREEITEM item = GetSelectedItem()) toggle(item);
        return;
    }
    CTreeCtrl::OnKeyDown(key, repeat, flags);
}

void CKwMutiTreeCtrl::OnDestroy() {
    // The image list outlives the window only until the window is gone.
    SendMessage(TVM_SETIMAGELIST, TVSIL_STATE, 0);
    CTreeCtrl::OnDestroy();
    if (m_images) ImageList_Destroy(m_images);
    m_images = nullptr;
    m_multiState = false;
}
