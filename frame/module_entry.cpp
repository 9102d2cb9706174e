// The DLL's entry point: the library's load and unload work, run for the DLL.
#include "frame/module_load.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    switch (reason) {
    case DLL_PROCESS_ATTACH: return frame::AttachModule(instance);
    case DLL_PROCESS_DETACH: frame::DetachModule(); return TRUE;
    default: return TRUE;
    }
}
