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
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CKwMutiTreeCtrl::OnCustomDraw)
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
    DefWindowProc(TVM_SETIMAGELIST, TVSIL_STATE, reinterpret_cast<LPARAM>(m_images));
    return true;
}

void CKwMutiTreeCtrl::SetMutiTreeState() {
    if (!m_bMutiTree || !ensureImages()) return;
    m_multiState = true;
    // Every item present starts unticked.
    m_states.clear();
    m_allState = kUnticked;
    Invalidate();
}

HTREEITEM CKwMutiTreeCtrl::next(HTREEITEM item, UINT code) { return GetNextItem(item, code); }

int CKwMutiTreeCtrl::stateOf(HTREEITEM item) const {
    auto found = m_states.find(item);
    return found == m_states.end() ? m_allState : found->second;
}

int CKwMutiTreeCtrl::GetMutiTreeItemState(HTREEITEM item) const { return item ? stateOf(item) : kUnticked; }

void CKwMutiTreeCtrl::setState(HTREEITEM item, int state) { m_states[item] = state; }

void CKwMutiTreeCtrl::setSubtree(HTREEITEM item, int state) {
    // The item, then everything under it in tree order, without recursion.
    setState(item, state);
    HTREEITEM at = next(item, TVGN_CHILD);
    while (at) {
        setState(at, state);
        if (HTREEITEM child = next(at, TVGN_CHILD)) {
            at = child;
            continue;
        }
        while (at && at != item) {
            if (HTREEITEM sibling = next(at, TVGN_NEXT)) {
                at = sibling;
                break;
            }
            at = next(at, TVGN_PARENT);
        }
        if (at == item) break;
    }
}

void CKwMutiTreeCtrl::updateAncestors(HTREEITEM item) {
    if (!m_multiState) return;
    for (HTREEITEM parent = next(item, TVGN_PARENT); parent; parent = next(parent, TVGN_PARENT)) {
        bool anyTicked = false, anyUnticked = false;
        for (HTREEITEM child = next(parent, TVGN_CHILD); child; child = next(child, TVGN_NEXT)) {
            const int state = stateOf(child);
            if (state != kUnticked) anyTicked = true;
            if (state != kTicked) anyUnticked = true;
            if (anyTicked && anyUnticked) break;
        }
        const int state = anyTicked && anyUnticked ? kPartly : anyTicked ? kTicked : kUnticked;
        if (state == stateOf(parent)) break;  // nothing above changes either
        setState(parent, state);
    }
}

void CKwMutiTreeCtrl::SetItemSelect(HTREEITEM item, int state) {
    if (!item || !ensureImages()) return;
    state = state == kUnticked ? kUnticked : kTicked;
    setSubtree(item, state);
    updateAncestors(item);
    Invalidate(FALSE);
}

void CKwMutiTreeCtrl::SelectAllItems(int flag) {
    if (!ensureImages()) return;
    m_states.clear();
    m_allState = flag ? kTicked : kUnticked;
    Invalidate(FALSE);
}

HTREEITEM CKwMutiTreeCtrl::InsertOwnItem(const CString& text, DWORD_PTR data, HTREEITEM parent) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent ? parent : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<LPWSTR>(text.GetString());
    insert.item.lParam = LPARAM(data);
    return InsertItem(&insert);
}

HTREEITEM CKwMutiTreeCtrl::InsertCheckItem(const TVINSERTSTRUCTW& insert) {
    // Every item starts unticked, whoever inserts it; its check box is
    // drawn when the item is first painted.
    if (!ensureImages()) return nullptr;
    TVINSERTSTRUCTW checked = insert;
    checked.item.state &= ~TVIS_STATEIMAGEMASK;
    checked.item.stateMask &= ~TVIS_STATEIMAGEMASK;
    // Handled inside TVM_INSERTITEM, so the tree's own procedure is called directly.
    auto item = reinterpret_cast<HTREEITEM>(DefWindowProc(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&checked)));
    // A handle may come back that an item deleted before had.
    if (item && m_allState != kUnticked)
        m_states[item] = kUnticked;
    else if (item && !m_states.empty())
        m_states.erase(item);
    return item;
}

void CKwMutiTreeCtrl::toggle(HTREEITEM item) { SetItemSelect(item, stateOf(item) == kTicked ? kUnticked : kTicked); }

LRESULT CKwMutiTreeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case TVM_INSERTITEMW:
        if (!lParam) break;
        return reinterpret_cast<LRESULT>(InsertCheckItem(*reinterpret_cast<const TVINSERTSTRUCTW*>(lParam)));
    case TVM_GETITEMSTATE: {
        // The state image the item shows, or will show once it is painted.
        UINT state = UINT(DefWindowProc(message, wParam, lParam));
        if (m_images && (UINT(lParam) & TVIS_STATEIMAGEMASK))
            state = (state & ~TVIS_STATEIMAGEMASK) | stateBits(stateOf(reinterpret_cast<HTREEITEM>(wParam)));
        return state;
    }
    case TVM_GETITEMW: {
        LRESULT done = DefWindowProc(message, wParam, lParam);
        auto* item = reinterpret_cast<TVITEMW*>(lParam);
        if (done && m_images && item && (item->mask & TVIF_STATE) && (item->stateMask & TVIS_STATEIMAGEMASK))
            item->state = (item->state & ~TVIS_STATEIMAGEMASK) | stateBits(stateOf(item->hItem));
        return done;
    }
    case TVM_DELETEITEM:
        if (lParam == 0 || reinterpret_cast<HTREEITEM>(lParam) == TVI_ROOT) {
            m_states.clear();
            m_allState = kUnticked;
        }
        break;
    default: break;
    }
    return CTreeCtrl::WindowProc(message, wParam, lParam);
}

void CKwMutiTreeCtrl::OnCustomDraw(NMHDR* header, LRESULT* result) {
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
    *result = CDRF_DODEFAULT;
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *result = CDRF_NOTIFYITEMDRAW;
    } else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && m_images) {
        // The item about to be drawn shows its state.
        TVITEMW item{};
        item.mask = TVIF_STATE;
        item.hItem = reinterpret_cast<HTREEITEM>(draw->nmcd.dwItemSpec);
        item.stateMask = TVIS_STATEIMAGEMASK;
        const UINT wanted = stateBits(stateOf(item.hItem));
        if ((UINT(DefWindowProc(TVM_GETITEMSTATE, WPARAM(item.hItem), TVIS_STATEIMAGEMASK)) & TVIS_STATEIMAGEMASK) !=
            wanted) {
            item.state = wanted;
            DefWindowProc(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        }
    }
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
    DefWindowProc(TVM_SETIMAGELIST, TVSIL_STATE, 0);
    CTreeCtrl::OnDestroy();
    if (m_images) ImageList_Destroy(m_images);
    m_images = nullptr;
    m_multiState = false;
    m_states.clear();
    m_allState = kUnticked;
}
