// A vector drawing: its drawables in drawing order, loaded from and saved to
// the drawing file.
#pragma once

#include "coord_tran.h"
#include "drawables.h"

#include "vectorview/export.h"

#include <mfc/afx.h>

typedef CArray<CDrawable*, CDrawable*> CDrawableArray;

class VECTORVIEW_API CGraphicDocument : public CObject {
    DECLARE_DYNCREATE(CGraphicDocument)
public:
    CGraphicDocument() = default;
    ~CGraphicDocument() override;
    CGraphicDocument(const CGraphicDocument&) = delete;
    CGraphicDocument& operator=(const CGraphicDocument&) = delete;

    // The drawables in drawing order; the document owns them.
    const CDrawableArray& GetDrawableObjs() const { return m_drawables; }
    // Appends a drawable, which the document then owns; a null one is ignored.
    void AddDrawable(CDrawable* drawable);
    // Deletes every drawable.
    void Reset();
    // The extents of all drawables; empty for an empty drawing.
    CGeExtents2d GetExtents() const;

    // Loading replaces the drawables by those of a whole drawing file. A file
    // that fails to load (damaged, truncated, not a drawing) leaves the
    // document as it was; the result is FALSE and `error`, when given, says why.
    //
    // Reads the whole file from its first byte without moving its position,
    // so that one file may be shared by any number of readers.
    BOOL OpenDocument(CMemFile* file, CString* error = nullptr);
    BOOL LoadFromBuffer(const BYTE* data, size_t length, CString* error = nullptr);
    // Writes the drawing file. FALSE, with `bytes` untouched, when a drawable
    // holds a value the file does not take (a number out of range, for example).
    BOOL SaveToBuffer(CByteArray& bytes, CString* error = nullptr) const;

    // The transform of the view that shows the document; not owned.
    CVectorViewCoordTran* GetVectorViewCoordTran() const { return m_pCoordTran; }
    void SetVectorViewCoordTran(CVectorViewCoordTran* coordTran) { m_pCoordTran = coordTran; }

private:
    CDrawableArray m_drawables;
    CVectorViewCoordTran* m_pCoordTran = nullptr;
};
