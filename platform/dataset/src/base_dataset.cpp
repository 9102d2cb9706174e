#include "dataset/dataset.h"

#include "cell.h"
#include "dataset_xml.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <new>

using kwdataset::Kind;
using kwdataset::kindOf;

namespace {

enum Operator { OpEqual, OpNotEqual, OpLess, OpLessEqual, OpGreater, OpGreaterEqual };

int operatorOf(const wchar_t* op) {
    static const struct {
        const wchar_t* text;
        Operator op;
    } operators[] = {{L"=", OpEqual},     {L"<>", OpNotEqual},     {L"!=", OpNotEqual}, {L"<", OpLess},
                     {L"<=", OpLessEqual}, {L">", OpGreater}, {L">=", OpGreaterEqual}};
    if (!op) return -1;
    for (const auto& o : operators)
        if (wcscmp(o.text, op) == 0) return o.op;
    return -1;
}

bool holds(int op, int order) {
    switch (op) {
    case OpEqual: return order == 0;
    case OpNotEqual: return order != 0;
    case OpLess: return order < 0;
    case OpLessEqual: return order <= 0;
    case OpGreater: return order > 0;
    default: return order >= 0;
    }
}

}  // namespace

NDataModelBaseDataSet::NDataModelBaseDataSet() = default;
NDataModelBaseDataSet::~NDataModelBaseDataSet() = default;

void NDataModelBaseDataSet::InitFieldStr() {}

const NDataModelCell* NDataModelBaseDataSet::cell(int field, int row) const {
    NDataModelDataSetRecord* rec = record(row);
    if (!rec || field < 0 || field >= GetFieldCount()) return nullptr;
    return &rec->cells[size_t(field)];
}

CString NDataModelBaseDataSet::GetAsString(int field, int row) const {
    const NDataModelCell* c = cell(field, row);
    return c ? kwdataset::toText(*c) : CString();
}
CString NDataModelBaseDataSet::GetAsString(const wchar_t* field, int row) const {
    return GetAsString(GetColNum(field), row);
}

int NDataModelBaseDataSet::GetAsInteger(int field, int row) const {
    const NDataModelCell* c = cell(field, row);
    return c ? kwdataset::toInteger(*c) : 0;
}
int NDataModelBaseDataSet::GetAsInteger(const wchar_t* field, int row) const {
    return GetAsInteger(GetColNum(field), row);
}

double NDataModelBaseDataSet::GetAsFloat(int field, int row) const {
    const NDataModelCell* c = cell(field, row);
    return c ? kwdataset::toFloat(*c) : 0.0;
}
double NDataModelBaseDataSet::GetAsFloat(const wchar_t* field, int row) const {
    return GetAsFloat(GetColNum(field), row);
}

std::vector<BYTE> NDataModelBaseDataSet::GetAsBinary(int field, int row) const {
    const NDataModelCell* c = cell(field, row);
    if (!c || c->index() != 4) return {};
    return std::get<NDataModelBytes>(*c).Get();
}
std::vector<BYTE> NDataModelBaseDataSet::GetAsBinary(const wchar_t* field, int row) const {
    return GetAsBinary(GetColNum(field), row);
}

BOOL NDataModelBaseDataSet::store(int field, int row, NDataModelCell value) {
    NDataModelDataSetRecord* rec = record(row);
    if (!rec || field < 0 || field >= GetFieldCount()) return FALSE;
    rec->cells[size_t(field)] = std::move(value);
    if (rec->state == DM_ROW_UNCHANGED) rec->state = DM_ROW_CHANGED;
    return TRUE;
}

BOOL NDataModelBaseDataSet::SetAsString(int field, int row, const wchar_t* value) {
    if (!cell(field, row)) return FALSE;
    auto parsed = kwdataset::fromText(kindOf(m_fields[size_t(field)]), value ? value : L"");
    return parsed ? store(field, row, std::move(*parsed)) : FALSE;
}
BOOL NDataModelBaseDataSet::SetAsString(const wchar_t* field, int row, const wchar_t* value) {
    return SetAsString(GetColNum(field), row, value);
}

BOOL NDataModelBaseDataSet::SetAsInteger(int field, int row, int value) {
    if (!cell(field, row)) return FALSE;
    switch (kindOf(m_fields[size_t(field)])) {
    case Kind::Integer: return store(field, row, (long long)value);
    case Kind::Float: return store(field, row, double(value));
    case Kind::Text: return store(field, row, kwdataset::toText((long long)value));
    default: return FALSE;
    }
}
BOOL NDataModelBaseDataSet::SetAsInteger(const wchar_t* field, int row, int value) {
    return SetAsInteger(GetColNum(field), row, value);
}

