// The values of the rows of a dataset's XML form, made into cells. The reader
// collects them as the parser reports them, in batches of rows. A large
// document's batches are made into cells on a second thread while the parser
// reads on, so that parsing and making cells (an allocation for every text)
// run side by side; a small document's are made on the reader's thread.
#pragma once

#include "cell.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace kwdataset {

// UTF-8 that the parser has already checked, as UTF-16.
CString fromCheckedUtf8(const char* text, size_t length);

// The values of a run of rows: UTF-8 that the parser has checked, not yet
// checked against the fields.
class RowBatch {
public:
    static constexpr size_t kRows = 4096;

    struct Value {
        size_t field;
        size_t length;
        bool encoded;  // given as eN: the base64 of UTF-16LE text
    };

    void add(size_t field, bool encoded, const char* value);
    void endRow() { m_rowEnds.push_back(m_values.size()); }
    bool full() const { return m_rowEnds.size() >= kRows; }
    void clear();

    size_t rowCount() const { return m_rowEnds.size(); }
    // The values' characters, one value after another.
    const char* text() const { return m_text.data(); }
    const std::vector<Value>& values() const { return m_values; }
    // Per row, the end of its values.
    const std::vector<size_t>& rowEnds() const { return m_rowEnds; }

private:
    // The text in its first m_textLength characters; the rest is room.
    std::vector<char> m_text;
    size_t m_textLength = 0;
    std::vector<Value> m_values;
    std::vector<size_t> m_rowEnds;
};

// Appends the rows of batches to columns of the given kinds.
class CellMaker {
public:
    CellMaker(std::vector<Kind> kinds, std::vector<std::vector<NDataModelCell>>& columns);

    // Nothing more is made once it failed: a value was not of its field's
    // kind, a value was given twice, or memory ran out.
    void make(const RowBatch& batch) noexcept;
    bool failed() const { return m_failed; }

private:
    bool makeCell(const RowBatch::Value& value, std::string_view text);

    std::vector<Kind> m_kinds;
    // The columns by their address, so that a second thread reads nothing of
    // the object that holds them, which sits among what the reader writes.
    std::vector<NDataModelCell>* const m_columns;
    const size_t m_columnCount;
    bool m_failed = false;
};

// A second thread that makes the cells of one batch while the reader fills
// the next. Throws std::system_error when no thread can be started.
class CellThread {
public:
    explicit CellThread(CellMaker& maker);
    // Lets the batch in hand be finished first.
    ~CellThread();
    CellThread(const CellThread&) = delete;
    CellThread& operator=(const CellThread&) = delete;

    // Waits until the batch in hand is made, then takes this one and gives
    // back the finished one in its place. False, and nothing taken, when the
    // maker failed.
    bool hand(RowBatch& batch);
    // Waits until the batch in hand is made; false when the maker failed.
    bool finish();

private:
    void run();
    void waitUntilIdle(std::unique_lock<std::mutex>& lock);

    CellMaker& m_maker;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    RowBatch m_batch;
    bool m_busy = false;
    bool m_stopping = false;
    // Last, so that it starts once everything it uses is there.
    std::thread m_thread;
};

}  // namespace kwdataset
