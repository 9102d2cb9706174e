// CImageList: a list of same-sized images for list and tree controls.
#pragma once

#include "gdi.h"

#include <commctrl.h>

class MFC_API CImageList : public CObject {
    DECLARE_DYNAMIC(CImageList)
public:
    CImageList() = default;
    ~CImageList() override;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;

    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL Attach(HIMAGELIST images);
    HIMAGELIST Detach();
    BOOL DeleteImageList();
    // Each returns the index of the first image added, or -1.
    int Add(CBitmap* bitmap, CBitmap* mask);
    int Add(CBitmap* bitmap, COLORREF maskColor);
    int Add(HICON icon);
    int GetImageCount() const;
    BOOL Draw(CDC* dc, int image, POINT point, UINT style);

    static CImageList* PASCAL FromHandle(HIMAGELIST images);
    static void PASCAL DeleteTempMap();
};
