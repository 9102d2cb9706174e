/*
 * Holds a table in memory by column, where one slot number indexes the cells, states, row ids,
 * hidden flags and adopted records of a row. Rows move by rearranging slot numbers: m_order lists
 * them in row order, and m_shown lists the visible ones while m_filtered is set. Row numbers from
 * callers count from 1 in the list in force and go through slotOf, while field indexes count from
 * 0. Adding, loading and replacing rows all end in insertRows, which takes released slots from
 * m_free before it makes new ones. Row ids of removed rows gather in m_deletedRowids until
 * replaceStoredRows clears it.
 */
#include "dataset/dataset.h"

#include "cell.h"
#include "dataset_xml.h"

#include <algorithm>

using kwdataset::kindOf;
using kwdataset::kindOfType;

namespace {

// Makes room for `needed` elements, growing by doubling so that rows added
// one by one cost amortised constant time.
template <class T>
void makeRoom(std::vector<T>& v, size_t needed) {
    // With capacity 8, a need of 9 reserves 16, while a need of 20 reserves exactly 20.
    if (needed > v.capacity()) v.reserve(std::max(needed, v.capacity() * 2));
}

}  // namespace

NDataModelDataSetBuffer::NDataModelDataSetBuffer() = default;
NDataModelDataSetBuffer::~NDataModelDataSetBuffer() = default;

CString NDataModelDataSetBuffer::GetFieldName(int index) const {
    return index >= 0 && index < GetFieldCount() ? m_fields[size_t(index)].name : CString();
}

int NDataModelDataSetBuffer::GetFieldDataType(int index) const {
    return index >= 0 && index < GetFieldCount() ? m_fields[size_t(index)].type : 0;
}

int NDataModelDataSetBuffer::GetColNum(const wchar_t* name) const {
    if (!name) return -1;
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.CompareNoCase(name) == 0) return int(i);
    return -1;
}

// Returns the index of the new field, or -1 for a name that is empty, not XML-safe or already
// taken in any letter case, or for an unknown type code.
int NDataModelDataSetBuffer::AddField(const wchar_t* name, int type, int) {
    if (!name || !*name || !kwdataset::isXmlSafe(name) || !kindOfType(type) || GetColNum(name) >= 0) return -1;
    makeRoom(m_columns, m_fields.size() + 1);
    makeRoom(m_fields, m_fields.size() + 1);
    // One empty cell per slot, released slots included, so that any slot in use can index every
    // column.
    m_columns.emplace_back(slotCount());
    m_fields.push_back({CString(name), type});
    return GetFieldCount() - 1;
}

int NDataModelDataSetBuffer::GetRowCount() const { return int(m_filtered ? m_shown.size() : m_order.size()); }

NDataModelDataSetBuffer::Slot NDataModelDataSetBuffer::slotOf(int row) const {
    if (row < 1 || row > GetRowCount()) return kNoSlot;
    return m_filtered ? m_shown[size_t(row - 1)] : m_order[size_t(row - 1)];
}

// Puts count rows before row pos of the current view; pos 0, or one past the last row, appends. An
// empty inner vector in columns stands for a field whose new cells are all empty; otherwise it
// must hold count cells, which are moved out.
void NDataModelDataSetBuffer::insertRows(int pos, Columns columns, size_t count, NDataModelRowState state) {
    if (count == 0) return;
    // Kept as a slot rather than a position, because under a filter the same row stands at
    // different places in m_shown and m_order.
    const Slot before = pos >= 1 ? slotOf(pos) : kNoSlot;
    // Everything that can fail happens before the dataset changes.
    const size_t reused = std::min(count, m_free.size());
    // With 10 slots, 2 of them free, and 5 rows to add, 2 slots are reused and 13 are needed in
    // all.
    const size_t slots = slotCount() + count - reused;
    for (auto& column : m_columns) makeRoom(column, slots);
    makeRoom(m_states, slots);
    makeRoom(m_rowids, slots);
    makeRoom(m_hidden, slots);
    makeRoom(m_adopted, slots);
    makeRoom(m_order, m_order.size() + count);
    if (m_filtered) makeRoom(m_shown, m_shown.size() + count);
    std::vector<Slot> added(count);

    // Without slots there are no free ones either, so the new rows take slots 0 to count-1 in
    // order and whole columns can be moved in below instead of cell by cell.
    const bool wholeColumns = slotCount() == 0;
    for (size_t i = 0; i < count; ++i) {
        Slot slot;
        if (i < reused) {
            slot = m_free.back();
            m_free.pop_back();
            for (size_t f = 0; f < m_columns.size(); ++f)
                m_columns[f][slot] = columns[f].empty() ? NDataModelCell() : std::move(columns[f][i]);
            // The adopted record needs no reset here, since releaseSlot dropped it when the slot
            // was freed.
            m_states[slot] = state;
            m_rowids[slot].reset();
            m_hidden[slot] = 0;
        } else {
            slot = Slot(slotCount());
            if (!wholeColumns)
                for (size_t f = 0; f < m_columns.size(); ++f)
                    m_columns[f].push_back(columns[f].empty() ? NDataModelCell() : std::move(columns[f][i]));
            m_states.push_back(state);
            m_rowids.emplace_back();
            m_hidden.push_back(0);
            m_adopted.emplace_back();
        }
        added[i] = slot;
    }
    if (wholeColumns)
        for (size_t f = 0; f < m_columns.size(); ++f) {
            if (columns[f].empty())
                m_columns[f].resize(count);
            else
                m_columns[f] = std::move(columns[f]);
        }

    auto at = before == kNoSlot ? m_order.end() : std::find(m_order.begin(), m_order.end(), before);
    m_order.insert(at, added.begin(), added.end());
    if (m_filtered) {
        auto shownAt = before == kNoSlot ? m_shown.end() : std::find(m_shown.begin(), m_shown.end(), before);
        m_shown.insert(shownAt, added.begin(), added.end());
    }
}

