#include "mfc/menu.h"

#include "mfc/module.h"

#include "handle_maps.h"

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace {
using MenuMaps = mfc_internal::HandleMaps<HMENU, CMenu>;
}

CMenu::~CMenu() { DestroyMenu(); }

BOOL CMenu::LoadMenu(UINT id) {
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_MENU);
    return module ? Attach(::LoadMenuW(module, MAKEINTRESOURCEW(id))) : FALSE;
}

BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

BOOL CMenu::Attach(HMENU menu) {
    if (!menu || m_hMenu) return FALSE;
    m_hMenu = menu;
    MenuMaps::current().addPermanent(menu, this);
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU menu = m_hMenu;
    if (menu) MenuMaps::current().removePermanent(menu, this);
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::DestroyMenu() {
    HMENU menu = Detach();
    return menu ? ::DestroyMenu(menu) : FALSE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCWSTR text) {
    return ::AppendMenuW(m_hMenu, flags, idOrPopup, text);
}
CMenu* CMenu::GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }
int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
UINT CMenu::GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
UINT CMenu::EnableMenuItem(UINT item, UINT flags) { return ::EnableMenuItem(m_hMenu, item, flags); }
UINT CMenu::CheckMenuItem(UINT item, UINT flags) { return ::CheckMenuItem(m_hMenu, item, flags); }

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT) {
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->m_hWnd : nullptr, nullptr);
}

CMenu* PASCAL CMenu::FromHandle(HMENU menu) { return MenuMaps::current().wrapperOf(menu, &CMenu::m_hMenu); }

void PASCAL CMenu::DeleteTempMap() { MenuMaps::current().deleteTemporaries(&CMenu::m_hMenu); }
