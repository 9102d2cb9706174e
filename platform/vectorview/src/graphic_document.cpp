/*
 * Holds the drawables of a drawing, which the document owns and deletes, and moves them to and
 * from the drawing file format. OpenDocument passes its file's buffer to LoadFromBuffer, which
 * reads into a separate list first, so data that cannot be read leaves the current drawing as it
 * was.
 */
#include "vectorview/graphic_document.h"

#include "drawing_format.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CGraphicDocument, CObject)

namespace {

// Callers may pass null when they do not want the message.
void setError(CString* error, const CString& text) {
    if (error) *error = text;
}

}  // namespace

CGraphicDocument::~CGraphicDocument() { Reset(); }

// Takes ownership: the drawable must come from new and must not be deleted by the caller.
void CGraphicDocument::AddDrawable(CDrawable* drawable) {
    if (drawable) m_drawables.Add(drawable);
}

void CGraphicDocument::Reset() {
    for (INT_PTR i = 0; i < m_drawables.GetSize(); ++i) delete m_drawables[i];
    m_drawables.RemoveAll();
}

CGeExtents2d CGraphicDocument::GetExtents() const {
    CGeExtents2d extents;
    for (INT_PTR i = 0; i < m_drawables.GetSize(); ++i) extents.AddExtents(m_drawables[i]->GetExtents());
    return extents;
}

BOOL CGraphicDocument::OpenDocument(CMemFile* file, CString* error) {
    if (!file) {
        setError(error, L"no file to read the drawing from");
        return FALSE;
    }
    return LoadFromBuffer(file->GetBufferPtr(), size_t(file->GetLength()), error);
}

BOOL CGraphicDocument::LoadFromBuffer(const BYTE* data, size_t length, CString* error) {
    DrawableList loaded;
    CString problem;
    if (!ReadDrawing(data, length, loaded, problem)) {
        setError(error, problem);
        return FALSE;
    }
    // Make room first: growing is the only step that can fail, and it leaves
    // the old drawables in place when it does.
    const INT_PTR oldCount = m_drawables.GetSize();
    const INT_PTR newCount = INT_PTR(loaded.size());
    m_drawables.SetSize(std::max(oldCount, newCount));
    for (INT_PTR i = 0; i < oldCount; ++i) delete m_drawables[i];
    for (INT_PTR i = 0; i < newCount; ++i) m_drawables[i] = loaded[size_t(i)].release();
    // Cuts off leftover slots: with 5 old and 3 new drawables, slots 3 and 4 still point to
    // deleted ones until here.
    m_drawables.SetSize(newCount);
    return TRUE;
}

BOOL CGraphicDocument::SaveToBuffer(CByteArray& bytes, CString* error) const {
    std::vector<BYTE> written;
    CString problem;
    if (!WriteDrawing(m_drawables, written, problem)) {
        setError(error, problem);
        return FALSE;
    }
    bytes.SetSize(INT_PTR(written.size()));
    // An empty vector may have a null data pointer, which memcpy must not be given.
    if (!written.empty()) std::memcpy(bytes.GetData(), written.data(), written.size());
    return TRUE;
}
