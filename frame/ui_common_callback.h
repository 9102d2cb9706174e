// A registry of host functions that host modules register and call through
// the library: cloud report export, cloud BIM export and import, project
// image export, BIM export initialisation, item-feature flag reset and
// values, and three-dimensional drawing export. The library only keeps them.
#pragma once

#include "frame/export.h"

#include <mfc/cstring.h>

class CConnect_sqlite;

class KWCOMMONUI_API CUICommonCallBack {
public:
    typedef void (*NoArgumentFunction)();
    typedef void (*TextFunction)(const CString& text);
    typedef CString (*XmtzValueFunction)(int kind, const CString& first, const CString& second);
    typedef void (*ExportWorldDraw3DFunction)(CConnect_sqlite* connection, int mode, void* first, void* second);

    CUICommonCallBack();
    CUICommonCallBack(const CUICommonCallBack&);
    CUICommonCallBack& operator=(const CUICommonCallBack&);
    virtual ~CUICommonCallBack();

    // Each register stores the function as given, null included; each
    // unregister clears it; both return 1. The calls of the first six
    // return 1 whether a function is registered or not.
    static int RegistCloudReportExport(NoArgumentFunction function);
    static int UnRegistCloudReportExport();
    static int CallCloudReportExport();

    static int RegistCloudKBimExport(NoArgumentFunction function);
    static int UnRegistCloudKBimExport();
    static int CallCloudKBimExport();

    static int RegistCloudKBimImport(TextFunction function);
    static int UnRegistCloudKBimImport();
    static int CallCloudKBimImport(const CString& text);

    static int RegistCloudExportProjectImage(TextFunction function);
    static int UnRegistCloudExportProjectImage();
    static int CallCloudExportProjectImage(const CString& text);

    static int RegistInitExportForKBim(NoArgumentFunction function);
    static int UnRegistInitExportForKBim();
    static int CallInitExportForKBim();

    static int RegistReSetbNeedXmtz(NoArgumentFunction function);
    static int UnRegistReSetbNeedXmtz();
    static int CallReSetbNeedXmtz();

    static int RegistGetXmtzValue(XmtzValueFunction function);
    static int UnRegistGetXmtzValue();
    // The function's text, or an empty text while none is registered.
    static CString CallGetXmtzValue(int kind, const CString& first, const CString& second);

    // Refuses (0) a null function, and any function while one is registered.
    static int RegKwBimExportWorldDraw3D(ExportWorldDraw3DFunction function);
    static int UnRegKwBimExportWorldDraw3D();
    static void DoKwBimExportWorldDraw3D(CConnect_sqlite* connection, int mode, void* first, void* second);

private:
    static NoArgumentFunction g_funCloudReportExport;
    static NoArgumentFunction g_funCloudKBimExport;
    static TextFunction g_funCloudKBimImport;
    static TextFunction g_funCloudExportProjectImage;
    static NoArgumentFunction g_funInitExportForKBim;
    static NoArgumentFunction g_funReSetbNeedXmtz;
    static XmtzValueFunction g_funGetXmtzValue;
    static ExportWorldDraw3DFunction s_pDoExportWorldDraw3D;
};
