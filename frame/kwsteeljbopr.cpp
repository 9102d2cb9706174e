/*
 * Turns rebar grade codes into sort indices, display names, a validity answer and a normal form,
 * mostly by searching constant tables. The name functions all end in frame::SteelGradeName, which
 * takes the rebar standard as a flag; gradeName gets that flag from the open project. The tables
 * are independent of each other, so a new code has to be entered in each one that should know it.
 * Each lookup also shortens a code by its own rule before searching, or not at all.
 */
#include "frame/kwsteeljbopr.h"
#include "frame/globel_function.h"

#include <baseclass/number_text.h>
#include <reginfo/kw_reg_opr.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

// These are CString objects built at start-up, and kCodeOrder points to them instead of copying
// them. Static initialisers in other source files must therefore not rely on the functions that
// use them.
const CString kCodeA = L"A", kCodeB = L"B", kCodeBE = L"BE", kCodeBF = L"BF", kCodeBFE = L"BFE", kCodeC = L"C",
              kCodeCE = L"CE", kCodeCF = L"CF", kCodeCFE = L"CFE", kCodeD = L"D", kCodeE = L"E", kCodeEE = L"EE",
              kCodeEF = L"EF", kCodeEFE = L"EFE", kCodeF = L"F", kCodeG = L"G";

// The fixed order of the codes, position 1 first.
const CString* const kCodeOrder[] = {&kCodeA,   &kCodeB, &kCodeBE, &kCodeBF, &kCodeBFE, &kCodeC,   &kCodeCE, &kCodeCF,
                                     &kCodeCFE, &kCodeD, &kCodeE,  &kCodeEE, &kCodeEF,  &kCodeEFE, &kCodeF,  &kCodeG};

bool isOneOf(const CString& code, std::initializer_list<const CString*> codes) {
    return std::any_of(codes.begin(), codes.end(), [&code](const CString* c) { return code == *c; });
}

// Separates real two-letter codes from a letter with a digit, which have the same length: "BF"
// stays whole, while "B2" may be cut to "B".
bool isTwoLetterCode(const CString& code) {
    return isOneOf(code, {&kCodeBF, &kCodeCF, &kCodeEF, &kCodeBE, &kCodeCE, &kCodeEE});
}

bool isThreeLetterCode(const CString& code) { return isOneOf(code, {&kCodeBFE, &kCodeCFE, &kCodeEFE}); }

struct IndexEntry {
    const wchar_t* code;
    int index;
};

// A code and its alias share an index, so "BF", "h" and "h1" all give 23. For A, B, C and E the
// digit counts, 5 more per step (A1 1, A2 6, A3 11, A4 16); for D it does not, always 26.
const IndexEntry kIndices[] = {
    {L"A", 1},   {L"A1", 1},  {L"B", 2},    {L"B1", 2},  {L"C", 3},   {L"C1", 3},   {L"E", 4},   {L"E1", 4},
    {L"A2", 6},  {L"B2", 7},  {L"C2", 8},   {L"E2", 9},  {L"A3", 11}, {L"B3", 12},  {L"C3", 13}, {L"E3", 14},
    {L"A4", 16}, {L"B4", 17}, {L"C4", 18},  {L"E4", 19}, {L"F", 21},  {L"F1", 21},  {L"G", 22},  {L"G1", 22},
    {L"BF", 23}, {L"h", 23},  {L"h1", 23},  {L"CF", 24}, {L"i", 24},  {L"i1", 24},  {L"EF", 25}, {L"j", 25},
    {L"j1", 25}, {L"D", 26},  {L"D1", 26},  {L"D2", 26}, {L"D3", 26}, {L"D4", 26},  {L"BE", 27}, {L"k", 27},
    {L"k1", 27}, {L"CE", 28}, {L"l", 28},   {L"l1", 28}, {L"EE", 29}, {L"m", 29},   {L"m1", 29}, {L"BFE", 30},
    {L"n", 30},  {L"n1", 30}, {L"CFE", 31}, {L"o", 31},  {L"o1", 31}, {L"EFE", 32}, {L"p", 32},  {L"p1", 32},
};
// This is also the index of "G", so 22 alone does not tell whether the code was known.
constexpr int kUnknownIndex = 22;

struct NameEntry {
    const wchar_t* code;
    const wchar_t* alias;
    const wchar_t* name;
};

// Code A is named by the standard (below); the others by this table.
const wchar_t kNameA03G[] = L"HPB235";
const wchar_t kNameAAbove03G[] = L"HPB300";
// An alias finds the row of its code, and the code column is what appears in brackets. A null
// alias marks a code that has none.
const NameEntry kNames[] = {
    {L"B", nullptr, L"HRB335"},  {L"BF", L"h", L"HRBF335"},  {L"BE", L"k", L"HRB335E"},    {L"BFE", L"n", L"HRBF335E"},
    {L"C", nullptr, L"HRB400"},  {L"CF", L"i", L"HRBF400"},  {L"CE", L"l", L"HRB400E"},    {L"CFE", L"o", L"HRBF400E"},
    {L"D", nullptr, L"RRB400"},  {L"E", nullptr, L"HRB500"}, {L"EF", L"j", L"HRBF500"},    {L"EE", L"m", L"HRB500E"},
    {L"EFE", L"p", L"HRBF500E"}, {L"F", nullptr, L"冷轧扭"}, {L"G", nullptr, L"冷轧带肋"},
};

