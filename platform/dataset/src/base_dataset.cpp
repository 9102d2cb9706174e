#include "dataset/dataset.h"

#include "cell.h"
#include "dataset_xml.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <new>
#include <string_view>
#include <type_traits>

using kwdataset::Kind;
using kwdataset::kindOf;

namespace {

enum Operator { OpEqual, OpNotEqual, OpLess, OpLessEqual, OpGreater, OpGreaterEqual };

int operatorOf(const wchar_t* op) {
    static const struct {
        const wchar_t* text;
        Operator op;
    } operators[] = {{L"=", OpEqual},      {L"<>", OpNotEqual}, {L"!=", OpNotEqual},    {L"<", OpLess},
                     {L"<=", OpLessEqual}, {L">", OpGreater},   {L">=", OpGreaterEqual}};
    if (!op) return -1;
    for (const auto& o : operators)
        if (wcscmp(o.text, op) == 0) return o.op;
    return -1;
}

}  // namespace

NDataModelBaseDataSet::NDataModelBaseDataSet() = default;
NDataModelBaseDataSet::~NDataModelBaseDataSet() = default;

void NDataModelBaseDataSet::InitFieldStr() {}

const NDataModelCell* NDataModelBaseDataSet::cell(int field, int row) const {
    const Slot slot = slotOf(row);
    if (slot == kNoSlot || field < 0 || field >= GetFieldCount()) return nullptr;
    return &m_columns[size_t(field)][slot];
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
    const Slot slot = slotOf(row);
    if (slot == kNoSlot || field < 0 || field >= GetFieldCount()) return FALSE;
    m_columns[size_t(field)][slot] = std::move(value);
    if (m_states[slot] == DM_ROW_UNCHANGED) m_states[slot] = DM_ROW_CHANGED;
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

using Slot = uint32_t;

// Positions [begin, end) of the sort order whose rows the keys so far leave equal.
struct Run {
    size_t begin, end;
};

// The sort value of a number cell: empty before every number.
template <class Number>
struct NumberKey {
    Number value;
    bool present;
    friend bool operator<(const NumberKey& a, const NumberKey& b) {
        return a.present != b.present ? b.present : a.value < b.value;
    }
};

struct BinaryKey {
    const NDataModelCell* cell;
    friend bool operator<(BinaryKey a, BinaryKey b) { return kwdataset::compare(*a.cell, *b.cell) < 0; }
};

NumberKey<long long> integerKey(const NDataModelCell& cell) {
    return {cell.index() == 1 ? std::get<long long>(cell) : 0, cell.index() != 0};
}
NumberKey<double> floatKey(const NDataModelCell& cell) {
    return {cell.index() == 2 ? std::get<double>(cell) : 0.0, cell.index() != 0};
}
// An empty cell sorts as the empty text.
std::wstring_view textKey(const NDataModelCell& cell) {
    if (cell.index() != 3) return {};
    const CString& text = std::get<CString>(cell);
    return {text.GetString(), size_t(text.GetLength())};
}
BinaryKey binaryKey(const NDataModelCell& cell) { return {&cell}; }

template <class Key>
struct Keyed {
    Key key;
    Slot slot;
};

// Sorts the keyed values stably.
template <class Key>
void sortKeyed(std::vector<Keyed<Key>>& keyed, bool ascending) {
    if (ascending)
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const Keyed<Key>& a, const Keyed<Key>& b) { return a.key < b.key; });
    else
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const Keyed<Key>& a, const Keyed<Key>& b) { return b.key < a.key; });
}