BOOL NDataModelBaseDataSet::SetAsBinary(int field, int row, const BYTE* data, size_t length) {
    if (!cell(field, row) || kindOf(m_fields[size_t(field)]) != Kind::Binary || (!data && length)) return FALSE;
    return store(field, row, NDataModelBytes(std::vector<BYTE>(data, data + length)));
}
BOOL NDataModelBaseDataSet::SetAsBinary(const wchar_t* field, int row, const BYTE* data, size_t length) {
    return SetAsBinary(GetColNum(field), row, data, length);
}

void NDataModelBaseDataSet::ResetSortField() { m_sortKeys.clear(); }

BOOL NDataModelBaseDataSet::AddSortField(const wchar_t* field, int ascending) {
    int index = GetColNum(field);
    if (index < 0) return FALSE;
    m_sortKeys.push_back({index, ascending != 0});
    return TRUE;
}

namespace {

// One sort key's values copied out of the rows, so that comparisons read
// plain arrays instead of chasing every row.
class SortColumn {
public:
    SortColumn(const std::vector<std::unique_ptr<NDataModelDataSetRecord>>& rows, size_t field, Kind kind,
               bool ascending)
        : m_kind(kind), m_ascending(ascending) {
        m_empty.reserve(rows.size());
        for (const auto& row : rows) {
            const NDataModelCell& cell = row->cells[field];
            m_empty.push_back(cell.index() == 0);
            switch (kind) {
            case Kind::Integer: m_integers.push_back(cell.index() == 1 ? std::get<long long>(cell) : 0); break;
            case Kind::Float: m_floats.push_back(cell.index() == 2 ? std::get<double>(cell) : 0.0); break;
            case Kind::Text: {
                const CString* text = cell.index() == 3 ? &std::get<CString>(cell) : nullptr;
                m_texts.push_back(text ? std::wstring_view(text->GetString(), size_t(text->GetLength()))
                                       : std::wstring_view());
                break;
            }
            case Kind::Binary: m_cells.push_back(&cell); break;
            }
        }
    }

    // Below zero when row a goes before row b under this key.
    int order(uint32_t a, uint32_t b) const {
        int c;
        if (m_kind == Kind::Text) {
            c = m_texts[a].compare(m_texts[b]);  // an empty text comes first, like an empty cell
        } else if (m_empty[a] || m_empty[b]) {
            c = int(m_empty[b]) - int(m_empty[a]);
        } else if (m_kind == Kind::Integer) {
            c = m_integers[a] < m_integers[b] ? -1 : m_integers[b] < m_integers[a] ? 1 : 0;
        } else if (m_kind == Kind::Float) {
            c = m_floats[a] < m_floats[b] ? -1 : m_floats[b] < m_floats[a] ? 1 : 0;
        } else {
            c = kwdataset::compare(*m_cells[a], *m_cells[b]);
        }
        return m_ascending ? c : -c;
    }

private:
    Kind m_kind;
    bool m_ascending;
    std::vector<char> m_empty;
    std::vector<long long> m_integers;
    std::vector<double> m_floats;
    std::vector<std::wstring_view> m_texts;
    std::vector<const NDataModelCell*> m_cells;
};

}  // namespace

void NDataModelBaseDataSet::Sort() {
    if (m_sortKeys.empty()) return;
    std::vector<SortColumn> columns;
    for (const SortKey& key : m_sortKeys)
        columns.emplace_back(m_rows, size_t(key.field), kindOf(m_fields[size_t(key.field)]), key.ascending);
    std::vector<uint32_t> order(m_rows.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        for (const SortColumn& column : columns)
            if (int c = column.order(a, b)) return c < 0;
        return false;
    });
    std::vector<std::unique_ptr<NDataModelDataSetRecord>> sorted;
    sorted.reserve(m_rows.size());
    for (uint32_t i : order) sorted.push_back(std::move(m_rows[i]));
    m_rows = std::move(sorted);
    if (m_filtered) refreshShown();
}

BOOL NDataModelBaseDataSet::SetFilter(const wchar_t* field, const wchar_t* op, const wchar_t* value) {
    int index = GetColNum(field);
    int oper = operatorOf(op);
    if (index < 0 || oper < 0) return FALSE;
    auto parsed = kwdataset::fromText(kindOf(m_fields[size_t(index)]), value ? value : L"");
    if (!parsed) return FALSE;
    auto same = std::find_if(m_conditions.begin(), m_conditions.end(),
                             [&](const Condition& c) { return c.field == index; });
    if (same != m_conditions.end())
        *same = {index, oper, std::move(*parsed)};
    else
        m_conditions.push_back({index, oper, std::move(*parsed)});
    return TRUE;
}

void NDataModelBaseDataSet::ResetFilter(int showAll) {
    m_conditions.clear();
    if (showAll) this->showAll();
}

void NDataModelBaseDataSet::DoFilter() {
    if (m_conditions.empty()) {
        showAll();
        return;
    }
    for (auto& row : m_rows) {
        row->hidden = !std::all_of(m_conditions.begin(), m_conditions.end(), [&](const Condition& c) {
            return holds(c.op, kwdataset::compare(row->cells[size_t(c.field)], c.value));
        });
    }
    refreshShown();
}

