/*
 * Decides whether a parameter value is a formula that can be calculated, by replacing the constant
 * names in it with numbers and handing the rest to CalcString. The first Instance call fills
 * m_lists from the ini file, and the checks only read them afterwards. CheckString_SpecConst uses
 * the list stored for its key, while both CheckValue overloads ignore the lists. Replacement is
 * plain text substitution, one name after another, so the order of the names decides the outcome.
 */
#include "frame/specconst_reg_manager.h"

#include <baseclass/calc.h>
#include <baseclass/fun.h>
#include <logicdata/message_box.h>

#include <cstdlib>
#include <cwchar>
#include <set>

CSpecConst_RegManager* CSpecConst_RegManager::m_pInstance = nullptr;

namespace {

const wchar_t kSection[] = L"SpecConst";
// The parentheses keep the number apart from digits next to the name: "35d" becomes "35(1.0)", not
// "351.0".
const wchar_t kSubstitute[] = L"(1.0)";
const wchar_t kUnitFactor[] = L"1.0";
const wchar_t kCover[] = L"bhc";

// Longer names come before the names they contain, so that a replacement
// never cuts a longer name.
const wchar_t* const kDefaultNames[] = {L"LabE(Lab)", L"LabE", L"Lab", L"LaE(La)", L"LlE(Ll)",
                                        L"LlE",       L"LaE",  L"La",  L"Ll",      L"d"};
// Put in front of and after every entry's own items.
const wchar_t kLeadingItems[] =
    L"LabE(Lab)|1.0;LabE|1.0;Lab|1.0;LaE(La)|1.0;LlE(Ll)|1.0;LlE|1.0;LaE|1.0;La|1.0;Ll|1.0;";
// Stands last because "d" is a single letter: applied earlier, it would cut any item of the entry
// whose name contains a d.
const wchar_t kTrailingItems[] = L"d|1.0;";

// A count beyond this is a damaged file; reading that many absent keys would
// stall the program.
constexpr int kMaxEntries = 10000;

void reportBadItem(const CString& key, const CString& item) {
    UIFunction::KWMessageBox(L"特殊替换参数出错!" + key + L"::" + item, CString(), 0);
}

// The names of the section's keys, upper-cased (ini keys ignore case). One
// read of the names instead of one read per numbered key: a large count of
// mostly absent entries is then quick.
std::set<CString> keyNamesOf(const CString& section, const CString& file) {
    std::vector<wchar_t> buffer(4096);
    for (;;) {
        const DWORD length = GetPrivateProfileStringW(section, nullptr, L"", buffer.data(), DWORD(buffer.size()), file);
        // A list of names that does not fit returns the buffer size less 2, so 4094 for 4096 means
        // it may be cut, and the read is repeated with 16384 characters.
        if (length + 2 < buffer.size()) break;
        buffer.assign(buffer.size() * 4, 0);
    }
    std::set<CString> names;
    for (const wchar_t* name = buffer.data(); *name; name += wcslen(name) + 1) {
        CString upper(name);
        upper.MakeUpper();
        names.insert(upper);
    }
    return names;
}

}  // namespace

CSpecConst_RegManager* CSpecConst_RegManager::Instance() {
    if (!m_pInstance) m_pInstance = new CSpecConst_RegManager;
    return m_pInstance;
}

void CSpecConst_RegManager::Release() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

CSpecConst_RegManager::CSpecConst_RegManager()
    : m_strIniPath(KwMfc::Fun::GetSysDataPath() + L"\\sysdata\\SpecConst.ini") {
    // Needs m_strIniPath to be set. If the count cannot be read, the lists stay empty and
    // CheckString_SpecConst falls back to the default names for every key.
    InitSpecConstReg();
}

CSpecConst_RegManager::~CSpecConst_RegManager() = default;

int CSpecConst_RegManager::InitSpecConstReg() {
    CString countText;
    if (!KwMfc::Fun::ReadIniFileInfo(kSection, L"Num", countText, m_strIniPath)) return 0;
    int count = _wtoi(countText);
    if (count > kMaxEntries) {
        reportBadItem(L"Num", countText);
        count = kMaxEntries;
    }
    const std::set<CString> present = keyNamesOf(kSection, m_strIniPath);
    for (int i = 1; i <= count; ++i) {
        CString nameKey, valueKey, name, items;
        nameKey.Format(L"%s%d", L"Name", i);
        valueKey.Format(L"%s%d", L"Value", i);
        CString nameUpper = nameKey, valueUpper = valueKey;
        nameUpper.MakeUpper();
        valueUpper.MakeUpper();
        if (!present.count(nameUpper) || !present.count(valueUpper)) continue;
        if (!KwMfc::Fun::ReadIniFileInfo(kSection, nameKey, name, m_strIniPath) ||
            !KwMfc::Fun::ReadIniFileInfo(kSection, valueKey, items, m_strIniPath))
            continue;
        // Entries that share a name add to one list, the later one's items after the earlier
        // one's.
        std::vector<CSpecConstInfo>& list = m_lists[name];
        CStringArray pieces;
        // The value must end with ';'. Without it "hc|25" would join the trailing item as
        // "hc|25d|1.0", which splits into three parts and is reported instead of stored.
        KwMfc::Fun::SplitCString(kLeadingItems + items + kTrailingItems, L';', pieces);
        for (INT_PTR p = 0; p < pieces.GetSize(); ++p) {
            if (pieces[p].IsEmpty()) continue;
            CStringArray parts;
            KwMfc::Fun::SplitCString(pieces[p], L'|', parts);
            if (parts.GetSize() == 2)
                list.push_back({parts[0], parts[1]});
            else
                reportBadItem(nameKey, pieces[p]);
        }
    }
    return 1;
}

int CSpecConst_RegManager::CheckString_SpecConst(int, CString key, CString formula, double& result) {
    const auto found = m_lists.find(key);
    if (found == m_lists.end()) {
        for (const wchar_t* name : kDefaultNames) formula.Replace(name, kSubstitute);
    } else {
        // With "hc|25" listed, "LaE+hc" becomes "(1.0)+25" and gives 26. Later items also act on
        // text that earlier replacements put in.
        for (const CSpecConstInfo& item : found->second)
            formula.Replace(item.m_strName, item.m_strValue == kUnitFactor ? CString(kSubstitute) : item.m_strValue);
    }
    return kwcommon::CalcString(formula, result) ? 1 : 0;
}

int CSpecConst_RegManager::CheckValue(const CString& value) {
    CString formula = value;
    for (const wchar_t* name : kDefaultNames) formula.Replace(name, kSubstitute);
    formula.Replace(kCover, kSubstitute);
    double result = 0;
    return kwcommon::CalcString(formula, result) ? 1 : 0;
}

int CSpecConst_RegManager::CheckValue(const CString& value, const CStringArray& names) {
    CString formula = value;
    // Applied in the caller's order, so longer names must come first: "h" before "hc" would turn
    // "hc" into "(1.0)c".
    for (INT_PTR i = 0; i < names.GetSize(); ++i) formula.Replace(names[i], kSubstitute);
    double result = 0;
    return kwcommon::CalcString(formula, result) ? 1 : 0;
}
