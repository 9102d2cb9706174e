// Datasets: typed fields and rows, the row store that every grid, tree and
// dialog exchanges.
//
// - Fields are addressed by name (ASCII letters compared without case) or by
//   0-based index; rows are numbered from 1.
// - Type codes: 1 and 15 text, 3 integer (64-bit), 5 floating-point, 13 binary.
//   Any cell may be empty (null): it reads as "" or 0.
// - A filter hides rows. While it is applied, row numbers and GetRowCount
//   address the shown rows only; hidden rows are still saved as XML and still
//   written back by CSQLDataSet::DoSqlUpdate.
// - Every row keeps its state (unchanged, new, changed) and a dataset keeps the
//   database keys of the stored rows it deleted, for CSQLDataSet::DoSqlUpdate.
// - Reads of a missing field or row give "" or 0; writes to them change
//   nothing and return 0.
//
// The text form of a value, which GetAsString gives and SetAsString takes, is
// exact for every type, so a row copied field by field through texts keeps its
// values: integers in decimal, floating-point numbers in their shortest form
// that reads back to the same number, binary values in base64.
#pragma once

#include "dataset/export.h"

#include <baseopr/mirror_ptr.h>
#include <mfc/cstring.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

enum NDataModelFieldType {
    DM_FIELD_STRING = 1,
    DM_FIELD_INTEGER = 3,
    DM_FIELD_FLOAT = 5,
    DM_FIELD_BINARY = 13,
    DM_FIELD_WSTRING = 15,
};

enum NDataModelRowState {
    DM_ROW_UNCHANGED = 0,
    DM_ROW_NEW = 1,
    DM_ROW_CHANGED = 2,
};

// The bytes of a binary value, kept behind one pointer so that every cell
// stays small; a copy copies the bytes.
class NDataModelBytes {
public:
    NDataModelBytes() = default;
    explicit NDataModelBytes(std::vector<BYTE> bytes)
        : m_bytes(bytes.empty() ? nullptr : std::make_unique<std::vector<BYTE>>(std::move(bytes))) {}
    NDataModelBytes(const NDataModelBytes& other)
        : m_bytes(other.m_bytes ? std::make_unique<std::vector<BYTE>>(*other.m_bytes) : nullptr) {}
    NDataModelBytes(NDataModelBytes&&) noexcept = default;
    NDataModelBytes& operator=(NDataModelBytes other) noexcept {
        m_bytes.swap(other.m_bytes);
        return *this;
    }
    const std::vector<BYTE>& Get() const {
        static const std::vector<BYTE> none;
        return m_bytes ? *m_bytes : none;
    }

private:
    std::unique_ptr<std::vector<BYTE>> m_bytes;
};

// One value: empty, integer, floating-point, text or bytes.
using NDataModelCell = std::variant<std::monostate, long long, double, CString, NDataModelBytes>;

// A copy of one row. Hosts only carry records from CloneRecord to AddBuff;
// what they hold is the dataset library's.
struct NDataModelDataSetRecord {
    std::vector<NDataModelCell> cells;
    NDataModelRowState state = DM_ROW_NEW;
};

struct NDataModelField {
    CString name;
    int type;
};

// The fields and rows of a dataset, with row numbering over the shown rows.
class KWDATASET_API NDataModelDataSetBuffer {
public:
    NDataModelDataSetBuffer();
    virtual ~NDataModelDataSetBuffer();
    NDataModelDataSetBuffer(const NDataModelDataSetBuffer&) = delete;
    NDataModelDataSetBuffer& operator=(const NDataModelDataSetBuffer&) = delete;

    int GetFieldCount() const { return int(m_fields.size()); }
    // "" and 0 for an index out of range.
    CString GetFieldName(int index) const;
    int GetFieldDataType(int index) const;
    // The field's index, or -1.
    int GetColNum(const wchar_t* name) const;
    // Adds a field of type 1, 3, 5, 13 or 15 and returns its index; existing
    // rows get an empty value. An empty or duplicate name, a name with control
    // characters, or another type gives -1. The size is accepted for the layouts that pass one; values have no
    // size limit.
    int AddField(const wchar_t* name, int type, int size = 0);

