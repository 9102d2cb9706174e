#include "main_window.h"

#include "demo_resource.h"
#include "host_callbacks.h"
#include "samples.h"

#include <frame/kw_common_ui_interface.h>
#include <frame/module_instance.h>

namespace demo {

namespace {

CString moduleVersion(HMODULE module) {
    wchar_t path[MAX_PATH];
    if (!GetModuleFileNameW(module, path, MAX_PATH)) return L"未知";
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    if (!size) return L"未知";
    CArray<BYTE, BYTE> data;
    data.SetSize(size);
    if (!GetFileVersionInfoW(path, 0, size, data.GetData())) return L"未知";
    wchar_t* text = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.GetData(), L"\\StringFileInfo\\080404b0\\ProductVersion", reinterpret_cast<void**>(&text),
                        &length))
        return L"未知";
    return CString(text);
}

const wchar_t* yesNo(bool value) { return value ? L"是" : L"否"; }

}  // namespace

BEGIN_MESSAGE_MAP(CMainWindow, CWnd)
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_COMMAND(ID_DEMO_EXIT, &CMainWindow::OnExit)
    ON_COMMAND(ID_DEMO_ABOUT, &CMainWindow::OnAbout)
    ON_COMMAND(ID_DEMO_REGISTER, &CMainWindow::OnRegister)
    ON_COMMAND(ID_DEMO_UNREGISTER, &CMainWindow::OnUnregister)
    ON_COMMAND(ID_DEMO_CALL_FREE_DRAW, &CMainWindow::OnCallFreeDraw)
    ON_COMMAND(ID_DEMO_CALL_PICK_UP, &CMainWindow::OnCallPickUp)
    ON_COMMAND(ID_DEMO_CALL_ZOOM, &CMainWindow::OnCallZoom)
    ON_COMMAND_RANGE(ID_DEMO_SAMPLE_FIRST, ID_DEMO_SAMPLE_LAST, &CMainWindow::OnSample)
END_MESSAGE_MAP()

BOOL CMainWindow::CreateMain() {
    const wchar_t* className = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadCursorW(nullptr, IDC_ARROW),
                                                   reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    HMENU menu = LoadMenuW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDR_DEMO_MENU));
    addSampleMenus(menu);
    if (!CreateEx(0, className, L"钢筋算量公共界面库 - 演示宿主", WS_OVERLAPPEDWINDOW, 40, 40, 720, 420, nullptr, menu))
        return FALSE;
    m_font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"宋体");
    return TRUE;
}

CStringArray CMainWindow::StatusLines() const {
    HMODULE library = frame::ModuleInstance();
    WNDCLASSW wc;
    CStringArray lines;
    CString line;
    line.Format(L"公共界面库: KwCommonUI18_x64.dll, 版本 %s", moduleVersion(library).GetString());
    lines.Add(line);
    line.Format(L"窗口类 CVectorView: %s    CGridCtrl: %s    ZTitleTip: %s",
                yesNo(GetClassInfoW(library, L"CVectorView", &wc)), yesNo(GetClassInfoW(library, L"CGridCtrl", &wc)),
                yesNo(GetClassInfoW(AfxGetInstanceHandle(), L"ZTitleTip", &wc)));
    lines.Add(line);
    line.Format(L"界面接口对象: %s", CKwCommonUIInterface::m_pInstance ? L"已创建" : L"未创建");
    lines.Add(line);
    line.Format(L"宿主回调: 自由绘制 %s, 拾取 %s, 缩放 %s, 主窗口 %s", yesNo(CKwCommonUIInterface::m_pCalFreeDraw),
                yesNo(CKwCommonUIInterface::m_pCalPickUp), yesNo(CKwCommonUIInterface::m_pCalZoom),
                yesNo(CKwCommonUIInterface::m_pCalFromWnd));
    lines.Add(line);
    line.Format(L"最近一次回调: %s", LastCallbackEvent().GetString());
    lines.Add(line);
    line.Format(L"最近一次对话框: %s", m_lastDialog.GetString());
    lines.Add(line);
    return lines;
}

