/*
 * Puts arrays, maps and memory files through running scenarios and checks sizes, contents and
 * answers after the steps. Steps build on one another, so a step added in the middle can shift the
 * values expected later. Errors arrive as CException pointers, which the catching code identifies
 * with IsKindOf and then has to Delete.
 */
#include <mfc/afx.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

template <class Body>
bool raisesInvalidArgument(Body body) {
    try {
        body();
    } catch (CException* e) {
        // The kind is read before Delete, which ends the object's life. Another CException gives
        // false, just as no exception does.
        bool kind = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException));
        e->Delete();
        return kind;
    }
    return false;
}

TEST(CArrayTest, AddInsertRemoveAndBounds) {
    CArray<int, int> a;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Add(i * 10), i);
    a.InsertAt(1, 5);
    // 0 5 10 20 30 40 loses the two entries from index 3, 20 and 30, and becomes 0 5 10 40.
    a.RemoveAt(3, 2);
    ASSERT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[1], 5);
    EXPECT_EQ(a[2], 10);
    EXPECT_EQ(a[3], 40);
    // Index 6 lies past the end of 4 entries, so the array grows to 7 and the gap, such as index
    // 5, reads as zero.
    a.SetAtGrow(6, 7);
    EXPECT_EQ(a.GetSize(), 7);
    EXPECT_EQ(a.GetAt(5), 0);
    EXPECT_TRUE(raisesInvalidArgument([&] { a.GetAt(7); }));
    EXPECT_TRUE(raisesInvalidArgument([&] { a.GetAt(-1); }));
    EXPECT_TRUE(raisesInvalidArgument([&] { a.RemoveAt(6, 2); }));
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
}

TEST(CArrayTest, StringArrayAndCopies) {
    CStringArray names;
    names.Add(L"La");
    names.Add(CString(L"Ll"));
    CStringArray copy;
    copy.Copy(names);
    names.SetAt(0, L"d");
    EXPECT_EQ(copy.GetAt(0), L"La");
    EXPECT_EQ(copy.GetAt(1), L"Ll");
    copy.Append(names);
    EXPECT_EQ(copy.GetSize(), 4);
    EXPECT_EQ(copy[2], L"d");
}

TEST(CMapTest, LookupSetRemoveAndIterateEveryEntryOnce) {
    CMap<int, int, CString, const CString&> map;
    // With 17 buckets for 100 keys, chains of several entries are sure to form, so lookup, removal
    // and the walk all meet them.
    map.InitHashTable(17);
    for (int i = 0; i < 100; ++i) {
        CString text;
        text.Format(L"v%d", i);
        map.SetAt(i, text);
    }
    map[5] = L"five";
    EXPECT_EQ(map.GetCount(), 100);
    CString value;
    ASSERT_TRUE(map.Lookup(5, value));
    EXPECT_EQ(value, L"five");
    EXPECT_TRUE(map.RemoveKey(6));
    EXPECT_FALSE(map.RemoveKey(6));
    EXPECT_FALSE(map.Lookup(6, value));
    std::set<int> seen;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        int key;
        map.GetNextAssoc(pos, key, value);
        EXPECT_TRUE(seen.insert(key).second);
    }
    EXPECT_EQ(seen.size(), 99u);
    map.RemoveAll();
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(CMapTest, StringKeysAndCopies) {
    CMapStringToString map;
    map.SetAt(L"La", L"35d");
    map.SetAt(L"Ll", L"42d");
    CMapStringToString copy(map);
    map.SetAt(L"La", L"40d");
    CString value;
    ASSERT_TRUE(copy.Lookup(L"La", value));
    EXPECT_EQ(value, L"35d");
    EXPECT_FALSE(copy.Lookup(L"la", value));
    CMap<HWND, HWND, int, int> handles;
    handles.SetAt(reinterpret_cast<HWND>(0x1230), 1);
    int n = 0;
    EXPECT_TRUE(handles.Lookup(reinterpret_cast<HWND>(0x1230), n));
    EXPECT_EQ(n, 1);
}

TEST(CMemFileTest, WriteSeekReadAndDetach) {
    CMemFile file(1024);
    const char text[] = "drawing bytes";
    // The terminator is written too: 13 characters make 14 bytes, so back can be compared as a
    // string.
    file.Write(text, sizeof text);
    EXPECT_EQ(file.GetLength(), sizeof text);
    file.SeekToBegin();
    char back[sizeof text] = {};
    EXPECT_EQ(file.Read(back, sizeof back), sizeof text);
    EXPECT_STREQ(back, text);
    EXPECT_EQ(file.Read(back, 1), 0u);
    file.Seek(4, CFile::begin);
    file.Write("X", 1);
    EXPECT_EQ(file.GetLength(), sizeof text);
    EXPECT_EQ(file.GetBufferPtr()[4], 'X');
    // Detach hands the buffer to the caller, who frees it with free, and leaves the file empty.
    BYTE* bytes = file.Detach();
    EXPECT_EQ(file.GetLength(), 0u);
    EXPECT_EQ(bytes[0], 'd');
    free(bytes);
}

TEST(CMemFileTest, AttachedBufferIsReadInPlaceAndCannotGrow) {
    BYTE buffer[4] = {1, 2, 3, 4};
    CMemFile file;
    file.Attach(buffer, 4, 0);
    EXPECT_EQ(file.GetLength(), 4u);
    BYTE b = 0;
    file.Seek(3, CFile::begin);
    EXPECT_EQ(file.Read(&b, 1), 1u);
    EXPECT_EQ(b, 4);
    file.Seek(0, CFile::begin);
    file.Write("\x09", 1);
    EXPECT_EQ(buffer[0], 9);  // written in place
    bool refused = false;
    try {
        // The end is position 4 of a 4-byte buffer attached with a growth of 0, so the next byte
        // has nowhere to go.
        file.Seek(0, CFile::end);
        file.Write("x", 1);
    } catch (CException* e) {
        refused = e->IsKindOf(RUNTIME_CLASS(CMemoryException));
        e->Delete();
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(file.Detach(), buffer);  // never freed by the file
}

}  // namespace
