/*
 * Keeps the earlier inputs of a field as one string in an ini file, entries joined by "|" with the
 * oldest first, and completes typed text from them. A caller reads the history, lets Record build
 * the new string and passes that to Write only when Record returned true, since Record itself
 * touches no file. Entries and PickList split the string for completion and display.
 * GetSimilarValue ranks entries with CompareStrings, which compares characters with Equals.
 */
#include "controls/input_history.h"

#include "frame/module_instance.h"

#include <baseclass/fun.h>

#include <windows.h>

#include <vector>

// The default "error" marks a missing key, so a key whose stored value is that very word also
// gives 0. At most 999 characters are returned, the buffer's last place being the terminator.
int ReadIniValue(CString section, CString key, CString& value, CString file) {
    wchar_t buffer[1000] = L"";
    GetPrivateProfileStringW(section, key, L"error", buffer, 1000, file);
    value = buffer;
    return value == L"error" ? 0 : 1;
}

int WriteIniValue(CString section, CString key, CString value, CString file) {
    return WritePrivateProfileStringW(section, key, value, file) ? 1 : 0;
}

namespace controls::input_history {

CString FilePath() { return KwMfc::Fun::GetSysDataPath(frame::ModuleInstance()) + L"\\Grid.ini"; }

CString Read(const CString& key) {
    // A buffer that grows until the value fits: a long history is read whole.
    const CString file = FilePath();
    for (DWORD size = 1024;; size *= 4) {
        std::vector<wchar_t> buffer(size);
        const DWORD read = GetPrivateProfileStringW(kSection, key, L"", buffer.data(), size, file);
        // The call reports size - 1 when the value was cut off, so a smaller count proves it
        // complete. Sizes go 1024, 4096 and so on up to 4194304, where the loop ends in any case.
        if (read < size - 1 || size >= (1u << 22)) {
            const CString history(buffer.data(), int(read));
            // What a missing key reads as with ReadIniValue: no history either.
            return history == L"error" ? CString() : history;
        }
    }
}

void Write(const CString& key, const CString& history) {
    const CString file = FilePath();
    // A new file is made in UTF-16 with its mark, so that Chinese values survive.
    if (GetFileAttributesW(file) == INVALID_FILE_ATTRIBUTES) {
        // CREATE_NEW fails if the file has appeared since the test above, so an existing file is
        // never overwritten by the mark.
        HANDLE handle = CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            const wchar_t mark = 0xFEFF;
            DWORD written = 0;
            WriteFile(handle, &mark, sizeof(mark), &written, nullptr);
            CloseHandle(handle);
        }
    }
    WriteIniValue(kSection, key, history, file);
}

void Entries(const CString& history, CStringArray& entries) {
    entries.RemoveAll();
    if (!history.IsEmpty()) KwMfc::Fun::SplitCString(history, L'|', entries);
}

void PickList(const CString& history, CStringArray& entries) {
    CStringArray oldestFirst;
    Entries(history, oldestFirst);
    entries.RemoveAll();
    for (INT_PTR i = oldestFirst.GetSize() - 1; i >= 0; --i) entries.Add(oldestFirst[i]);
}

// A value containing the separator is refused because it would come back as two entries. One
// already present keeps its place and does not become the newest. On false, recorded is left
// untouched.
bool Record(const CString& history, const CString& value, CString& recorded) {
    if (value.IsEmpty() || value.Find(L'|') >= 0 || value.GetLength() > kMaxStoredLength) return false;
    CStringArray entries;
    Entries(history, entries);
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
        if (entries[i] == value) return false;
    // Makes room for exactly one more: with a limit of 3 and 5 entries, 3 go from the old end and
    // 2 stay before the new one is added.
    if (entries.GetSize() >= kMaxEntries) entries.RemoveAt(0, entries.GetSize() - kMaxEntries + 1);
    entries.Add(value);
    auto joined = [&] {
        CString text;
        for (INT_PTR i = 0; i < entries.GetSize(); ++i) text += (i ? L"|" : L"") + entries[i];
        return text;
    };
    CString text = joined();
    // The joined string has its own length limit, separators included. The loop stops at one
    // entry, the new value, which fits because of the length test at the top.
    while (text.GetLength() > kMaxStoredLength && entries.GetSize() > 1) {
        entries.RemoveAt(0);
        text = joined();
    }
    recorded = text;
    return true;
}

int Equals(wchar_t a, wchar_t b) {
    if (a == b) return 0;
    // Both must be letters, since other pairs also lie 32 apart, such as "[" and "{". Only A to Z
    // are folded.
    auto letter = [](wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); };
    if (letter(a) && letter(b) && (a - b == 32 || b - a == 32)) return 0;
    return b < a ? 1 : -1;
}

// Tests whether typed is a beginning of entry: "c3" against "C30" gives 2, against "C25" gives -1.
// An empty typed text gives 0.
int CompareStrings(const CString& typed, const CString& entry) {
    if (entry.GetLength() < typed.GetLength()) return -1;
    for (int i = 0; i < typed.GetLength(); ++i)
        if (Equals(typed[i], entry[i]) != 0) return -1;
    return typed.GetLength();
}

int GetSimilarValue(const CStringArray& entries, const CString&, const CString& typed, CString& completion,
                    int& matched) {
    if (entries.GetSize() == 0) return 0;
    int best = -2, count = 0;
    INT_PTR first = -1;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        const int score = CompareStrings(typed, entries[i]);
        if (score > best) {
            best = score;
            first = i;
            count = 1;
        } else if (score == best) {
            ++count;
        }
    }
    // Completes only when a single entry fits. With "C30" and "C35" stored, "C3" scores 2 twice
    // and gives nothing, while "C35" is unique. A best of 0 or less means nothing typed or no
    // match; completion and matched then stay as they were.
    if (best <= 0 || count != 1) return 0;
    completion = entries[first];
    matched = best;
    return 1;
}

}  // namespace controls::input_history
