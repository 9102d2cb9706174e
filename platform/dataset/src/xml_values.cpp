#include "xml_values.h"

#include "base64.h"

#include <algorithm>
#include <cstring>

namespace kwdataset {

namespace {

// The cell of a value given as vN (or eN when encoded).
bool readValue(Kind kind, bool encoded, std::string_view text, NDataModelCell& cell) {
    if (encoded) {
        if (kind != Kind::Text) return false;
        auto bytes = decodeBase64(text);
        if (!bytes || bytes->size() % 2 != 0) return false;
        CString decoded;
        if (!bytes->empty()) {
            int n = int(bytes->size() / 2);
            memcpy(decoded.GetBufferSetLength(n), bytes->data(), bytes->size());
            decoded.ReleaseBuffer(n);
        }
        cell = std::move(decoded);
        return true;
    }
    switch (kind) {
    case Kind::Text: cell = fromCheckedUtf8(text.data(), text.size()); return true;
    case Kind::Integer: {
        long long v;
        if (!parseInteger(text, v)) return false;
        cell = v;
        return true;
    }
    case Kind::Float: {
        double v;
        if (!parseFloat(text, v)) return false;
        cell = v;
        return true;
    }
    case Kind::Binary: {
        auto bytes = decodeBase64(text);
        if (!bytes) return false;
        cell = NDataModelBytes(std::move(*bytes));
        return true;
    }
    }
    return false;
}

}  // namespace

CString fromCheckedUtf8(const char* text, size_t length) {
    CString out;
    if (length == 0) return out;
    wchar_t* p = out.GetBufferSetLength(int(length));
    size_t n = 0;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    for (size_t i = 0; i < length;) {
        unsigned c = s[i];
        if (c < 0x80) {
            p[n++] = wchar_t(c);
            i += 1;
        } else if (c < 0xE0) {
            p[n++] = wchar_t((c & 0x1F) << 6 | (s[i + 1] & 0x3F));
            i += 2;
        } else if (c < 0xF0) {
            p[n++] = wchar_t((c & 0x0F) << 12 | (s[i + 1] & 0x3F) << 6 | (s[i + 2] & 0x3F));
            i += 3;
        } else {
            unsigned v = ((c & 0x07) << 18 | (s[i + 1] & 0x3F) << 12 | (s[i + 2] & 0x3F) << 6 | (s[i + 3] & 0x3F)) -
                         0x10000;
            p[n++] = wchar_t(0xD800 + (v >> 10));
            p[n++] = wchar_t(0xDC00 + (v & 0x3FF));
            i += 4;
        }
    }
    out.ReleaseBuffer(int(n));
    return out;
}

void RowBatch::add(size_t field, bool encoded, const char* value) {
    // Copied up to its terminating zero in one pass, growing the room when it runs out.
    const size_t start = m_textLength;
    for (;;) {
        char* out = m_text.data() + m_textLength;
        char* const end = m_text.data() + m_text.size();
        while (out != end && (*out = *value) != 0) {
            ++out;
            ++value;
        }
        m_textLength = size_t(out - m_text.data());
        if (out != end) break;
        m_text.resize(std::max<size_t>(2 * m_text.size(), 4096));
    }
    m_values.push_back({field, m_textLength - start, encoded});
}

void RowBatch::clear() {
    m_textLength = 0;
    m_values.clear();
    m_rowEnds.clear();
}

CellMaker::CellMaker(std::vector<Kind> kinds, std::vector<std::vector<NDataModelCell>>& columns)
    : m_kinds(std::move(kinds)), m_columns(columns.data()), m_columnCount(columns.size()) {}

void CellMaker::make(const RowBatch& batch) noexcept {
    if (m_failed) return;
    try {
        const char* text = batch.text();
        const RowBatch::Value* value = batch.values().data();
        for (size_t end : batch.rowEnds()) {
            for (size_t i = 0; i < m_columnCount; ++i) m_columns[i].emplace_back();
            for (const RowBatch::Value* rowEnd = batch.values().data() + end; value != rowEnd; ++value) {
                if (!makeCell(*value, std::string_view(text, value->length))) {
                    m_failed = true;
                    return;
                }
                text += value->length;
            }
        }
    } catch (...) {
        m_failed = true;
    }
}

bool CellMaker::makeCell(const RowBatch::Value& value, std::string_view text) {
    // A given value is never an empty cell, so an empty cell was not given yet.
    NDataModelCell& cell = m_columns[value.field].back();
    return cell.index() == 0 && readValue(m_kinds[value.field], value.encoded, text, cell);
}

CellThread::CellThread(CellMaker& maker) : m_maker(maker), m_thread([this] { run(); }) {}

CellThread::~CellThread() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

bool CellThread::hand(RowBatch& batch) {
    std::unique_lock<std::mutex> lock(m_mutex);
    waitUntilIdle(lock);
    if (m_maker.failed()) return false;
    std::swap(m_batch, batch);
    m_busy = true;
    lock.unlock();
    m_changed.notify_all();
    return true;
}

bool CellThread::finish() {
    std::unique_lock<std::mutex> lock(m_mutex);
    waitUntilIdle(lock);
    return !m_maker.failed();
}

void CellThread::waitUntilIdle(std::unique_lock<std::mutex>& lock) {
    m_changed.wait(lock, [this] { return !m_busy; });
}

void CellThread::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_busy || m_stopping; });
        if (!m_busy) return;
        lock.unlock();
        m_maker.make(m_batch);
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

}  // namespace kwdataset
