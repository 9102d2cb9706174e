/*
 * Splits a list such as A\1;B\2 into the texts A, B and the values 1, 2, and maps a text back to
 * its value.
 */
#include "grid/value_list.h"

namespace kwgrid {

void SplitValueList(const CString& list, CStringArray& values, CStringArray& texts) {
    values.RemoveAll();
    texts.RemoveAll();
    int start = 0;
    while (start < list.GetLength()) {
        int end = list.Find(L';', start);
        if (end < 0) end = list.GetLength();
        CString entry = list.Mid(start, end - start);
        start = end + 1;
        if (entry.IsEmpty()) continue;
        int slash = entry.Find(L'\\');
        if (slash < 0) {
            texts.Add(entry);
            values.Add(entry);
            continue;
        }
        // A second backslash ends the value: A\1\x still gives the value 1.
        int next = entry.Find(L'\\', slash + 1);
        texts.Add(entry.Left(slash));
        values.Add(next < 0 ? entry.Mid(slash + 1) : entry.Mid(slash + 1, next - slash - 1));
    }
}

// The arrays run in parallel; the first equal text wins, and an unlisted text is returned as its
// own value.
CString StoredValueOf(const CStringArray& values, const CStringArray& texts, const CString& text) {
    for (INT_PTR i = 0; i < texts.GetSize() && i < values.GetSize(); ++i)
        if (texts[i] == text) return values[i];
    return text;
}

}  // namespace kwgrid