    int GetRowCount() const;
    // 0 appends; 1 to GetRowCount() + 1 inserts before that row. The new row is
    // shown and new; returns its number, or 0 for another position.
    int InsertRow(int pos);
    // Later rows move up. 0 when there is no such row.
    BOOL DeleteRow(int row);
    // Removes every row (deleted as by DeleteRow) and keeps the fields.
    void Reset();

    // A copy of a row's values, owned by the caller until AddBuff takes it.
    // With keepState the copy has the row's state, else it is unchanged.
    NDataModelDataSetRecord* CloneRecord(int row, int keepState) const;
    // Appends the record as a shown row and takes it; returns the row's number.
    // A record of another layout (field count or kinds differ) is refused with
    // 0 and stays the caller's.
    int AddBuff(NDataModelDataSetRecord* record);
    // Marks the row that holds the record new (non-zero; a stored row is then
    // written again as a new row) or unchanged (0). 0 when the record is not a
    // row of this dataset.
    BOOL SetRowNewInternal(NDataModelDataSetRecord* record, int isNew);

    // The state of a shown row; DM_ROW_UNCHANGED for a row out of range.
    NDataModelRowState GetRowState(int row) const;

protected:
    // Rows are kept column by column, so that sorting and filtering read one
    // field's values from one array: each field has a cell per slot, and a
    // row is a slot. The order of the rows, their states and their keys refer
    // to slots; a deleted row's slot is used again.
    using Slot = uint32_t;
    static constexpr Slot kNoSlot = UINT32_MAX;
    // One vector of cells per field, `count` cells each.
    using Columns = std::vector<std::vector<NDataModelCell>>;

    // The slot of shown row `row` (from 1), or kNoSlot.
    Slot slotOf(int row) const;
    // Inserts `count` rows in the given state before shown row pos (0 or
    // count + 1 appends); they become shown and take their cells from
    // columns (one per field). The caller checked pos and the cells' kinds.
    void insertRows(int pos, Columns columns, size_t count, NDataModelRowState state);
    // Forgets every row and every deletion: the rows now are what the
    // database holds, unchanged, with their keys (one per row), in the
    // layout of m_fields.
    void replaceStoredRows(Columns columns, std::vector<long long> rowids);
    // Takes `count` new, shown rows in the layout `fields`, which starts with
    // this dataset's fields: appended, or replacing the rows (which count as
    // deleted). On failure (memory) the dataset stays as it was.
    void loadRows(std::vector<NDataModelField> fields, Columns columns, size_t count, bool append);
    // Hidden flags were changed: rebuild the numbering of shown rows.
    void refreshShown();
    // Shows every row.
    void showAll();

    std::vector<NDataModelField> m_fields;
    // Per field, the cell of every slot.
    Columns m_columns;
    // Per slot: the row's state, its key (rowid) in its database table once
    // it is stored there, whether a filter hides it, and the record AddBuff
    // took for it.
    std::vector<NDataModelRowState> m_states;
    std::vector<std::optional<long long>> m_rowids;
    std::vector<char> m_hidden;
    std::vector<std::unique_ptr<NDataModelDataSetRecord>> m_adopted;
    // Every row's slot, hidden ones included, in row order.
    std::vector<Slot> m_order;
    // The shown rows' slots while a filter is applied; unused otherwise.
    std::vector<Slot> m_shown;
    bool m_filtered = false;
    // Slots of deleted rows.
    std::vector<Slot> m_free;
    // Database keys of stored rows deleted since the last load or update.
    std::vector<long long> m_deletedRowids;

private:
    size_t slotCount() const { return m_states.size(); }
    // Counts a stored row as deleted and frees its slot.
    void releaseSlot(Slot slot);
    // Forgets every row and slot (not the deletions).
    void clearRows();
};

class KWDATASET_API NDataModelBaseDataSet : public NDataModelDataSetBuffer, public CKWMirrorNotifier {
public:
    NDataModelBaseDataSet();
    // Empties every CKWMirrorPtr that holds the dataset.
    ~NDataModelBaseDataSet() override;

    // A table class gives itself its fields here; a plain dataset has none.
    virtual void InitFieldStr();

