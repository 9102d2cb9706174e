// The demo host's main window: a menu of the library's operations and a
// panel that shows what the library reports.
#pragma once

#include <mfc/afx.h>

namespace demo {

class CMainWindow : public CWnd {
public:
    BOOL CreateMain();
    // The lines the status panel shows.
    CStringArray StatusLines() const;

protected:
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg void OnExit();
    afx_msg void OnAbout();
    afx_msg void OnRegister();
    afx_msg void OnUnregister();
    afx_msg void OnCallFreeDraw();
    afx_msg void OnCallPickUp();
    afx_msg void OnCallZoom();
    afx_msg void OnSample(UINT command);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    // Adds a popup per sample menu before the menu "帮助".
    void addSampleMenus(HMENU menu);
    void refresh();
    HFONT m_font = nullptr;
    CString m_lastDialog = L"无";
};

}  // namespace demo