// Matched whole, without shortening: "A4" is listed and "A5" is not, although GetJbIndex ranks
// "A5" as "A4".
const wchar_t* const kValidCodes[] = {
    L"BF", L"CF", L"EF", L"BE", L"CE", L"EE", L"BFE", L"CFE", L"EFE", L"h",  L"i",  L"j",  L"k",  L"l", L"m",
    L"n",  L"o",  L"p",  L"D",  L"D1", L"D2", L"D3",  L"D4",  L"A",   L"A1", L"A2", L"A3", L"A4", L"B", L"B1",
    L"B2", L"B3", L"B4", L"C",  L"C1", L"C2", L"C3",  L"C4",  L"E",   L"E1", L"E2", L"E3", L"E4", L"F", L"G",
};

// The code a name is looked up by: a two-character code other than BF, CF,
// EF, BE, CE and EE is named by its first character.
CString nameKey(const CString& code) { return code.GetLength() == 2 && !isTwoLetterCode(code) ? code.Left(1) : code; }

// The name of a code; only code A asks the open project for its standard.
CString gradeName(const CString& code, bool withCode) {
    // nameKey comes first so that "A1" to "A4" count as A too; for other codes the && skips the
    // question to the project.
    const bool above03G = nameKey(code) == kCodeA && Globel_Function::IsGreaterThan03G();
    return frame::SteelGradeName(code, above03G, withCode);
}

}  // namespace

namespace kwsteeljbopr {

int GetJbIndex(const CString& code) {
    CString key = code;
    // Longer texts are cut to two characters, except the three-letter codes: "A25" is looked up as
    // "A2" and gives 6, "BF1" as "BF" and gives 23.
    if (code.GetLength() > 3 || (code.GetLength() == 3 && !isThreeLetterCode(code))) key = code.Left(2);
    // A single-letter code with a digit above 4 counts as 4 ("A7" as "A4").
    if (code.GetLength() == 2 && !isTwoLetterCode(code) && kwcommon::IsNumeric(code[1]) && code[1] > L'4')
        key = code.Left(1) + L"4";
    const auto hit = std::find_if(std::begin(kIndices), std::end(kIndices),
                                  [&key](const IndexEntry& e) { return key == e.code; });
    return hit == std::end(kIndices) ? kUnknownIndex : hit->index;
}

CString GetJbShowName(const CString& code) { return gradeName(code, false); }
CString GetJbShowNameWithA(const CString& code) { return gradeName(code, true); }

// Position 6 is "C", so a non-zero withCode gives "HRB400(C)".
CString GetJbShowNameWithA(int position, int withCode) {
    return gradeName(frame::SteelGradeCodeAt(position), withCode != 0);
}

int CheckSteelJb(const CString& code) {
    return std::any_of(std::begin(kValidCodes), std::end(kValidCodes), [&code](const wchar_t* c) { return code == c; })
               ? 1
               : 0;
}

// At most one cut is made, chosen by length: "BFE1" gives "BFE", "BF1" gives "BF", "A2" gives "A".
// A shortened code returns at once; only a text left whole goes on to GetGjRankShow.
CString ConvertSteelJb(CString code) {
    if (code.GetLength() == 4) return code.Left(3);
    if (code.GetLength() == 3 && !isThreeLetterCode(code)) return code.Left(2);
    if (code.GetLength() == 2 && !isTwoLetterCode(code)) return code.Left(1);
    return kwregopr::GetGjRankShow(code);
}

}  // namespace kwsteeljbopr

namespace frame {

CString SteelGradeName(const CString& code, bool above03G, bool withCode) {
    const CString key = nameKey(code);
    const wchar_t* canonical = nullptr;
    const wchar_t* name = nullptr;
    // A has no row in kNames and must be handled before the search, which would otherwise end in
    // the empty text.
    if (key == kCodeA) {
        canonical = kCodeA;
        name = above03G ? kNameAAbove03G : kNameA03G;
    } else {
        const auto hit = std::find_if(std::begin(kNames), std::end(kNames), [&key](const NameEntry& e) {
            return key == e.code || (e.alias && key == e.alias);
        });
        if (hit == std::end(kNames)) return CString();
        // The row's code replaces the text passed in, so "h" with withCode set gives
        // "HRBF335(BF)".
        canonical = hit->code;
        name = hit->name;
    }
    if (!withCode) return name;
    CString text;
    text.Format(L"%s(%s)", name, canonical);
    return text;
}

CString SteelGradeCodeAt(int position) {
    // The range test guards the array access: position 16 reads element 15, "G", while 0 and 17
    // fall back to "A".
    return position >= 1 && position <= int(std::size(kCodeOrder)) ? *kCodeOrder[position - 1] : kCodeA;
}

}  // namespace frame
