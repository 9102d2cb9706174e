// Table layouts: a table class lists its fields once, in index order, and
// its field-name constants, its index constants and its field array all
// follow from that one list, a macro of one FIELD per line (each line but
// the last continued by a backslash, comments in /* */):
//
//   #define KW_FLOOR_TABLE_FIELDS(FIELD)
//       FIELD(id, L"id", DM_FIELD_INTEGER)
//       FIELD(lcmc, L"lcmc", DM_FIELD_WSTRING) /* the floor's name */
//
//   class CFloorTable : public NDataModelDataSet {
//   public:
//       KW_TABLE_LAYOUT(KW_FLOOR_TABLE_FIELDS);
//       void InitFieldStr() override { NDataModelAddLayoutFields(*this, Fields); }
//   };
//
// KW_TABLE_LAYOUT declares, for each FIELD(constant, text, type):
//   - CFieldInfo::constant, the field's name text;
//   - constant_Index, the field's position in the list (from 0);
//   - the entry {text, type} of Fields, the array of the fields in order;
// and refuses to compile a list with an empty name, a name with control
// characters, two names equal but for ASCII case (field lookup ignores it)
// or a type other than 1, 3, 5, 13 and 15. Inserting a field into a list
// moves the indexes of the fields after it, which hosts and stored data
// rely on: new fields go at the end.
#pragma once

#include "dataset.h"

#include <cstddef>

// One field of a layout: its name and its type code.
struct NDataModelFieldDef {
    const wchar_t* name;
    int type;
};

// Whether two names are equal but for ASCII case.
constexpr bool NDataModelSameFieldName(const wchar_t* a, const wchar_t* b) {
    auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? wchar_t(c - L'A' + L'a') : c; };
    for (; *a && *b; ++a, ++b)
        if (lower(*a) != lower(*b)) return false;
    return *a == *b;
}

template <size_t N>
constexpr bool NDataModelLayoutIsSound(const NDataModelFieldDef (&fields)[N]) {
    for (size_t i = 0; i < N; ++i) {
        const int type = fields[i].type;
        if (type != DM_FIELD_STRING && type != DM_FIELD_INTEGER && type != DM_FIELD_FLOAT && type != DM_FIELD_BINARY &&
            type != DM_FIELD_WSTRING)
            return false;
        if (!fields[i].name[0]) return false;
        for (const wchar_t* c = fields[i].name; *c; ++c)
            if (*c < 0x20) return false;
        for (size_t j = 0; j < i; ++j)
            if (NDataModelSameFieldName(fields[i].name, fields[j].name)) return false;
    }
    return true;
}

// The position of the field of that name in the layout.
template <size_t N>
consteval int NDataModelLayoutIndex(const NDataModelFieldDef (&fields)[N], const wchar_t* name) {
    for (size_t i = 0; i < N; ++i)
        if (NDataModelSameFieldName(fields[i].name, name)) return int(i);
    throw "no field of that name in the layout";
}

// Gives a dataset without fields the fields of a layout, in order; a
// dataset that has fields keeps them.
template <size_t N>
void NDataModelAddLayoutFields(NDataModelDataSetBuffer& set, const NDataModelFieldDef (&fields)[N]) {
    if (set.GetFieldCount() > 0) return;
    for (const NDataModelFieldDef& field : fields) set.AddField(field.name, field.type);
}

#define KW_TABLE_LAYOUT_NAME(constant, text, type) static constexpr const wchar_t* constant = text;
#define KW_TABLE_LAYOUT_FIELD(constant, text, type) {text, type},
#define KW_TABLE_LAYOUT_INDEX(constant, text, type) \
    static constexpr int constant##_Index = NDataModelLayoutIndex(Fields, text);

#define KW_TABLE_LAYOUT_FIELDS(FIELDS)                                              \
    static constexpr NDataModelFieldDef Fields[] = {FIELDS(KW_TABLE_LAYOUT_FIELD)}; \
    static_assert(NDataModelLayoutIsSound(Fields),                                  \
                  "a field name is empty, holds control characters or repeats, "    \
                  "or a type is no field type");                                    \
    FIELDS(KW_TABLE_LAYOUT_INDEX)                                                   \
    static_assert(true, "")

#define KW_TABLE_LAYOUT(FIELDS)      \
    struct CFieldInfo {              \
        FIELDS(KW_TABLE_LAYOUT_NAME) \
    };                               \
    KW_TABLE_LAYOUT_FIELDS(FIELDS)

// As KW_TABLE_LAYOUT, for a class whose hosts name its fields as members of
// the class itself (CKW_QTGJ::steel_name): the name constants are the class's.
#define KW_TABLE_LAYOUT_OWN_NAMES(FIELDS) \
    FIELDS(KW_TABLE_LAYOUT_NAME)          \
    KW_TABLE_LAYOUT_FIELDS(FIELDS)
