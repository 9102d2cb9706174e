// The facade through which a host reaches the library's dialogs and services,
// and hands the library the four functions of its own that the other-rebar
// editor calls: free drawing of a shape, pick-up from the host's drawing,
// zoom, and the host's main window.
#pragma once

#include "frame/export.h"

#include <mfc/array.h>
#include <mfc/cstring.h>
#include <mfc/wnd.h>

class CMemFile;
class NDataModelDataSet;

class KWCOMMONUI_API CKwCommonUIInterface {
public:
    typedef int (*FreeDrawFunction)(CMemFile* drawing, CString& formula, NDataModelDataSet*& parameters);
    typedef int (*PickUpFunction)(int mode, double lowerWidth, double upperWidth, CArray<CMemFile*, CMemFile*>& drawings,
                                  CStringArray& formulas, CArray<NDataModelDataSet*, NDataModelDataSet*>& parameters,
                                  CArray<double, double>& lengths);
    typedef void (*ZoomFunction)();
    typedef CWnd* (*FromWndFunction)();

    CKwCommonUIInterface(const CKwCommonUIInterface&);
    CKwCommonUIInterface& operator=(const CKwCommonUIInterface&);
    virtual ~CKwCommonUIInterface();

    // The singleton, created on first use.
    static CKwCommonUIInterface* Instance();
    // Deletes the singleton when it exists.
    static void Release();

    // A null function is refused with 0 and the one registered before stays.
    static int RegistCallBackDrawFree(FreeDrawFunction function);
    static int RegistCallBackPickUp(PickUpFunction function);
    static int RegistCallBackZoom(ZoomFunction function);
    static int RegistCallBackFromWnd(FromWndFunction function);
    // Forgets all four; always 1.
    static int UnRegistCallBackFun();

    // Forward to the host's functions; 0, nothing or null while none is registered.
    static int DrawCsSteel_Free(CMemFile* drawing, CString& formula, NDataModelDataSet*& parameters);
    static int PickUpCsSteel(int mode, double lowerWidth, double upperWidth, CArray<CMemFile*, CMemFile*>& drawings,
                             CStringArray& formulas, CArray<NDataModelDataSet*, NDataModelDataSet*>& parameters,
                             CArray<double, double>& lengths);
    static void ZoomCsSteel();
    static CWnd* FromWnd();

    static CKwCommonUIInterface* m_pInstance;
    static FreeDrawFunction m_pCalFreeDraw;
    static PickUpFunction m_pCalPickUp;
    static ZoomFunction m_pCalZoom;
    static FromWndFunction m_pCalFromWnd;

private:
    CKwCommonUIInterface();
};
