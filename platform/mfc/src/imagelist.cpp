#include "mfc/imagelist.h"

#include "handle_maps.h"

IMPLEMENT_DYNAMIC(CImageList, CObject)

namespace {
using ImageListMaps = mfc_internal::HandleMaps<HIMAGELIST, CImageList>;
}

CImageList::~CImageList() { DeleteImageList(); }

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
    return Attach(ImageList_Create(cx, cy, flags, initial, grow));
}

BOOL CImageList::Attach(HIMAGELIST images) {
    if (!images || m_hImageList) return FALSE;
    m_hImageList = images;
    ImageListMaps::current().addPermanent(images, this);
    return TRUE;
}

HIMAGELIST CImageList::Detach() {
    HIMAGELIST images = m_hImageList;
    if (images) ImageListMaps::current().removePermanent(images, this);
    m_hImageList = nullptr;
    return images;
}

BOOL CImageList::DeleteImageList() {
    HIMAGELIST images = Detach();
    return images ? ImageList_Destroy(images) : FALSE;
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask) {
    return ImageList_Add(m_hImageList, *bitmap, mask ? HBITMAP(*mask) : nullptr);
}
int CImageList::Add(CBitmap* bitmap, COLORREF maskColor) {
    return ImageList_AddMasked(m_hImageList, *bitmap, maskColor);
}
int CImageList::Add(HICON icon) { return ImageList_AddIcon(m_hImageList, icon); }
int CImageList::GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT style) {
    return ImageList_Draw(m_hImageList, image, dc->m_hDC, point.x, point.y, style);
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST images) {
    return ImageListMaps::current().wrapperOf(images, &CImageList::m_hImageList);
}

void PASCAL CImageList::DeleteTempMap() { ImageListMaps::current().deleteTemporaries(&CImageList::m_hImageList); }
