// Reading and writing whole drawings in the drawing file format.
#pragma once

#include "vectorview/drawables.h"

#include <memory>
#include <vector>

using DrawableList = std::vector<std::unique_ptr<CDrawable>>;

// Reads a whole drawing. On failure `error` says what is wrong and where, and
// `drawables` is left empty.
bool ReadDrawing(const BYTE* data, size_t size, DrawableList& drawables, CString& error);

// Writes the drawables in their order. Fails, saying why, when a drawable
// holds a value the format does not take or is of a kind it does not store.
bool WriteDrawing(const CArray<CDrawable*, CDrawable*>& drawables, std::vector<BYTE>& bytes, CString& error);