void CMainWindow::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(m_hWnd, &ps);
    HGDIOBJ oldFont = SelectObject(dc, m_font);
    SetBkMode(dc, TRANSPARENT);
    CStringArray lines = StatusLines();
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) TextOutW(dc, 20, 20 + int(i) * 28, lines[i], lines[i].GetLength());
    SelectObject(dc, oldFont);
    EndPaint(m_hWnd, &ps);
}

void CMainWindow::OnDestroy() {
    if (m_font) DeleteObject(m_font);
    m_font = nullptr;
    PostQuitMessage(0);
}

void CMainWindow::PostNcDestroy() { delete this; }

void CMainWindow::refresh() { Invalidate(); }

void CMainWindow::OnExit() { DestroyWindow(); }

void CMainWindow::OnAbout() {
    MessageBox(L"钢筋算量公共界面库的演示宿主。\n菜单中列出界面库提供的操作。", L"关于", MB_OK | MB_ICONINFORMATION);
}

void CMainWindow::OnRegister() {
    RegisterHostCallbacks();
    refresh();
}

void CMainWindow::OnUnregister() {
    CKwCommonUIInterface::UnRegistCallBackFun();
    refresh();
}

void CMainWindow::OnCallFreeDraw() {
    CMemFile drawing(1024);
    CString formula;
    NDataModelDataSet* parameters = nullptr;
    if (!CKwCommonUIInterface::DrawCsSteel_Free(&drawing, formula, parameters))
        if (!CKwCommonUIInterface::m_pCalFreeDraw) SetLastCallbackEvent(L"自由绘制: 未注册回调函数");
    refresh();
}

void CMainWindow::OnCallPickUp() {
    CArray<CMemFile*, CMemFile*> drawings;
    CStringArray formulas;
    CArray<NDataModelDataSet*, NDataModelDataSet*> parameters;
    CArray<double, double> lengths;
    if (!CKwCommonUIInterface::PickUpCsSteel(3, 5, 200, drawings, formulas, parameters, lengths))
        if (!CKwCommonUIInterface::m_pCalPickUp) SetLastCallbackEvent(L"拾取钢筋: 未注册回调函数");
    refresh();
}

void CMainWindow::OnCallZoom() {
    if (!CKwCommonUIInterface::m_pCalZoom) SetLastCallbackEvent(L"缩放图形: 未注册回调函数");
    CKwCommonUIInterface::ZoomCsSteel();
    refresh();
}

void CMainWindow::addSampleMenus(HMENU menu) {
    std::vector<std::pair<CString, HMENU>> popups;
    auto popupOf = [&](const wchar_t* name) {
        for (const auto& [title, popup] : popups)
            if (title == name) return popup;
        popups.emplace_back(name, CreatePopupMenu());
        return popups.back().second;
    };
    UINT command = ID_DEMO_SAMPLE_FIRST;
    for (const DialogSample& sample : DialogSamples())
        AppendMenuW(popupOf(sample.menu), MF_STRING, command++, sample.item);
    for (const WindowSample& sample : WindowSamples())
        AppendMenuW(popupOf(sample.menu), MF_STRING, command++, sample.item);
    // "帮助" stays last.
    UINT position = UINT(GetMenuItemCount(menu) - 1);
    for (const auto& [title, popup] : popups)
        InsertMenuW(menu, position++, MF_BYPOSITION | MF_POPUP | MF_STRING, UINT_PTR(popup), title);
}

void CMainWindow::OnSample(UINT command) {
    const std::vector<DialogSample>& dialogs = DialogSamples();
    const std::vector<WindowSample>& windows = WindowSamples();
    size_t index = command - ID_DEMO_SAMPLE_FIRST;
    if (index < dialogs.size()) {
        m_lastDialog = dialogs[index].open(this);
        refresh();
        return;
    }
    index -= dialogs.size();
    if (index >= windows.size()) return;
    CString error;
    if (!windows[index].open(this, error)) MessageBox(error, windows[index].item, MB_OK | MB_ICONWARNING);
}

}  // namespace demo