// Sorts a run of many rows by an integer field whose values lie within 2^31
// of each other by their digits (11 bits at a time, lowest first), which
// keeps equal values in their order as a stable sort does, and adds the runs
// of equal values to tied. Each value becomes its rank from the sort's first
// end (empty first when ascending, last when descending), kept with its slot
// in one 64-bit word so that little memory is touched. Returns false, having
// changed nothing, for a run it does not sort so.
bool sortIntegerRun(std::vector<Slot>& order, const Run& run, const std::vector<NDataModelCell>& column, bool ascending,
                    std::vector<Run>& tied) {
    constexpr size_t kFewest = 1024;
    constexpr int kDigitBits = 11;
    constexpr size_t kDigits = size_t(1) << kDigitBits;
    const size_t count = run.end - run.begin;
    if (count < kFewest) return false;
    long long low = 0, high = 0;
    bool any = false;
    for (size_t i = run.begin; i < run.end; ++i)
        if (const long long* n = std::get_if<long long>(&column[order[i]])) {
            low = any ? std::min(low, *n) : *n;
            high = any ? std::max(high, *n) : *n;
            any = true;
        }
    // In unsigned arithmetic, since high - low may overflow long long.
    const uint64_t difference = uint64_t(high) - uint64_t(low);
    if (difference >= (uint64_t(1) << 31)) return false;
    const uint64_t span = difference + 1;
    std::vector<uint64_t> packed(count), spare(count);
    for (size_t i = 0; i < count; ++i) {
        const Slot slot = order[run.begin + i];
        const long long* n = std::get_if<long long>(&column[slot]);
        const uint64_t rank = ascending ? (n ? uint64_t(*n) - uint64_t(low) + 1 : 0)
                                        : (n ? uint64_t(high) - uint64_t(*n) : span);
        packed[i] = rank << 32 | slot;
    }
    int bits = 1;
    while ((span >> bits) != 0) ++bits;
    size_t starts[kDigits];
    for (int shift = 32; shift < 32 + bits; shift += kDigitBits) {
        std::fill(std::begin(starts), std::end(starts), 0);
        for (uint64_t word : packed) ++starts[(word >> shift) & (kDigits - 1)];
        size_t at = 0;
        for (size_t& start : starts) {
            const size_t n = start;
            start = at;
            at += n;
        }
        for (uint64_t word : packed) spare[starts[(word >> shift) & (kDigits - 1)]++] = word;
        packed.swap(spare);
    }
    size_t tie = 0;
    for (size_t i = 0; i < count; ++i) {
        order[run.begin + i] = Slot(packed[i]);
        if (i > 0 && (packed[i] >> 32) != (packed[i - 1] >> 32)) {
            if (i - tie > 1) tied.push_back({run.begin + tie, run.begin + i});
            tie = i;
        }
    }
    if (count - tie > 1) tied.push_back({run.begin + tie, run.end});
    return true;
}

// Sorts each run of the order stably by one field's values, copied out next
// to their slots so that comparisons read one array, and returns the runs of
// rows that the field leaves equal.
template <class Key, class KeyOf>
std::vector<Run> sortRuns(std::vector<Slot>& order, const std::vector<Run>& runs,
                          const std::vector<NDataModelCell>& column, bool ascending, KeyOf keyOf) {
    std::vector<Run> tied;
    std::vector<Keyed<Key>> keyed;
    for (const Run& run : runs) {
        if constexpr (std::is_same_v<Key, NumberKey<long long>>)
            if (sortIntegerRun(order, run, column, ascending, tied)) continue;
        keyed.clear();
        keyed.reserve(run.end - run.begin);
        for (size_t i = run.begin; i < run.end; ++i) keyed.push_back({keyOf(column[order[i]]), order[i]});
        sortKeyed(keyed, ascending);
        size_t tie = 0;
        for (size_t i = 0; i < keyed.size(); ++i) {
            order[run.begin + i] = keyed[i].slot;
            if (i > 0 && (keyed[i - 1].key < keyed[i].key || keyed[i].key < keyed[i - 1].key)) {
                if (i - tie > 1) tied.push_back({run.begin + tie, run.begin + i});
                tie = i;
            }
        }
        if (keyed.size() - tie > 1) tied.push_back({run.begin + tie, run.end});
    }
    return tied;
}

}  // namespace

