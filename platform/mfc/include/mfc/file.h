// CFile and the in-memory file CMemFile.
#pragma once

#include "cstring.h"
#include "object.h"

class MFC_API CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    ~CFile() override;
    virtual ULONGLONG GetPosition() const = 0;
    virtual ULONGLONG Seek(LONGLONG offset, UINT from) = 0;
    virtual void SetLength(ULONGLONG newLength) = 0;
    virtual ULONGLONG GetLength() const = 0;
    virtual UINT Read(void* buffer, UINT count) = 0;
    virtual void Write(const void* buffer, UINT count) = 0;
    virtual void Flush() {}
    virtual void Close() = 0;

    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }

protected:
    CFile() = default;
};

// A file held in memory. It either owns a growable buffer (allocated with
// malloc, as Detach hands it out) or reads a caller's buffer in place.
class MFC_API CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    explicit CMemFile(UINT growBytes = 1024);
    CMemFile(BYTE* buffer, UINT size, UINT growBytes = 0);
    ~CMemFile() override;
    CMemFile(const CMemFile&) = delete;
    CMemFile& operator=(const CMemFile&) = delete;

    // Uses the caller's buffer: it is read in place, grows only when
    // growBytes is not 0, and is never freed by this file.
    void Attach(BYTE* buffer, UINT size, UINT growBytes = 0);
    // Hands out the buffer and leaves the file empty; an owned buffer is
    // then the caller's to free with free().
    BYTE* Detach();

    ULONGLONG GetPosition() const override { return m_nPosition; }
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    void SetLength(ULONGLONG newLength) override;
    ULONGLONG GetLength() const override { return m_nFileSize; }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    void Close() override;

    // The bytes of the file, for readers that do not move the position.
    const BYTE* GetBufferPtr() const { return m_lpBuffer; }

private:
    void growTo(SIZE_T size);
    void release();

    UINT m_nGrowBytes;
    SIZE_T m_nPosition = 0;
    SIZE_T m_nBufferSize = 0;
    SIZE_T m_nFileSize = 0;
    BYTE* m_lpBuffer = nullptr;
    BOOL m_bAutoDelete = TRUE;
};
