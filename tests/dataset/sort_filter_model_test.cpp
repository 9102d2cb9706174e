// Sorting and filtering against a plain model of the rows: fields of every
// kind with empty cells, many ties, rows deleted and inserted between the
// operations, and keys in every direction. The model orders values as the
// dataset promises: numbers by value, texts by character codes with an
// empty cell equal to the empty text, bytes lexicographically, empty values
// first, equal rows in their order.
#include <dataset/dataset.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace {

// The enumerators index the name table in Model::sort, so their order must match the order of the
// names there.
enum Field { Int, Real, Text, Bytes, Seq };

struct ModelRow {
    std::optional<long long> integer;
    std::optional<double> real;
    std::optional<std::wstring> text;  // empty optional: an empty cell
    std::optional<std::vector<BYTE>> bytes;
    int seq = 0;
};

// An empty optional counts as 0 and a filled one as 1: empty against filled gives 0 - 1 = -1, so
// empty cells come first, and two empty cells tie. Values are compared with < alone, which makes
// -0.0 and 0.0 a tie.
template <class T>
int orderOf(const std::optional<T>& a, const std::optional<T>& b) {
    if (!a || !b) return int(bool(a)) - int(bool(b));
    return *a < *b ? -1 : *b < *a ? 1 : 0;
}

int orderBy(Field field, const ModelRow& a, const ModelRow& b) {
    switch (field) {
    case Int: return orderOf(a.integer, b.integer);
    case Real: return orderOf(a.real, b.real);
    case Text: {
        // value_or makes an empty cell and an empty text the same key, unlike the other kinds,
        // where an empty cell is below every value. The comparison goes by character code, so "B"
        // comes before "a" and "Z10" before "Z2".
        int c = a.text.value_or(L"").compare(b.text.value_or(L""));
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    case Bytes: return orderOf(a.bytes, b.bytes);
    default: return a.seq < b.seq ? -1 : a.seq > b.seq ? 1 : 0;
    }
}

// Applies each operation to the dataset and to a plain vector, so that the two can be compared at
// any point. Dataset rows count from 1 and vector elements from 0, hence the "- 1" wherever a row
// number becomes an iterator.
class Model {
public:
    Model() {
        m_set.AddField(L"int", DM_FIELD_INTEGER);
        m_set.AddField(L"real", DM_FIELD_FLOAT);
        m_set.AddField(L"text", DM_FIELD_WSTRING);
        m_set.AddField(L"bytes", DM_FIELD_BINARY);
        m_set.AddField(L"seq", DM_FIELD_INTEGER);
    }

    // Inserts a row made from the number n before row pos (0 appends), in
    // the dataset and the model.
    void insert(int pos, unsigned n) {
        // 9007199254740993 is 2^53 + 1, which a double can't hold, so the value survives only if
        // it stays an integer all the way. The 7 stands twice to give more ties.
        static const std::optional<long long> integers[] = {std::nullopt, -5, 0, 7, 9007199254740993LL, 7};
        static const std::optional<double> reals[] = {std::nullopt, -1.5, 0.0, -0.0, 2.25, 1e300};
        static const std::optional<std::wstring> texts[] = {std::nullopt, L"", L"a", L"B", L"ab", L"中", L"Z10", L"Z2"};
        static const std::optional<std::vector<BYTE>> bytes[] = {std::nullopt,           std::vector<BYTE>{},
                                                                 std::vector<BYTE>{0},   std::vector<BYTE>{0, 1},
                                                                 std::vector<BYTE>{255}, std::vector<BYTE>{1}};
        // n is read as digits of mixed base 6, 6, 8 and 6, so 1728 numbers cover every combination
        // and n + 1728 repeats n. For n = 613 the digits are 1, 0, 1 and 2: integer -5, no real,
        // an empty text and the single byte 0.
        ModelRow r{integers[n % 6], reals[n / 6 % 6], texts[n / 36 % 8], bytes[n / 288 % 6], m_next++};
        int row = m_set.InsertRow(pos);
        ASSERT_NE(row, 0);
        // Fields whose optional is empty are never set, which is what leaves their cells empty.
        if (r.integer) m_set.SetAsString(L"int", row, std::to_wstring(*r.integer).c_str());
        if (r.real) {
            wchar_t text[64];
            // 17 significant digits are enough to get the same double back from its text.
            swprintf(text, 64, L"%.17g", *r.real);
            m_set.SetAsString(L"real", row, text);
        }
        if (r.text) m_set.SetAsString(L"text", row, r.text->c_str());
        if (r.bytes) m_set.SetAsBinary(L"bytes", row, r.bytes->data(), r.bytes->size());
        m_set.SetAsInteger(L"seq", row, r.seq);
        // Position 3 means before the third row, which is element 2; position 0 has no such
        // element and appends.
        m_rows.insert(pos == 0 ? m_rows.end() : m_rows.begin() + (pos - 1), r);
    }

    void erase(int row) {
        ASSERT_TRUE(m_set.DeleteRow(row));
        m_rows.erase(m_rows.begin() + (row - 1));
    }

    void sort(const std::vector<std::pair<Field, bool>>& keys) {
        static const wchar_t* const names[] = {L"int", L"real", L"text", L"bytes", L"seq"};
        // Keys are added one by one, so those of the previous sort have to go first.
        m_set.ResetSortField();
        for (const auto& [field, ascending] : keys) m_set.AddSortField(names[field], ascending ? 1 : 0);
        m_set.Sort();
        // The first key that differs decides. Descending order asks for c > 0 instead of reversing
        // the result, so equal rows keep their previous order in both directions.
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](const ModelRow& a, const ModelRow& b) {
            for (const auto& [field, ascending] : keys)
                if (int c = orderBy(field, a, b)) return ascending ? c < 0 : c > 0;
            return false;
        });
    }

    // The seq of every row, as the dataset numbers them and as the model has them.
    std::vector<int> datasetOrder() const {
        // With a filter on, GetRowCount covers only the rows shown, so this list can be shorter
        // than the one from modelOrder.
        std::vector<int> seqs;
        for (int row = 1; row <= m_set.GetRowCount(); ++row) seqs.push_back(m_set.GetAsInteger(L"seq", row));
        return seqs;
    }
    std::vector<int> modelOrder() const {
        std::vector<int> seqs;
        for (const ModelRow& r : m_rows) seqs.push_back(r.seq);
        return seqs;
    }
    const std::vector<ModelRow>& rows() const { return m_rows; }
    NDataModelDataSet& set() { return m_set; }

