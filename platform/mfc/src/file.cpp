#include "mfc/file.h"

#include "mfc/exceptions.h"

#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

CFile::~CFile() = default;

CMemFile::CMemFile(UINT growBytes) : m_nGrowBytes(growBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT size, UINT growBytes) : m_nGrowBytes(growBytes) {
    Attach(buffer, size, growBytes);
}

CMemFile::~CMemFile() { release(); }

void CMemFile::release() {
    if (m_bAutoDelete) std::free(m_lpBuffer);
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = TRUE;
}

void CMemFile::Attach(BYTE* buffer, UINT size, UINT growBytes) {
    release();
    m_lpBuffer = buffer;
    m_nBufferSize = size;
    // A fixed buffer holds a whole file; a growable one starts empty.
    m_nFileSize = growBytes == 0 ? size : 0;
    m_nGrowBytes = growBytes;
    m_bAutoDelete = FALSE;
}

BYTE* CMemFile::Detach() {
    BYTE* buffer = m_lpBuffer;
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = TRUE;
    return buffer;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
    LONGLONG base = from == begin ? 0 : from == current ? LONGLONG(m_nPosition) : LONGLONG(m_nFileSize);
    LONGLONG target = base + offset;
    if (target < 0) AfxThrowFileException(CFileException::badSeek);
    m_nPosition = SIZE_T(target);
    return m_nPosition;
}

void CMemFile::growTo(SIZE_T size) {
    if (size <= m_nBufferSize) return;
    if (m_nGrowBytes == 0) AfxThrowMemoryException();
    SIZE_T newSize = m_nBufferSize;
    while (newSize < size) newSize += m_nGrowBytes;
    BYTE* grown;
    if (m_bAutoDelete) {
        grown = static_cast<BYTE*>(std::realloc(m_lpBuffer, newSize));
        if (!grown) AfxThrowMemoryException();
    } else {
        // A caller's buffer that may grow: continue in a buffer of our own.
        grown = static_cast<BYTE*>(std::malloc(newSize));
        if (!grown) AfxThrowMemoryException();
        if (m_nFileSize) std::memcpy(grown, m_lpBuffer, m_nFileSize);
        m_bAutoDelete = TRUE;
    }
    m_lpBuffer = grown;
    m_nBufferSize = newSize;
}

void CMemFile::SetLength(ULONGLONG newLength) {
    growTo(SIZE_T(newLength));
    if (newLength > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, SIZE_T(newLength) - m_nFileSize);
    m_nFileSize = SIZE_T(newLength);
    if (m_nPosition > m_nFileSize) m_nPosition = m_nFileSize;
}

UINT CMemFile::Read(void* buffer, UINT count) {
    if (count == 0 || m_nPosition >= m_nFileSize) return 0;
    SIZE_T n = m_nFileSize - m_nPosition;
    if (n > count) n = count;
    std::memcpy(buffer, m_lpBuffer + m_nPosition, n);
    m_nPosition += n;
    return UINT(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
    if (count == 0) return;
    SIZE_T end = m_nPosition + count;
    growTo(end);
    if (m_nPosition > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    std::memmove(m_lpBuffer + m_nPosition, buffer, count);
    m_nPosition = end;
    if (end > m_nFileSize) m_nFileSize = end;
}

void CMemFile::Close() { release(); }