void NDataModelBaseDataSet::Sort() {
    if (m_sortKeys.empty() || m_order.size() < 2) return;
    // Each key orders the runs of rows that the keys before it left equal.
    std::vector<Run> runs{{0, m_order.size()}};
    for (const SortKey& key : m_sortKeys) {
        if (runs.empty()) break;
        const auto& column = m_columns[size_t(key.field)];
        switch (kindOf(m_fields[size_t(key.field)])) {
        case Kind::Integer:
            runs = sortRuns<NumberKey<long long>>(m_order, runs, column, key.ascending, integerKey);
            break;
        case Kind::Float: runs = sortRuns<NumberKey<double>>(m_order, runs, column, key.ascending, floatKey); break;
        case Kind::Text: runs = sortRuns<std::wstring_view>(m_order, runs, column, key.ascending, textKey); break;
        case Kind::Binary: runs = sortRuns<BinaryKey>(m_order, runs, column, key.ascending, binaryKey); break;
        }
    }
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

namespace {

template <class T>
int sign(const T& a, const T& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

// Whether operator Op holds for a cell that is less than, greater than or
// (neither) equal to the condition's value. The flags are combined without
// branches: a comparison of random values would mispredict every other row.
template <int Op>
bool holds(bool less, bool greater) {
    if constexpr (Op == OpEqual)
        return !(less | greater);
    else if constexpr (Op == OpNotEqual)
        return less | greater;
    else if constexpr (Op == OpLess)
        return less;
    else if constexpr (Op == OpLessEqual)
        return !greater;
    else if constexpr (Op == OpGreater)
        return greater;
    else
        return !less;
}
template <int Op>
bool holdsFor(int order) {
    return holds<Op>(order<0, order> 0);
}

// The tests of a cell against a condition's value. Cells of the value's own
// kind compare straight; the rest (empty cells, an empty value) as
// kwdataset::compare orders them.
template <int Op, class Number>
struct NumberMeets {
    Number v;
    const NDataModelCell* value;
    bool operator()(const NDataModelCell& cell) const {
        const Number* n = std::get_if<Number>(&cell);
        return n ? holds<Op>(*n < v, v < *n) : holdsFor<Op>(kwdataset::compare(cell, *value));
    }
};
template <int Op>
struct TextMeets {
    std::wstring_view v;
    const NDataModelCell* value;
    bool operator()(const NDataModelCell& cell) const {
        const CString* t = std::get_if<CString>(&cell);
        if (!t) return holdsFor<Op>(kwdataset::compare(cell, *value));
        return holdsFor<Op>(std::wstring_view(t->GetString(), size_t(t->GetLength())).compare(v));
    }
};
template <int Op>
struct AnyMeets {
    const NDataModelCell* value;
    bool operator()(const NDataModelCell& cell) const { return holdsFor<Op>(kwdataset::compare(cell, *value)); }
};

// Text equality needs no order: texts of other lengths differ at once.
template <bool Equal>
struct TextEquals {
    std::wstring_view v;
    const NDataModelCell* value;
    bool operator()(const NDataModelCell& cell) const {
        const CString* t = std::get_if<CString>(&cell);
        if (!t) return (kwdataset::compare(cell, *value) == 0) == Equal;
        return (std::wstring_view(t->GetString(), size_t(t->GetLength())) == v) == Equal;
    }
};

// Calls run with the test of a cell against operator op and the value.
template <template <int> class Meets, class... Args>
struct WithOperator {
    template <class Run>
    static void call(int op, Run& run, Args... args) {
        switch (op) {
        case OpEqual: return run(Meets<OpEqual>{args...});
        case OpNotEqual: return run(Meets<OpNotEqual>{args...});
        case OpLess: return run(Meets<OpLess>{args...});
        case OpLessEqual: return run(Meets<OpLessEqual>{args...});
        case OpGreater: return run(Meets<OpGreater>{args...});
        default: return run(Meets<OpGreaterEqual>{args...});
        }
    }
};
template <int Op>
using IntegerMeets = NumberMeets<Op, long long>;
template <int Op>
using FloatMeets = NumberMeets<Op, double>;

template <class Run>
void withTest(int op, const NDataModelCell& value, Run run) {
    switch (value.index()) {
    case 1:
        return WithOperator<IntegerMeets, long long, const NDataModelCell*>::call(op, run, std::get<long long>(value),
                                                                                  &value);
    case 2:
        return WithOperator<FloatMeets, double, const NDataModelCell*>::call(op, run, std::get<double>(value), &value);
    case 3: {
        const CString& text = std::get<CString>(value);
        const std::wstring_view v(text.GetString(), size_t(text.GetLength()));
        if (op == OpEqual) return run(TextEquals<true>{v, &value});
        if (op == OpNotEqual) return run(TextEquals<false>{v, &value});
        return WithOperator<TextMeets, std::wstring_view, const NDataModelCell*>::call(op, run, v, &value);
    }
    default: return WithOperator<AnyMeets, const NDataModelCell*>::call(op, run, &value);
    }
}

// Hides, in one pass over a field's cells, the slots whose cell fails the
// test: the first condition sets every flag, later ones only hide more.
template <class Passes>
void hideFailing(const NDataModelCell* cells, char* hidden, size_t count, bool first, Passes passes) {
    if (first)
        for (size_t slot = 0; slot < count; ++slot) hidden[slot] = !passes(cells[slot]);
    else
        for (size_t slot = 0; slot < count; ++slot) hidden[slot] |= !passes(cells[slot]);
}

// The same for the last condition in one pass that also collects the shown
// rows (shown has room for every row), while the rows are in the order of
// their slots, so that the cells are read in turn. At the first row out of
// that order it stops and returns false: reading cells in the rows' order
// would jump about in the column, and the caller goes the other way. The
// flags set so far are what hideFailing sets again.
template <class Passes>
bool hideFailingAndShow(const NDataModelCell* cells, char* hidden, const std::vector<uint32_t>& order, bool first,
                        std::vector<uint32_t>& shown, Passes passes) {
    uint32_t previous = 0;
    for (const uint32_t slot : order) {
        if (slot < previous) return false;
        previous = slot;
        const bool hide = (!first && hidden[slot]) || !passes(cells[slot]);
        hidden[slot] = hide;
        if (!hide) shown.push_back(slot);
    }
    return true;
}

}  // namespace

void NDataModelBaseDataSet::DoFilter() {
    if (m_conditions.empty()) {
        showAll();
        return;
    }
    // The only allocation comes first, so that running out of memory changes
    // nothing; the shown rows keep their room from one filter to the next.
    m_shown.reserve(m_order.size());
    char* hidden = m_hidden.data();
    const size_t last = m_conditions.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        const Condition& c = m_conditions[i];
        const NDataModelCell* cells = m_columns[size_t(c.field)].data();
        withTest(c.op, c.value, [&](auto passes) { hideFailing(cells, hidden, m_hidden.size(), i == 0, passes); });
    }
    m_shown.clear();
    const Condition& c = m_conditions[last];
    const NDataModelCell* cells = m_columns[size_t(c.field)].data();
    withTest(c.op, c.value, [&](auto passes) {
        if (!hideFailingAndShow(cells, hidden, m_order, last == 0, m_shown, passes)) {
            hideFailing(cells, hidden, m_hidden.size(), last == 0, passes);
            refreshShown();
        }
    });
    m_filtered = true;
}

BOOL NDataModelBaseDataSet::SaveDataSetXMLBuf(CString& xml) const {
    try {
        xml = kwdataset::writeXml(m_fields, m_columns, m_order);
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

        Columns loaded;
        if (sameLayout) {
            loaded = std::move(doc->columns);
        } else {
            loaded.resize(fields.size());
            for (size_t i = 0; i < doc->fields.size(); ++i) {
                std::vector<NDataModelCell>& out = loaded[target[i]];
                const Kind kind = kindOf(fields[target[i]]);
                out.reserve(doc->rowCount);
                for (const NDataModelCell& cell : doc->columns[i]) {
                    auto value = kwdataset::convert(cell, kind);
                    if (!value) return 0;
                    out.push_back(std::move(*value));
                }
            }
        }
        loadRows(std::move(fields), std::move(loaded), doc->rowCount, append != 0);
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

int NDataModelBaseDataSet::RowsCopy(int first, int last, int pos, NDataModelBaseDataSet* target) const {
    if (!target || first < 1 || first > last || last > GetRowCount() || pos < 0 || pos > target->GetRowCount() + 1)
        return 0;
    const size_t count = size_t(last - first + 1);
    Columns copies(target->m_fields.size());
    for (size_t i = 0; i < copies.size(); ++i) {
        const int source = GetColNum(target->m_fields[i].name);
        if (source < 0) continue;
        const Kind kind = kindOf(target->m_fields[i]);
        copies[i].reserve(count);
        for (int row = first; row <= last; ++row) {
            auto value = kwdataset::convert(m_columns[size_t(source)][slotOf(row)], kind);
            if (!value) return 0;
            copies[i].push_back(std::move(*value));
        }
    }
    target->insertRows(pos, std::move(copies), count, DM_ROW_NEW);
    return int(count);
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