private:
    NDataModelDataSet m_set;
    std::vector<ModelRow> m_rows;
    // Numbers are never reused, even after a deletion, so a seq identifies one row for the whole
    // test.
    int m_next = 1;
};

}  // namespace

TEST(DataSetSortModel, MixedAndMissingValuesSortAsTheModelWithTiesInOrder) {
    Model model;
    // Every combination of the value pools occurs, with repeats.
    for (unsigned n = 0; n < 1800; ++n) model.insert(0, n * 7919 % 1728 + n % 3 * 1728);
    // Deleted rows' room is used again by the rows inserted after them.
    for (int row = 1700; row >= 1; row -= 13) model.erase(row);
    // The 131 deletions leave 1669 rows, so positions 1 to 1600 all exist, and since none is 0
    // each insertion lands before an existing row.
    for (unsigned n = 0; n < 60; ++n) model.insert(int(n * 29 % 1600) + 1, n * 31);
    ASSERT_EQ(model.datasetOrder(), model.modelOrder());

    // Each sort starts from the order the previous one left, so ties carry the history of all
    // earlier sorts. Only the last list has no ties, because it ends with the unique seq.
    const std::vector<std::vector<std::pair<Field, bool>>> keyLists = {
        {{Int, true}},
        {{Int, false}},
        {{Real, true}},
        {{Text, true}, {Int, false}},
        {{Real, false}, {Text, false}, {Bytes, true}},
        {{Bytes, false}, {Real, true}},
        {{Text, false}},
        {{Int, true}, {Real, true}, {Text, true}, {Bytes, true}},
        {{Bytes, true}, {Text, true}, {Real, false}, {Int, false}, {Seq, false}},
    };
    for (size_t i = 0; i < keyLists.size(); ++i) {
        model.sort(keyLists[i]);
        // A wrong order would be the starting point of the next sort, so the test stops at the
        // first difference.
        ASSERT_EQ(model.datasetOrder(), model.modelOrder()) << "key list " << i;
    }
}