// With 3 rows, positions 0 and 4 both append and return 4, position 2 returns 2, and position 5 is
// refused with 0.
int NDataModelDataSetBuffer::InsertRow(int pos) {
    if (pos < 0 || pos > GetRowCount() + 1) return 0;
    insertRows(pos, Columns(m_fields.size()), 1, DM_ROW_NEW);
    return pos == 0 ? GetRowCount() : pos;
}

// Empties the slot and offers it for reuse, but leaves m_order and m_shown to the caller.
// DeleteRow makes room in m_deletedRowids beforehand, so the push there does not have to allocate
// halfway through.
void NDataModelDataSetBuffer::releaseSlot(Slot slot) {
    makeRoom(m_free, m_free.size() + 1);
    if (m_rowids[slot]) m_deletedRowids.push_back(*m_rowids[slot]);
    for (auto& column : m_columns) column[slot] = NDataModelCell();
    m_rowids[slot].reset();
    m_adopted[slot].reset();
    m_free.push_back(slot);
}

BOOL NDataModelDataSetBuffer::DeleteRow(int row) {
    const Slot slot = slotOf(row);
    if (slot == kNoSlot) return FALSE;
    makeRoom(m_deletedRowids, m_deletedRowids.size() + 1);
    releaseSlot(slot);
    // The row number is a position in m_shown here, so the place in m_order has to be searched by
    // slot.
    if (m_filtered) m_shown.erase(m_shown.begin() + (row - 1));
    m_order.erase(std::find(m_order.begin(), m_order.end(), slot));
    return TRUE;
}

// Drops rows and slots together but keeps the fields, the filter flag and m_deletedRowids; a
// caller that needs the row ids must save them first, as Reset does.
void NDataModelDataSetBuffer::clearRows() {
    for (auto& column : m_columns) column.clear();
    m_states.clear();
    m_rowids.clear();
    m_hidden.clear();
    m_adopted.clear();
    m_order.clear();
    m_shown.clear();
    m_free.clear();
}

void NDataModelDataSetBuffer::Reset() {
    for (Slot slot : m_order)
        if (m_rowids[slot]) m_deletedRowids.push_back(*m_rowids[slot]);
    clearRows();
}

NDataModelDataSetRecord* NDataModelDataSetBuffer::CloneRecord(int row, int keepState) const {
    const Slot slot = slotOf(row);
    if (slot == kNoSlot) return nullptr;
    auto copy = new NDataModelDataSetRecord;
    copy->cells.reserve(m_columns.size());
    for (const auto& column : m_columns) copy->cells.push_back(column[slot]);
    copy->state = keepState ? m_states[slot] : DM_ROW_UNCHANGED;
    return copy;
}

// Appends the record's cells as a row and returns its number. On success the record itself passes
// to m_adopted, so that SetRowNewInternal can find the row by pointer; when 0 is returned for a
// mismatch, the record is untouched and stays with the caller.
int NDataModelDataSetBuffer::AddBuff(NDataModelDataSetRecord* record) {
    if (!record || record->cells.size() != m_fields.size()) return 0;
    // Indexed by the alternative a cell holds. Entry 0 is a filler, because the check below
    // accepts an empty cell for any field.
    static const kwdataset::Kind kindOfIndex[] = {kwdataset::Kind::Text, kwdataset::Kind::Integer,
                                                  kwdataset::Kind::Float, kwdataset::Kind::Text,
                                                  kwdataset::Kind::Binary};
    for (size_t i = 0; i < m_fields.size(); ++i) {
        size_t held = record->cells[i].index();
        if (held != 0 && kindOfIndex[held] != kindOf(m_fields[i])) return 0;
    }
    Columns columns(m_fields.size());
    for (size_t i = 0; i < m_fields.size(); ++i) columns[i].push_back(std::move(record->cells[i]));
    record->cells.clear();
    insertRows(0, std::move(columns), 1, record->state);
    // Position 0 appended the row, so its slot is the last in m_order even when a filter is on.
    m_adopted[m_order.back()].reset(record);
    return GetRowCount();
}

