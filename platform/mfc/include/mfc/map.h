// The hash map family: CMap<KEY, ARG_KEY, VALUE, ARG_VALUE> and CMapStringToString.
//
// A chained hash table with a fixed bucket count chosen by InitHashTable
// (17 by default). Iteration walks the buckets in order and each bucket from
// its newest entry, which is the order callers of these maps see.
#pragma once

#include "cstring.h"
#include "object.h"

#include <type_traits>
#include <vector>

// A hash table of singly linked chains, with its hash functions and ready-made string and pointer
// variants. A key is hashed once per operation, the hash modulo the bucket count picks a chain,
// and both hash and key must match there. Insertion goes through operator[], which creates missing
// entries, and link, which puts them at the head of their chain. Entries are separate heap nodes
// owned by the map, so changing the bucket count relinks them without moving them. An iteration
// position is simply a pointer to the next node.
template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key) {
    // Pointers and handles are aligned, so their low bits carry nothing.
    if constexpr (std::is_pointer_v<ARG_KEY>)
        return UINT(UINT_PTR(key) >> 4);
    else
        return UINT(UINT_PTR(key));
}

template <>
inline UINT HashKey<const CString&>(const CString& key) {
    // Each step multiplies by 33 and adds the character, wrapping on overflow: "ab" gives 97, then
    // 97 * 33 + 98 = 3299, which lands in bucket 1 of 17.
    UINT hash = 0;
    for (const wchar_t* p = key; *p; ++p) hash = (hash << 5) + hash + *p;
    return hash;
}

template <>
inline UINT HashKey<const wchar_t*>(const wchar_t* key) {
    UINT hash = 0;
    // Hashes the text rather than the address; a null pointer gives 0, like a string with no
    // characters.
    for (const wchar_t* p = key; p && *p; ++p) hash = (hash << 5) + hash + *p;
    return hash;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
    struct Assoc {
        Assoc* next;
        // Kept so that relinking needs no rehash, mismatches are mostly rejected without comparing
        // keys, and iteration can tell which bucket it is in.
        UINT hash;
        KEY key;
        VALUE value;
    };

public:
    // The block size is accepted but has no effect, as nodes are allocated one at a time.
    explicit CMap(INT_PTR blockSize = 10) { (void)blockSize; }
    CMap(const CMap& other) : CObject() { copyFrom(other); }
    CMap& operator=(const CMap& other) {
        if (this != &other) {
            // Must come before the copy, which adds to whatever entries are present. The
            // self-assignment test above keeps this from emptying the source.
            RemoveAll();
            copyFrom(other);
        }
        return *this;
    }
    ~CMap() override { RemoveAll(); }

    // May be called on a filled map: entries are kept and the count stays the same, but their
    // order can change, so don't call it during an iteration.
    void InitHashTable(UINT size, BOOL = TRUE) {
        if (size == 0) size = 17;
        std::vector<Assoc*> old;
        old.swap(m_buckets);
        m_buckets.assign(size, nullptr);
        for (Assoc* head : old)
            while (head) {
                // Saved first because link overwrites the node's next pointer.
                Assoc* next = head->next;
                link(head);
                head = next;
            }
    }
    UINT GetHashTableSize() const { return UINT(m_buckets.size()); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // When the key is absent, value is left untouched.
    BOOL Lookup(ARG_KEY key, VALUE& value) const {
        const Assoc* a = find(key);
        if (!a) return FALSE;
        value = a->value;
        return TRUE;
    }
    // Even a read inserts an absent key, with a value-initialized value such as null or 0; use
    // Lookup to test for presence. The reference stays valid until that entry is removed.
    VALUE& operator[](ARG_KEY key) {
        if (Assoc* a = find(key)) return a->value;
        // Buckets are created on first insertion; link would otherwise take a modulo by zero.
        if (m_buckets.empty()) InitHashTable(17);
        Assoc* a = new Assoc{nullptr, HashKey<ARG_KEY>(key), KEY(key), VALUE()};
        link(a);
        ++m_nCount;
        return a->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
    BOOL RemoveKey(ARG_KEY key) {
        if (m_buckets.empty()) return FALSE;
        UINT hash = HashKey<ARG_KEY>(key);
        // p addresses the link leading to the entry, so the head and later nodes are unlinked the
        // same way.
        for (Assoc** p = &m_buckets[hash % m_buckets.size()]; *p; p = &(*p)->next)
            if ((*p)->hash == hash && (*p)->key == key) {
                Assoc* gone = *p;
                *p = gone->next;
                delete gone;
                --m_nCount;
                return TRUE;
            }
        return FALSE;
    }
    void RemoveAll() {
        // The reference makes the bucket slot itself end up null, so the table keeps its size and
        // can be refilled.
        for (Assoc*& head : m_buckets)
            while (head) {
                Assoc* next = head->next;
                delete head;
                head = next;
            }
        m_nCount = 0;
    }

    POSITION GetStartPosition() const { return m_nCount ? firstFrom(0) : nullptr; }
    // pos must not be null. It advances before returning, so the entry just returned may be
    // removed, but the one pos now names must survive until the next call.
    void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const {
        const Assoc* a = reinterpret_cast<const Assoc*>(pos);
        key = a->key;
        value = a->value;
        // At the end of a chain the stored hash gives the bucket to continue after: hash 37 with
        // 17 buckets is bucket 3, so the search resumes at 4.
        pos = a->next ? reinterpret_cast<POSITION>(a->next) : firstFrom(a->hash % m_buckets.size() + 1);
    }

private:
    Assoc* find(ARG_KEY key) const {
        if (m_buckets.empty()) return nullptr;
        UINT hash = HashKey<ARG_KEY>(key);
        for (Assoc* a = m_buckets[hash % m_buckets.size()]; a; a = a->next)
            if (a->hash == hash && a->key == key) return a;
        return nullptr;
    }
    void link(Assoc* a) {
        Assoc*& head = m_buckets[a->hash % m_buckets.size()];
        a->next = head;
        head = a;
    }
    POSITION firstFrom(size_t bucket) const {
        for (; bucket < m_buckets.size(); ++bucket)
            if (m_buckets[bucket]) return reinterpret_cast<POSITION>(m_buckets[bucket]);
        return nullptr;
    }
    // Source chains are read from the head and each entry is pushed at the head here, so entries
    // sharing a bucket come out in reverse order in the copy.
    void copyFrom(const CMap& other) {
        InitHashTable(other.GetHashTableSize() ? other.GetHashTableSize() : 17);
        for (POSITION pos = other.GetStartPosition(); pos;) {
            KEY k;
            VALUE v;
            other.GetNextAssoc(pos, k, v);
            SetAt(k, v);
        }
    }

    // Each node sits in bucket hash % size, and m_nCount equals the number of nodes; changes to
    // either must keep both true.
    std::vector<Assoc*> m_buckets;
    INT_PTR m_nCount = 0;
};

class CMapStringToString : public CMap<CString, const CString&, CString, const CString&> {
public:
    explicit CMapStringToString(INT_PTR blockSize = 10) : CMap(blockSize) {}
    // Builds a temporary CString for the key, and hides the base overload of the same name.
    BOOL Lookup(const wchar_t* key, CString& value) const { return CMap::Lookup(CString(key), value); }
    void SetAt(const wchar_t* key, const wchar_t* value) { CMap::SetAt(CString(key), CString(value)); }
};

typedef CMap<CString, const CString&, void*, void*> CMapStringToPtr;
// Keys compare by address. 0x1230 and 0x1238 both hash to 0x123, and the key comparison tells them
// apart.
typedef CMap<void*, void*, void*, void*> CMapPtrToPtr;