TEST(DataSetSortModel, FiltersOnSeveralFieldsShowWhatTheModelKeepsAndSortKeepsThemHidden) {
    Model model;
    for (unsigned n = 0; n < 900; ++n) model.insert(0, n * 613 % 1728);
    // Going from high rows to low ones keeps the numbers of the rows still to be deleted
    // unchanged.
    for (int row = 850; row >= 1; row -= 17) model.erase(row);
    NDataModelDataSet& set = model.set();
    // Each condition is a field, an operator and a value, and a row must meet all of them. The
    // predicate is a plain function pointer, so its lambda can't capture anything.
    struct Case {
        std::vector<std::pair<const wchar_t*, std::pair<const wchar_t*, const wchar_t*>>> conditions;
        bool (*keeps)(const ModelRow&);
    };
    // An empty cell compares below every number: "< 0" keeps it, ">= 0" drops it, which
    // value_or(-1) imitates. Comparing with the empty text selects empty cells by "=" and filled
    // ones by "!=".
    const Case cases[] = {
        {{{L"int", {L"=", L"7"}}}, [](const ModelRow& r) { return r.integer == 7; }},
        {{{L"int", {L">=", L"0"}}, {L"text", {L"<>", L"a"}}},
         [](const ModelRow& r) { return r.integer.value_or(-1) >= 0 && r.text.value_or(L"") != L"a"; }},
        {{{L"real", {L"<", L"0"}}}, [](const ModelRow& r) { return !r.real || *r.real < 0; }},
        {{{L"text", {L"=", L""}}}, [](const ModelRow& r) { return r.text.value_or(L"").empty(); }},
        {{{L"text", {L">", L"B"}}, {L"real", {L"!=", L""}}, {L"int", {L"<=", L"7"}}},
         [](const ModelRow& r) { return r.text.value_or(L"") > L"B" && r.real && (!r.integer || *r.integer <= 7); }},
        {{{L"int", {L"=", L""}}}, [](const ModelRow& r) { return !r.integer; }},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        set.ResetFilter(1);
        for (const auto& [field, condition] : cases[i].conditions)
            ASSERT_TRUE(set.SetFilter(field, condition.first, condition.second)) << i;
        set.DoFilter();
        // The sort runs while rows are hidden, but the model sorts all its rows and picks the kept
        // ones afterwards.
        model.sort({{Text, i % 2 == 0}, {Int, true}});
        std::vector<int> kept;
        for (const ModelRow& r : model.rows())
            if (cases[i].keeps(r)) kept.push_back(r.seq);
        EXPECT_EQ(model.datasetOrder(), kept) << "case " << i;
    }
    // Without a filter every row shows again, and the hidden ones must have taken part in every
    // sort to stand where the model has them.
    set.ResetFilter(1);
    EXPECT_EQ(model.datasetOrder(), model.modelOrder());
}

TEST(DataSetSortModel, ManyIntegersSortAsAStableSortDoesWhateverTheirSpan) {
    using Value = std::optional<long long>;
    // The pools differ in span. LLONG_MAX - LLONG_MIN doesn't fit in a long long, so keys can't be
    // compared by subtracting, and LLONG_MIN beside empty cells shows that an empty cell isn't
    // treated as the smallest number.
    const std::vector<Value> pools[] = {
        {std::nullopt, -3, -1, 0, 2, 2, 5, 40000, 1LL << 30},
        {std::nullopt, LLONG_MIN, -1, 0, LLONG_MAX},
        {std::nullopt, LLONG_MIN + 1, LLONG_MIN},
    };
    for (size_t p = 0; p < std::size(pools); ++p)
        for (bool ascending : {true, false}) {
            NDataModelDataSet set;
            set.AddField(L"int", DM_FIELD_INTEGER);
            set.AddField(L"seq", DM_FIELD_INTEGER);
            std::vector<std::pair<Value, int>> model;
            for (int i = 0; i < 3000; ++i) {
                // 7919 shares no factor with the pool sizes 9, 5 and 3, so the index visits every
                // entry in turn and each value recurs hundreds of times. With 5 entries it runs 0,
                // 4, 3, 2, 1.
                const Value value = pools[p][size_t(i) * 7919 % pools[p].size()];
                const int row = set.InsertRow(0);
                if (value) set.SetAsString(L"int", row, std::to_wstring(*value).c_str());
                // The seq is the insertion order, so among equal integers it must rise in both
                // directions.
                set.SetAsInteger(L"seq", row, i);
                model.push_back({value, i});
            }
            set.AddSortField(L"int", ascending);
            set.Sort();
            std::stable_sort(model.begin(), model.end(), [&](const auto& a, const auto& b) {
                const int c = orderOf(a.first, b.first);
                return ascending ? c < 0 : c > 0;
            });
            std::vector<int> expected, shown;
            for (const auto& m : model) expected.push_back(m.second);
            for (int row = 1; row <= set.GetRowCount(); ++row) shown.push_back(set.GetAsInteger(L"seq", row));
            EXPECT_EQ(shown, expected) << "pool " << p << (ascending ? " ascending" : " descending");
        }
}