    CString GetAsString(const wchar_t* field, int row) const;
    CString GetAsString(int field, int row) const;
    // Text reads as its leading integer (0 when it starts with none);
    // floating-point values are truncated; values beyond int are clamped.
    int GetAsInteger(const wchar_t* field, int row) const;
    int GetAsInteger(int field, int row) const;
    double GetAsFloat(const wchar_t* field, int row) const;
    double GetAsFloat(int field, int row) const;
    // The bytes of a binary field; other fields give none.
    std::vector<BYTE> GetAsBinary(const wchar_t* field, int row) const;
    std::vector<BYTE> GetAsBinary(int field, int row) const;

    // Stores the text form of a value (see above); "" empties a number or
    // binary field. A text that is not a value of the field's type is refused:
    // 0, and the value stays as it was.
    BOOL SetAsString(const wchar_t* field, int row, const wchar_t* value);
    BOOL SetAsString(int field, int row, const wchar_t* value);
    // Refused by binary fields.
    BOOL SetAsInteger(const wchar_t* field, int row, int value);
    BOOL SetAsInteger(int field, int row, int value);
    // Binary fields only.
    BOOL SetAsBinary(const wchar_t* field, int row, const BYTE* data, size_t length);
    BOOL SetAsBinary(int field, int row, const BYTE* data, size_t length);

    // Sorting: keys apply in the order added, numbers by value and texts by
    // their characters' codes, empty values first; rows with equal keys keep
    // their order. Hidden rows are sorted too.
    void ResetSortField();
    // ascending: 1 ascending, 0 descending. 0 for an unknown field.
    BOOL AddSortField(const wchar_t* field, int ascending);
    void Sort();

    // Filtering: SetFilter keeps one condition per field (a second one for the
    // same field replaces it); DoFilter shows the rows that meet every
    // condition. Operators: "=", "<>", "!=", "<", "<=", ">", ">=", comparing as
    // Sort does. An unknown field or operator, or a value that is not of the
    // field's type, is refused with 0.
    BOOL SetFilter(const wchar_t* field, const wchar_t* op, const wchar_t* value);
    // Removes every condition; with showAll the rows are shown at once,
    // otherwise at the next DoFilter.
    void ResetFilter(int showAll);
    void DoFilter();

    // The dataset as XML: fields with their types, then every row, hidden ones
    // included. Both forms give the same text. 0 (text unchanged) only when
    // memory runs out.
    BOOL SaveDataSetXMLBuf(CString& xml) const;
    BOOL SaveDataSetXMLBuf_NoDelete(CString& xml) const;
    // Loads rows from the XML of a dataset: append 0 replaces the rows (the
    // old ones count as deleted), 1 appends; loaded rows are new and shown.
    // A dataset without fields takes the text's fields; otherwise fields are
    // matched by name, the text's other fields are added, and fields the text
    // lacks stay empty. Malformed, truncated or wrongly laid out text, values
    // that do not fit their field, or a text asking for more than 33,554,432
    // values (rows times fields) give 0 and leave the dataset exactly as it was.
    int LoadDataSetXMLBuf(const wchar_t* xml, int append);

    // Copies shown rows first to last into target before its row pos (0
    // appends), as new rows, matching fields by name (fields the source lacks
    // stay empty). Returns the number of rows copied; 0 and nothing copied for
    // a bad range or position, or a value that does not fit the target's field.
    int RowsCopy(int first, int last, int pos, NDataModelBaseDataSet* target) const;

private:
    struct SortKey {
        int field;
        bool ascending;
    };
    struct Condition {
        int field;
        int op;
        NDataModelCell value;
    };
    const NDataModelCell* cell(int field, int row) const;
    BOOL store(int field, int row, NDataModelCell value);

    std::vector<SortKey> m_sortKeys;
    std::vector<Condition> m_conditions;
};

// The dataset that hosts and the library fill with rows; the table classes
// of the sibling libraries derive from it.
class KWDATASET_API NDataModelDataSet : public NDataModelBaseDataSet {
public:
    NDataModelDataSet();
    ~NDataModelDataSet() override;
};

// A dataset kept as one text (the same XML as SaveDataSetXMLBuf).
class KWDATASET_API CKW_TranStringDataSet : public NDataModelDataSet {
public:
    CKW_TranStringDataSet();
    ~CKW_TranStringDataSet() override;

    BOOL SaveDataSetInfo(CString& text) const;
    // Replaces the rows. An empty text is a dataset without rows. Bad text
    // gives 0 and leaves the dataset as it was.
    BOOL LoadDataSetInfo(const wchar_t* text);
};
