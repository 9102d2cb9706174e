// Moves the fields of drawables to or from the drawing file. Each drawable's
// Serialize lists its fields once, for both directions; the layout of the
// file is described in drawing_format.cpp.
#pragma once

#include "vectorview/geometry.h"

#include <mfc/afx.h>

#include <cstddef>

// A drawing file that breaks the format: what is wrong, and the byte offset where it was found.
struct DrawingFormatError {
    CString message;
    size_t offset;
};

class CDrawingArchive {
public:
    virtual ~CDrawingArchive() = default;
    virtual bool IsLoading() const = 0;

    // Every field is checked in both directions, so that a save never writes
    // what a load would refuse. A field out of range throws DrawingFormatError.
    void Color(COLORREF& value);
    void Coordinate(double& value, const char* field);
    void Point(CGePoint2d& point, const char* field);
    void Size(double& value, const char* field);
    void Angle(double& value, const char* field);
    void Short(short& value, const char* field);
    void Flag(BOOL& value, const char* field);
    void Choice(int& value, int count, const char* field);
    // A number of items that follow; a load refuses more than the bytes left could hold.
    void Count(int& value, const char* field);
    void Text(CString& value, const char* field);

    [[noreturn]] void Fail(const char* field, const wchar_t* problem) const;

protected:
    // Copies bytes to or from the file; a load past the end of the data fails.
    virtual void transfer(void* bytes, size_t size, const char* field) = 0;
    // How many items of the given size the rest of the data can hold; no limit when saving.
    virtual size_t roomFor(size_t itemSize) const = 0;
    virtual size_t offset() const = 0;

    template <class T>
    void raw(T& value, const char* field) {
        transfer(&value, sizeof value, field);
    }

private:
    void number(double& value, bool (*isValid)(double), const wchar_t* problem, const char* field);
};
