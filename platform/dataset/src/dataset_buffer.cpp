#include "dataset/dataset.h"

#include "cell.h"
#include "dataset_xml.h"

#include <algorithm>

using kwdataset::kindOf;
using kwdataset::kindOfType;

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

int NDataModelDataSetBuffer::AddField(const wchar_t* name, int type, int) {
    if (!name || !*name || !kwdataset::isXmlSafe(name) || !kindOfType(type) || GetColNum(name) >= 0) return -1;
    for (auto& row : m_rows) row->cells.reserve(m_fields.size() + 1);
    m_fields.push_back({CString(name), type});
    for (auto& row : m_rows) row->cells.emplace_back();
    return GetFieldCount() - 1;
}

int NDataModelDataSetBuffer::GetRowCount() const { return int(m_filtered ? m_shown.size() : m_rows.size()); }

NDataModelDataSetRecord* NDataModelDataSetBuffer::record(int row) const {
    if (row < 1 || row > GetRowCount()) return nullptr;
    return m_filtered ? m_shown[size_t(row - 1)] : m_rows[size_t(row - 1)].get();
}

void NDataModelDataSetBuffer::insertRecords(int pos, std::vector<std::unique_ptr<NDataModelDataSetRecord>> records) {
    if (records.empty()) return;
    NDataModelDataSetRecord* before = pos >= 1 ? record(pos) : nullptr;
    auto at = before ? std::find_if(m_rows.begin(), m_rows.end(), [&](const auto& r) { return r.get() == before; })
                     : m_rows.end();
    std::vector<NDataModelDataSetRecord*> added;
    for (auto& r : records) {
        r->hidden = false;
        added.push_back(r.get());
    }
    if (m_filtered) {
        auto shownAt = before ? std::find(m_shown.begin(), m_shown.end(), before) : m_shown.end();
        m_shown.insert(shownAt, added.begin(), added.end());
    }
    m_rows.insert(at, std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
}

int NDataModelDataSetBuffer::InsertRow(int pos) {
    if (pos < 0 || pos > GetRowCount() + 1) return 0;
    auto rec = std::make_unique<NDataModelDataSetRecord>();
    rec->cells.resize(m_fields.size());
    std::vector<std::unique_ptr<NDataModelDataSetRecord>> one;
    one.push_back(std::move(rec));
    insertRecords(pos, std::move(one));
    return pos == 0 ? GetRowCount() : pos;
}

void NDataModelDataSetBuffer::removeRecord(NDataModelDataSetRecord* rec) {
    if (rec->rowid) m_deletedRowids.push_back(*rec->rowid);
    if (m_filtered) m_shown.erase(std::find(m_shown.begin(), m_shown.end(), rec));
    m_rows.erase(std::find_if(m_rows.begin(), m_rows.end(), [&](const auto& r) { return r.get() == rec; }));
}

BOOL NDataModelDataSetBuffer::DeleteRow(int row) {
    NDataModelDataSetRecord* rec = record(row);
    if (!rec) return FALSE;
    removeRecord(rec);
    return TRUE;
}

void NDataModelDataSetBuffer::Reset() {
    for (auto& row : m_rows)
        if (row->rowid) m_deletedRowids.push_back(*row->rowid);
    m_rows.clear();
    m_shown.clear();
}

NDataModelDataSetRecord* NDataModelDataSetBuffer::CloneRecord(int row, int keepState) const {
    NDataModelDataSetRecord* rec = record(row);
    if (!rec) return nullptr;
    auto copy = new NDataModelDataSetRecord;
    copy->cells = rec->cells;
    copy->state = keepState ? rec->state : DM_ROW_UNCHANGED;
    return copy;
}

int NDataModelDataSetBuffer::AddBuff(NDataModelDataSetRecord* record) {
    if (!record || record->cells.size() != m_fields.size()) return 0;
    static const kwdataset::Kind kindOfIndex[] = {kwdataset::Kind::Text, kwdataset::Kind::Integer,
                                                  kwdataset::Kind::Float, kwdataset::Kind::Text,
                                                  kwdataset::Kind::Binary};
    for (size_t i = 0; i < m_fields.size(); ++i) {
        size_t held = record->cells[i].index();
        if (held != 0 && kindOfIndex[held] != kindOf(m_fields[i])) return 0;
    }
    record->rowid.reset();
    std::vector<std::unique_ptr<NDataModelDataSetRecord>> one;
    one.emplace_back(record);
    insertRecords(0, std::move(one));
    return GetRowCount();
}

BOOL NDataModelDataSetBuffer::SetRowNewInternal(NDataModelDataSetRecord* rec, int isNew) {
    auto it = std::find_if(m_rows.rbegin(), m_rows.rend(), [&](const auto& r) { return r.get() == rec; });
    if (it == m_rows.rend()) return FALSE;
    // A stored row made new is written again as a new row: its stored copy goes.
    if (isNew && rec->rowid) {
        m_deletedRowids.push_back(*rec->rowid);
        rec->rowid.reset();
    }
    rec->state = isNew ? DM_ROW_NEW : DM_ROW_UNCHANGED;
    return TRUE;
}

NDataModelRowState NDataModelDataSetBuffer::GetRowState(int row) const {
    NDataModelDataSetRecord* rec = record(row);
    return rec ? rec->state : DM_ROW_UNCHANGED;
}

void NDataModelDataSetBuffer::replaceStoredRows(std::vector<std::unique_ptr<NDataModelDataSetRecord>> rows) {
    m_rows = std::move(rows);
    m_deletedRowids.clear();
    showAll();
}

void NDataModelDataSetBuffer::refreshShown() {
    m_shown.clear();
    m_filtered = true;
    for (auto& row : m_rows)
        if (!row->hidden) m_shown.push_back(row.get());
}

void NDataModelDataSetBuffer::showAll() {
    for (auto& row : m_rows) row->hidden = false;
    m_shown.clear();
    m_filtered = false;
}
