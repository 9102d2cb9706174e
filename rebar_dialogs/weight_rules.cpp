#include "rebar_dialogs/weight_rules.h"

#include <projectdb/rebar_tables.h>

#include <set>

namespace rebar_dialogs {

CString WeightDiameterText(int tenths) { return CAccessProject_SpecificGravityTable::DiameterText(tenths); }

int WeightDiameterFromText(const CString& millimetres) { return int(_wtof(millimetres) * 10); }

CString CoefficientTypingError(const CString& text) {
    int points = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        if (ch == L'.' && i == 0) return L"第一位不能是小数点";
        if (ch != L'.' && (ch < L'0' || ch > L'9')) return L"不能输入非数字字符";
        if (ch == L'.' && ++points > 1) return L"小数点个数不能大于1";
    }
    return CString();
}

bool IsPositiveNumberText(const CString& text) {
    return !text.IsEmpty() && CoefficientTypingError(text).IsEmpty() && _wtof(text) > 0;
}

CString WeightOf(int tenths, double coefficient) {
    const double d = tenths / 10.0;
    const float weight = float(d * d * coefficient);
    CString text;
    text.Format(L"%.3f", double(weight));
    return text;
}

CString WeightRowErrors(const CString& typeName, const std::vector<WeightRow>& rows) {
    CString lines;
    std::set<int> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const WeightRow& row = rows[i];
        const wchar_t* fault = nullptr;
        if (row.weight.IsEmpty())
            fault = L"第%d行比重不能为空!\r\n";
        else if (row.diameter <= 0)
            fault = L"第%d行直径输入错误!\r\n";
        else if (!IsPositiveNumberText(row.weight))
            fault = L"第%d行比重输入错误!\r\n";
        else if (seen.count(row.diameter))
            fault = L"第%d行直径重复!\r\n";
        if (row.diameter > 0) seen.insert(row.diameter);
        if (!fault) continue;
        CString line;
        line.Format(fault, int(i) + 1);
        lines += typeName + L"：" + line;
    }
    return lines;
}

}  // namespace rebar_dialogs