BOOL NDataModelBaseDataSet::SaveDataSetXMLBuf(CString& xml) const {
    try {
        std::wstring text;
        text.reserve(64 + m_rows.size() * (16 + m_fields.size() * 12));
        kwdataset::writeXml(m_fields, m_rows, text);
        xml = CString(text.data(), int(text.size()));
        return TRUE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

BOOL NDataModelBaseDataSet::SaveDataSetXMLBuf_NoDelete(CString& xml) const { return SaveDataSetXMLBuf(xml); }

int NDataModelBaseDataSet::LoadDataSetXMLBuf(const wchar_t* xml, int append) {
    if (!xml) return 0;
    try {
        auto doc = kwdataset::readXml(xml);
        if (!doc) return 0;

        // The layout after the load: this dataset's fields, then the text's others.
        std::vector<NDataModelField> fields = m_fields;
        std::vector<size_t> target(doc->fields.size());
        for (size_t i = 0; i < doc->fields.size(); ++i) {
            auto same = std::find_if(fields.begin(), fields.end(), [&](const NDataModelField& f) {
                return f.name.CompareNoCase(doc->fields[i].name) == 0;
            });
            target[i] = size_t(same - fields.begin());
            if (same == fields.end()) fields.push_back(doc->fields[i]);
        }
        bool sameLayout = fields.size() == doc->fields.size();
        for (size_t i = 0; sameLayout && i < target.size(); ++i)
            sameLayout = target[i] == i && kindOf(fields[i]) == kindOf(doc->fields[i]);

        std::vector<std::unique_ptr<NDataModelDataSetRecord>> loaded;
        if (sameLayout) {
            loaded = std::move(doc->rows);
        } else {
            loaded.reserve(doc->rows.size());
            for (auto& row : doc->rows) {
                auto rec = std::make_unique<NDataModelDataSetRecord>();
                rec->cells.resize(fields.size());
                for (size_t i = 0; i < row->cells.size(); ++i) {
                    auto value = kwdataset::convert(row->cells[i], kindOf(fields[target[i]]));
                    if (!value) return 0;
                    rec->cells[target[i]] = std::move(*value);
                }
                loaded.push_back(std::move(rec));
            }
        }

        // Everything that can fail happens before the dataset changes.
        size_t kept = append ? m_rows.size() : 0;
        if (append)
            for (auto& row : m_rows) row->cells.reserve(fields.size());
        else
            m_deletedRowids.reserve(m_deletedRowids.size() + m_rows.size());
        m_rows.reserve(kept + loaded.size());
        if (m_filtered) m_shown.reserve((append ? m_shown.size() : 0) + loaded.size());
        if (append) {
            for (auto& row : m_rows) row->cells.resize(fields.size());
        } else {
            for (auto& row : m_rows)
                if (row->rowid) m_deletedRowids.push_back(*row->rowid);
            m_rows.clear();
            m_shown.clear();
        }
        m_fields = std::move(fields);
        if (m_filtered)
            for (auto& rec : loaded) m_shown.push_back(rec.get());
        if (m_rows.empty())
            m_rows.swap(loaded);
        else
            for (auto& rec : loaded) m_rows.push_back(std::move(rec));
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

int NDataModelBaseDataSet::RowsCopy(int first, int last, int pos, NDataModelBaseDataSet* target) const {
    if (!target || first < 1 || first > last || last > GetRowCount() || pos < 0 || pos > target->GetRowCount() + 1)
        return 0;
    std::vector<int> source(target->m_fields.size());
    for (size_t i = 0; i < source.size(); ++i) source[i] = GetColNum(target->m_fields[i].name);
    std::vector<std::unique_ptr<NDataModelDataSetRecord>> copies;
    for (int row = first; row <= last; ++row) {
        auto rec = std::make_unique<NDataModelDataSetRecord>();
        rec->cells.resize(source.size());
        for (size_t i = 0; i < source.size(); ++i) {
            if (source[i] < 0) continue;
            auto value = kwdataset::convert(record(row)->cells[size_t(source[i])], kindOf(target->m_fields[i]));
            if (!value) return 0;
            rec->cells[i] = std::move(*value);
        }
        copies.push_back(std::move(rec));
    }
    int copied = int(copies.size());
    target->insertRecords(pos, std::move(copies));
    return copied;
}

NDataModelDataSet::NDataModelDataSet() = default;
NDataModelDataSet::~NDataModelDataSet() = default;

CKW_TranStringDataSet::CKW_TranStringDataSet() = default;
CKW_TranStringDataSet::~CKW_TranStringDataSet() = default;

BOOL CKW_TranStringDataSet::SaveDataSetInfo(CString& text) const { return SaveDataSetXMLBuf(text); }

BOOL CKW_TranStringDataSet::LoadDataSetInfo(const wchar_t* text) {
    if (text && !*text) {
        Reset();
        return TRUE;
    }
    return LoadDataSetXMLBuf(text, 0);
}
