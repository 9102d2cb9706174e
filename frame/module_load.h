// What the library does when the module that holds its code is loaded and
// unloaded. The DLL's entry point runs it for the DLL; a program that links
// the library's objects itself runs it for its own instance.
#pragma once

#include <mfc/core.h>

namespace frame {

// Stores the module's instance (ModuleInstance), registers the window
// classes "CVectorView" and "CGridCtrl" with it and "ZTitleTip" with the
// program's instance (each unless it exists), and joins the resource and
// class chain as an extension module. FALSE when the system refuses a class
// or the module cannot join; no exception leaves it.
BOOL AttachModule(HINSTANCE instance);

// Releases the subsystems' singletons (frame/unload_releases.h), then the
// facade and project singletons, and leaves the chain.
void DetachModule();

}  // namespace frame
