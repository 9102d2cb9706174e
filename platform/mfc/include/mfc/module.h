// Module state, extension modules and the resource chain.
//
// One module state serves the whole process: the host and every extension
// module share it. It holds the instance handle (the host's program), the
// current resource handle (where resource loading starts) and the chain of
// extension modules, searched after the current resource handle for dialog
// templates, menus, bitmaps and strings.
#pragma once

#include "core.h"

struct CRuntimeClass;
class CDynLinkLibrary;

// The record an extension module keeps about itself.
struct AFX_EXTENSION_MODULE {
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
};

struct MFC_API AFX_MODULE_STATE {
    HINSTANCE m_hCurrentInstanceHandle;
    HINSTANCE m_hCurrentResourceHandle;
    // Extension modules in chain order (most recently added first).
    CDynLinkLibrary* m_pFirstLibrary;
};

MFC_API AFX_MODULE_STATE* AfxGetModuleState();

MFC_API HINSTANCE AfxGetInstanceHandle();
MFC_API void AfxSetInstanceHandle(HINSTANCE instance);
MFC_API HINSTANCE AfxGetResourceHandle();
MFC_API void AfxSetResourceHandle(HINSTANCE instance);

// The module that holds a resource: the current resource handle first, then
// the modules of the chain in order, then the program itself; null when none has it.
MFC_API HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type);

MFC_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
MFC_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// An extension module's place in the chain. Created on the heap by the
// module's attach step; AfxTermExtensionModule unlinks and deletes it.
class MFC_API CDynLinkLibrary {
public:
    CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
    virtual ~CDynLinkLibrary();
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
    CDynLinkLibrary* m_pNextDLL;
};

// Registers a window class; false when the system refuses it.
MFC_API BOOL AfxRegisterClass(WNDCLASSW* wndClass);
// Registers (once) a class of the given style and returns its generated name.
MFC_API const wchar_t* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                           HICON icon = nullptr);

// The modules whose runtime classes CRuntimeClass::FromName searches: the program and the chain.
MFC_API BOOL AfxIsModuleInChain(HMODULE module);
