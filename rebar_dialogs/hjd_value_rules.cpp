/*
 * Judges a typed value against its row's check and prepares texts for the values dialog, keeping
 * no state between calls. ValueAccepted only picks the checker: the special-constant manager or
 * the rule and regex check. The remaining functions are plain text and list work, with EntryOf as
 * the bounds check under HintOfRow.
 */
#include "rebar_dialogs/hjd_value_rules.h"

#include "frame/globel_function.h"
#include "frame/specconst_reg_manager.h"

namespace rebar_dialogs::hjd_value_rules {

bool ValueAccepted(const CString& text, const CString& check, const CString& constList) {
    if (text.IsEmpty() || text == L"0" || check.IsEmpty()) return true;
    if (check == kConstCheck) {
        CStringArray names;
        int start = 0;
        while (start < constList.GetLength()) {
            int end = constList.Find(L';', start);
            if (end < 0) end = constList.GetLength();
            // Empty pieces are skipped, so "a;;b;" allows just a and b.
            if (end > start) names.Add(constList.Mid(start, end - start));
            start = end + 1;
        }
        return CSpecConst_RegManager::Instance()->CheckValue(text, names) != 0;
    }
    return Globel_Function::CheckRegex_RegName(text, check) != 0;
}

CString ReplaceParmNames(CString text, const std::vector<std::pair<CString, CString>>& names) {
    // One pass: at each place the longest name that starts there is replaced,
    // and replaced meanings are not searched again.
    CString result;
    // Replacing name by name would differ: with A to B and B to C, "AB" becomes "BC" here, not
    // "CC".
    int at = 0;
    while (at < text.GetLength()) {
        const std::pair<CString, CString>* best = nullptr;
        for (const auto& entry : names) {
            const int length = entry.first.GetLength();
            if (length == 0 || (best && length <= best->first.GetLength())) continue;
            if (text.Mid(at, length) == entry.first) best = &entry;
        }
        if (best) {
            result += best->second;
            at += best->first.GetLength();
        } else {
            result += text[at];
            ++at;
        }
    }
    return result;
}

CString EntryOf(const CStringArray& list, int index) {
    return index >= 0 && index < list.GetSize() ? list[index] : CString();
}

CString HintOfRow(const CStringArray& hints, int row) {
    if (hints.GetSize() >= 3) return EntryOf(hints, row - 1);
    if (row == 1) return CString();
    // With two hints, row 2 reads entry 0 and row 3 entry 1.
    return EntryOf(hints, row - 2);
}

}  // namespace rebar_dialogs::hjd_value_rules