BOOL NDataModelDataSetBuffer::SetRowNewInternal(NDataModelDataSetRecord* rec, int isNew) {
    // Slots without an adopted record hold null, so a null argument would otherwise match one of
    // them.
    if (!rec) return FALSE;
    auto it = std::find_if(m_adopted.begin(), m_adopted.end(), [&](const auto& r) { return r.get() == rec; });
    if (it == m_adopted.end()) return FALSE;
    const size_t slot = size_t(it - m_adopted.begin());
    // A stored row made new is written again as a new row: its stored copy goes.
    if (isNew && m_rowids[slot]) {
        m_deletedRowids.push_back(*m_rowids[slot]);
        m_rowids[slot].reset();
    }
    m_states[slot] = isNew ? DM_ROW_NEW : DM_ROW_UNCHANGED;
    return TRUE;
}

NDataModelRowState NDataModelDataSetBuffer::GetRowState(int row) const {
    const Slot slot = slotOf(row);
    return slot == kNoSlot ? DM_ROW_UNCHANGED : m_states[slot];
}

void NDataModelDataSetBuffer::replaceStoredRows(Columns columns, std::vector<long long> rowids) {
    const size_t count = rowids.size();
    clearRows();
    m_columns.resize(m_fields.size());
    m_deletedRowids.clear();
    // Turning the filter off before the insert keeps insertRows from filling m_shown.
    showAll();
    insertRows(0, std::move(columns), count, DM_ROW_UNCHANGED);
    // clearRows removed all slots, so slot numbers equal the positions in rowids.
    for (size_t slot = 0; slot < count; ++slot) m_rowids[slot] = rowids[slot];
}

// Loads rows as new ones. With append, fields must begin with the present fields in their order,
// and columns must follow that merged list; otherwise fields and rows are replaced.
void NDataModelDataSetBuffer::loadRows(std::vector<NDataModelField> fields, Columns columns, size_t count,
                                       bool append) {
    if (append) {
        const size_t kept = m_fields.size();
        m_fields.reserve(fields.size());
        m_columns.reserve(fields.size());
        // Existing rows get empty cells in the added fields: with 2 present fields and 3 merged
        // ones, one column is built. Building it before m_fields changes means a failed allocation
        // leaves the layout as it was.
        Columns added(fields.size() - kept, std::vector<NDataModelCell>(slotCount()));
        for (size_t i = kept; i < fields.size(); ++i) {
            m_fields.push_back(std::move(fields[i]));
            m_columns.push_back(std::move(added[i - kept]));
        }
        try {
            insertRows(0, std::move(columns), count, DM_ROW_NEW);
        } catch (...) {
            // insertRows allocates before it adds rows, so cutting off the added fields and
            // columns restores the former layout.
            m_fields.resize(kept);
            m_columns.resize(kept);
            throw;
        }
        return;
    }
    // The replacement is built aside, so a failure while building it leaves the present rows
    // alone. After the swaps, fresh holds the old contents and frees them on return.
    NDataModelDataSetBuffer fresh;
    fresh.m_fields = std::move(fields);
    fresh.m_columns.resize(fresh.m_fields.size());
    // Makes insertRows fill m_shown as well, so the loaded rows are all visible under an active
    // filter until refreshShown runs again.
    fresh.m_filtered = m_filtered;
    fresh.insertRows(0, std::move(columns), count, DM_ROW_NEW);
    makeRoom(m_deletedRowids, m_deletedRowids.size() + m_order.size());
    for (Slot slot : m_order)
        if (m_rowids[slot]) m_deletedRowids.push_back(*m_rowids[slot]);
    m_fields.swap(fresh.m_fields);
    m_columns.swap(fresh.m_columns);
    m_states.swap(fresh.m_states);
    m_rowids.swap(fresh.m_rowids);
    m_hidden.swap(fresh.m_hidden);
    m_adopted.swap(fresh.m_adopted);
    m_order.swap(fresh.m_order);
    m_shown.swap(fresh.m_shown);
    m_free.swap(fresh.m_free);
}

// Rebuilds the visible list from the hidden flags in the sequence of m_order. It has to run again
// after the flags or the order change, since m_shown is a separate copy.
void NDataModelDataSetBuffer::refreshShown() {
    m_shown.clear();
    m_filtered = true;
    for (Slot slot : m_order)
        if (!m_hidden[slot]) m_shown.push_back(slot);
}

void NDataModelDataSetBuffer::showAll() {
    std::fill(m_hidden.begin(), m_hidden.end(), 0);
    m_shown.clear();
    m_filtered = false;
}
