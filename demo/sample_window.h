// A demo window that shows one of the library's controls above two lines of
// text: a hint for the user and what the control reported last.
#pragma once

#include <mfc/afx.h>

namespace demo {

class CSampleWindow : public CWnd {
public:
    // Makes the hidden frame and its font; FALSE when the frame could not be
    // made (the object is then the caller's to delete). Once made, the window
    // deletes itself when it is destroyed.
    BOOL CreateFrame(CWnd* owner, const wchar_t* caption, const RECT& place, const wchar_t* hint, int fontHeight);
    // The part of the client area where the control goes.
    CRect ControlRect() const;

protected:
    void ReportEdit(const CString& text);
    HFONT Font() const { return m_font; }

    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    CString m_hint;
    CString m_lastEdit = L"最近修改: 无";
    HFONT m_font = nullptr;
    BOOL m_created = FALSE;
};

}  // namespace demo
