/*
 * Keeps an instance handle, a resource handle and a linked list of extension modules in one static
 * state object, and answers lookups against them. A resource search tries the current resource
 * handle, then the list, then the instance handle. A CDynLinkLibrary enters the list when it is
 * constructed and leaves it when destroyed. It copies its handles from the extension's record, so
 * AfxInitExtensionModule has to fill that record first. Window classes are registered here too,
 * with the generated ones tied to the instance handle from the same state.
 */
#include "mfc/module.h"

#include "mfc/cstring.h"

namespace {

AFX_MODULE_STATE& state() {
    // GetModuleHandleW(nullptr) names the program that started the process, even when this code
    // runs inside a DLL. The static is built on first use, so a constructor that runs during
    // static initialisation can already rely on it.
    static AFX_MODULE_STATE s{GetModuleHandleW(nullptr), GetModuleHandleW(nullptr), nullptr};
    return s;
}

bool hasResource(HINSTANCE module, LPCWSTR name, LPCWSTR type) {
    return module && FindResourceW(module, name, type) != nullptr;
}

}  // namespace

AFX_MODULE_STATE* AfxGetModuleState() { return &state(); }

HINSTANCE AfxGetInstanceHandle() { return state().m_hCurrentInstanceHandle; }
void AfxSetInstanceHandle(HINSTANCE instance) { state().m_hCurrentInstanceHandle = instance; }
HINSTANCE AfxGetResourceHandle() { return state().m_hCurrentResourceHandle; }
void AfxSetResourceHandle(HINSTANCE instance) { state().m_hCurrentResourceHandle = instance; }

HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type) {
    AFX_MODULE_STATE& s = state();
    if (hasResource(s.m_hCurrentResourceHandle, name, type)) return s.m_hCurrentResourceHandle;
    // The newest library is asked first, because the constructor inserts at the head: if A and
    // then B were added and both have the resource, B's handle is returned.
    for (CDynLinkLibrary* lib = s.m_pFirstLibrary; lib; lib = lib->m_pNextDLL)
        if (hasResource(lib->m_hResource, name, type)) return lib->m_hResource;
    if (hasResource(s.m_hCurrentInstanceHandle, name, type)) return s.m_hCurrentInstanceHandle;
    return nullptr;
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& record, HMODULE module) {
    if (!module) return FALSE;
    // Repeated calls succeed and leave the handles of the first call in place.
    if (record.bInitialized) return TRUE;
    record.hModule = module;
    record.hResource = module;
    record.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& record, BOOL) {
    if (!record.bInitialized) return;
    AFX_MODULE_STATE& s = state();
    // link is the address of the pointer that leads to the current node, so the head needs no
    // special case. After a removal it stays where it is, because *link already names the next
    // node.
    for (CDynLinkLibrary** link = &s.m_pFirstLibrary; *link;) {
        CDynLinkLibrary* lib = *link;
        if (lib->m_hModule == record.hModule) {
            *link = lib->m_pNextDLL;
            lib->m_pNextDLL = nullptr;
            delete lib;
        } else {
            link = &lib->m_pNextDLL;
        }
    }
    // The resource handle must not go on naming the extension that is ending, so it falls back to
    // the instance handle.
    if (s.m_hCurrentResourceHandle == record.hResource) s.m_hCurrentResourceHandle = s.m_hCurrentInstanceHandle;
    record.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& record, BOOL system)
    : m_hModule(record.hModule), m_hResource(record.hResource), m_bSystem(system), m_pNextDLL(nullptr) {
    AFX_MODULE_STATE& s = state();
    m_pNextDLL = s.m_pFirstLibrary;
    s.m_pFirstLibrary = this;
}

CDynLinkLibrary::~CDynLinkLibrary() {
    // Unlink when deleted directly rather than through AfxTermExtensionModule.
    for (CDynLinkLibrary** link = &state().m_pFirstLibrary; *link; link = &(*link)->m_pNextDLL)
        if (*link == this) {
            *link = m_pNextDLL;
            break;
        }
}

BOOL AfxIsModuleInChain(HMODULE module) {
    AFX_MODULE_STATE& s = state();
    if (module == s.m_hCurrentInstanceHandle) return TRUE;
    for (CDynLinkLibrary* lib = s.m_pFirstLibrary; lib; lib = lib->m_pNextDLL)
        if (lib->m_hModule == module) return TRUE;
    return FALSE;
}

BOOL AfxRegisterClass(WNDCLASSW* wndClass) {
    if (!wndClass) return FALSE;
    return RegisterClassW(wndClass) != 0;
}

const wchar_t* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
    // One generated name per distinct set of attributes, kept for the whole process.
    static thread_local CString name;
    name.Format(L"Afx:%p:%x:%p:%p:%p", static_cast<void*>(AfxGetInstanceHandle()), classStyle,
                static_cast<void*>(cursor), static_cast<void*>(background), static_cast<void*>(icon));
    WNDCLASSW wc{};
    // A class with the same attributes may exist from an earlier call, and registering its name
    // again would fail.
    if (GetClassInfoW(AfxGetInstanceHandle(), name, &wc)) return name;
    wc.style = classStyle;
    // The class itself only has default behaviour. A CWnd gets the messages because SubclassWindow
    // puts AfxWndProc in front and keeps this procedure as m_pfnSuper.
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = name;
    if (!RegisterClassW(&wc)) return nullptr;
    return name;
}
