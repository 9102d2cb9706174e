// A real top-level window to place views in, a bitmap to paint into, and the
// device point of a drawable, for the view tests.
#pragma once

#include <vectorview/shape_text.h>
#include <vectorview/vector_view.h>

#include <gtest/gtest.h>

#include <vector>

namespace kwtest {

// A visible popup window that records the WM_NOTIFY blocks its children send.
class HostWindow : public CWnd {
public:
    HostWindow() = default;
    ~HostWindow() override { DestroyWindow(); }
    BOOL Open() {
        return CreateEx(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr);
    }

    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override {
        notifyCodes.push_back(int(reinterpret_cast<NMHDR*>(lParam)->code));
        lastNotify = lParam;
        onNotify(reinterpret_cast<NMHDR*>(lParam));
        return TRUE;
    }
    virtual void onNotify(NMHDR*) {}

    std::vector<int> notifyCodes;
    LPARAM lastNotify = 0;
};

// A white bitmap selected into a memory DC.
class Canvas {
public:
    Canvas(int width, int height) {
        CClientDC screen(nullptr);
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, width, height);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    }
    ~Canvas() { dc.SelectObject(old); }
    COLORREF at(int x, int y) const { return dc.GetPixel(x, y); }

    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

// The bytes of a drawing written as shape text.
inline CByteArray drawingBytes(const wchar_t* source) {
    CGraphicDocument document;
    CString error;
    EXPECT_TRUE(kwvectorview::ParseShapeText(source, document, error)) << error.GetString();
    CByteArray bytes;
    EXPECT_TRUE(document.SaveToBuffer(bytes));
    return bytes;
}

inline BOOL loadSource(CVectorView& view, const wchar_t* source) {
    CByteArray bytes = drawingBytes(source);
    return view.LoadFile(bytes.GetData(), size_t(bytes.GetSize()));
}

// The device point in the middle of a drawable's extents.
inline CPoint centreOf(CVectorView& view, const CDrawable& drawable) {
    const CGeExtents2d extents = drawable.GetExtents();
    const CGePoint2d middle((extents.minPoint.x + extents.maxPoint.x) / 2,
                            (extents.minPoint.y + extents.maxPoint.y) / 2);
    const CGePoint2d device = view.GetVectorViewCoordTran()->DPToLP_Double(middle);
    return CPoint(int(device.x), int(device.y));
}

inline CTextParm* textParm(CVectorView& view, const CString& name) {
    const CDrawableArray& drawables = view.GetDocument()->GetDrawableObjs();
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i)
        if (CTextParm* parm = DYNAMIC_DOWNCAST(CTextParm, drawables[i]); parm && parm->GetParmName() == name)
            return parm;
    return nullptr;
}

// Handles every message waiting in the queue, as the message loop would.
inline void pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

inline LPARAM pointParam(CPoint point) { return MAKELPARAM(point.x, point.y); }

// A left click at the point, as the mouse sends it.
inline void click(CWnd& view, CPoint point) {
    view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, pointParam(point));
    view.SendMessage(WM_LBUTTONUP, 0, pointParam(point));
    pump();
}

// Types the text into the focused edit box, character by character, after selecting all.
inline void typeInto(CWnd& edit, const CString& text) {
    edit.SendMessage(EM_SETSEL, 0, -1);
    edit.SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    for (int i = 0; i < text.GetLength(); ++i) edit.SendMessage(WM_CHAR, text[i], 0);
}

// A key pressed in the edit box, and what the program does about it.
inline void key(CWnd& edit, UINT virtualKey) {
    edit.SendMessage(WM_KEYDOWN, virtualKey, 0);
    pump();
}

}  // namespace kwtest
