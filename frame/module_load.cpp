// The library's load and unload work: it joins the host's resource and
// class chain when loaded and releases its singletons when unloaded.
#include "frame/module_load.h"

#include "frame/kw_common_ui_interface.h"
#include "frame/module_instance.h"
#include "frame/unload_releases.h"

#include <baseclass/module_tracker.h>
#include <mfc/exceptions.h>
#include <mfc/module.h>
#include <projectdb/project_var.h>

namespace {

HINSTANCE g_moduleInstance = nullptr;
AFX_EXTENSION_MODULE g_extensionModule = {FALSE, nullptr, nullptr};

// Code the module tracker is given for this library's unload.
constexpr int kModuleTrackerCode = 2002;

// Registers a class unless it already exists (an earlier load or the host
// registered it); raises the resource exception when the system refuses it.
void registerClass(HINSTANCE instance, const wchar_t* name, UINT style, HCURSOR cursor, UINT_PTR brush) {
    WNDCLASSW wc{};
    if (GetClassInfoW(instance, name, &wc)) return;
    wc.style = style;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.hCursor = cursor;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(brush);
    wc.lpszClassName = name;
    if (!AfxRegisterClass(&wc)) AfxThrowResourceException();
}

// Dialog templates of this library and of the host name the first two as
// control classes; the views and grids then subclass those windows.
void RegisterVectorViewClass() {
    registerClass(g_moduleInstance, L"CVectorView", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                  LoadCursorW(nullptr, IDC_ARROW), COLOR_WINDOW);
}

void RegisterGridCtrlClass() {
    registerClass(g_moduleInstance, L"CGridCtrl", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursorW(nullptr, IDC_ARROW),
                  COLOR_WINDOW);
}

void RegisterTitleTipClass() {
    HINSTANCE instance = AfxGetInstanceHandle();
    registerClass(instance, L"ZTitleTip", CS_SAVEBITS, LoadCursorW(instance, IDC_ARROW), COLOR_INFOBK + 1);
}

}  // namespace

namespace frame {

HINSTANCE ModuleInstance() { return g_moduleInstance; }

BOOL AttachModule(HINSTANCE instance) {
    g_moduleInstance = instance;
    // A refused registration fails the load; an exception must never leave
    // the entry point, since that takes the host process down.
    try {
        RegisterVectorViewClass();
        RegisterGridCtrlClass();
        RegisterTitleTipClass();
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    if (!AfxInitExtensionModule(g_extensionModule, g_moduleInstance)) return FALSE;
    // The chain owns it; AfxTermExtensionModule removes and deletes it.
    new CDynLinkLibrary(g_extensionModule, FALSE);
    return TRUE;
}

void DetachModule() {
    kwcommon::CModuleTracker tracker(g_moduleInstance, kModuleTrackerCode);
    RunUnloadReleases();
    CKwCommonUIInterface::Release();
    CProjectVar::Release();
    AfxTermExtensionModule(g_extensionModule, FALSE);
}

}  // namespace frame
