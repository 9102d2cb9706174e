/*
 * Checks, fills and converts the rebar rows of the editor, working directly on the dataset passed
 * in. On loading, numeric log ids become customised ids; the assign functions then keep th, jt,
 * parameters and formula of a row in step. CheckRows has to run before CustomisedIdsToLogIds,
 * because after the conversion the ids hold no Z and the existence check would pass over them.
 * Shape data comes from the project's customised diagram table, while notations are matched by the
 * pattern checker.
 */
#include "rebar_dialogs/other_rebar_rules.h"

#include <dataservice/qtgj.h>
#include <projectdb/customize_steel_diagram_table.h>
#include <reginfo/kw_reg_opr.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>

namespace rebar_dialogs::other_rebar_rules {

namespace {

bool oneOf(int code, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

CString numbered(const wchar_t* format, int number) {
    CString text;
    text.Format(format, number);
    return text;
}

using CustomisedFields = CProject_CustomizeSteelDiagramTable::CFieldInfo;

}  // namespace

// The four code lists share no code, so the order of the tests does not matter. A code in none of
// them, such as 502, gets the widest list at the end.
CString NotationPatterns(int typeCode) {
    if (oneOf(typeCode, {205, 312, 317, 318, 319, 407, 408, 409, 410, 501,  503,
                         504, 511, 512, 601, 602, 603, 604, 605, 606, 1110, 1210}))
        return L"($5A6.5$)";
    if (oneOf(typeCode, {102, 201, 202, 203})) return L"($5A6.5$)|($A6.5@100$)|($A6.5@100/200$)";
    if (oneOf(typeCode, {105, 106, 111, 112, 302, 303, 308, 609, 805, 808, 811, 813, 814, 902}))
        return L"($5A6.5$)|($A6.5@100$)";
    if (oneOf(typeCode, {505, 506, 513})) return L"($5A6.5$)|($5A6.5+$)";
    return L"($5A6.5$)|($A6.5@100$)|($A6.5@100/200$)|($5A6.5@100/200$)";
}

int CheckNotation(int typeCode, const CString& notation) {
    if (CKwRegOpr::CheckValue(NotationPatterns(typeCode), notation)) return 1;
    // The extra pattern is tried for type 501 alone, and only after its normal pattern has failed:
    // a letter, a diameter, @ or -, then a spacing without a leading zero.
    return typeCode == 501 && CKwRegOpr::CheckValue(L"([A-Za-z](([1-9]\\d*)|(6.5))[@-][1-9]\\d*)", notation) ? 1 : 0;
}

int IsPositiveCount(const CString& count) {
    // Nine digits at most keep the value within int: 999999999 still fits, while a longer text
    // could overflow in _wtoi.
    if (count.IsEmpty() || count.GetLength() > 9) return 0;
    for (int i = 0; i < count.GetLength(); ++i)
        if (count[i] < L'0' || count[i] > L'9') return 0;
    return _wtoi(count) > 0 ? 1 : 0;
}

CString TitleOf(int typeCode) {
    // The family is the code without its last two digits: 205 gives 2, and 1110 gives 11, which
    // has no title here.
    switch (typeCode / 100) {
    case 1: return L"梁其它钢筋设置";
    case 2: return L"柱其它钢筋设置";
    case 5:
    case 6: return L"其它钢筋设置";
    default: return CString();
    }
}

CString NotationCaption(int stirrupFlag, int typeCode, const CString& title) {
    if (title == L"施工缝附加竖向插筋") return L"箍筋";
    if (typeCode == 609) return L"配筋";
    return stirrupFlag ? L"箍筋" : L"配筋";
}

int IsCustomisedId(const CString& id) { return id.Find(L'Z') >= 0 || id.Find(L'z') >= 0 ? 1 : 0; }

int DefaultFigure(const CString& defaultFigure, int typeCode) {
    if (defaultFigure.IsEmpty()) {
        const int family = typeCode / 100;
        return family == 1 || family == 2 ? 4201 : 4221;
    }
    // A customised default is not carried over; the new row starts with a system figure instead.
    // Other texts are read as a number.
    return IsCustomisedId(defaultFigure) ? 4201 : _wtoi(defaultFigure);
}

void Renumber(NDataModelDataSet& rows) {
    for (int row = 1; row <= rows.GetRowCount(); ++row) rows.SetAsInteger(CKW_QTGJ::index, row, row);
}

void AssignSystemShape(NDataModelDataSet& rows, int row, int figure, bool byJt) {
    // A customised id such as Z3 reads as 0, so it differs from every nonzero figure and the row
    // is reassigned.
    if (_wtoi(rows.GetAsString(byJt ? CKW_QTGJ::jt : CKW_QTGJ::th, row)) == figure) return;
    const CString text = numbered(L"%d", figure);
    rows.SetAsString(CKW_QTGJ::th, row, text);
    rows.SetAsString(CKW_QTGJ::jt, row, text);
    // Parameters and formula belong to the previous shape, so they are cleared with it. CheckRows
    // then reports the row until new parameters are entered.
    rows.SetAsString(CKW_QTGJ::JTParms, row, L"");
    rows.SetAsString(CKW_QTGJ::JTFormula, row, L"");
    if (byJt) rows.SetAsString(CKW_QTGJ::steel_name, row, L"其他钢筋");
}

void AssignCustomisedShape(NDataModelDataSet& rows, int row, const CString& id, bool byJt) {
    // Leaving early keeps parameter values already entered for this shape; going on would replace
    // them with those stored in the project.
    if (rows.GetAsString(byJt ? CKW_QTGJ::jt : CKW_QTGJ::th, row) == id) return;
    rows.SetAsString(CKW_QTGJ::th, row, id);
    rows.SetAsString(CKW_QTGJ::jt, row, id);
    CAccessProject_CustomizeSteelDiagramTable table;
    CKW_TranStringDataSet* params = nullptr;
    CString text, formula;
    if (table.GetFormulaParams(id, params) && params) {
        // The set returned through the pointer is owned here and freed at the end of the block,
        // once its text has been taken.
        std::unique_ptr<CKW_TranStringDataSet> owned(params);
        owned->SaveDataSetInfo(text);
        formula = table.GetFormula(id);
    }
    // A shape without a parameter set leaves the row without the old shape's
    // parameters, so that the row check asks for them.
    rows.SetAsString(CKW_QTGJ::JTParms, row, text);
    rows.SetAsString(CKW_QTGJ::JTFormula, row, formula);
    // With byJt the name is always the plain one. Otherwise it carries the row number, as in "其他钢筋
    // 3" for row 3, and a shape without parameters keeps the row's old name.
    if (byJt)
        rows.SetAsString(CKW_QTGJ::steel_name, row, L"其他钢筋");
    else if (!text.IsEmpty())
        rows.SetAsString(CKW_QTGJ::steel_name, row, numbered(L"其他钢筋 %d", row));
}

CString FigureList(const NDataModelDataSet& rows) {
    CString list;
    for (int row = 1; row <= rows.GetRowCount(); ++row) list += rows.GetAsString(CKW_QTGJ::th, row) + L";";
    return list;
}

void LogIdsToCustomisedIds(NDataModelDataSet& rows) {
    std::unique_ptr<CSQLDataSet> shapes;
    for (int row = 1; row <= rows.GetRowCount(); ++row) {
        const int number = _wtoi(rows.GetAsString(CKW_QTGJ::th, row));
        if (!CAccessProject_CustomizeSteelDiagramTable::IsCustomizeId(number)) continue;
        // The table is read when the first customised number turns up and reused for later rows,
        // so rows with system figures alone cost no query.
        if (!shapes) shapes.reset(CAccessProject_CustomizeSteelDiagramTable().GetDataSet());
        for (int s = 1; shapes && s <= shapes->GetRowCount(); ++s) {
            if (shapes->GetAsInteger(CustomisedFields::log_id, s) != number) continue;
            const CString id = shapes->GetAsString(CustomisedFields::id, s);
            rows.SetAsString(CKW_QTGJ::th, row, id);
            rows.SetAsString(CKW_QTGJ::jt, row, id);
        }
    }
}

// Works in two passes: the first looks up every customised id and may fail, the second writes.
// Writing during the lookup would leave some rows converted when a later shape is missing.
int CustomisedIdsToLogIds(NDataModelDataSet& rows) {
    std::map<CString, CString> logIds;
    CAccessProject_CustomizeSteelDiagramTable table;
    for (int row = 1; row <= rows.GetRowCount(); ++row) {
        const CString th = rows.GetAsString(CKW_QTGJ::th, row);
        // Rows sharing a shape need a single query, since its log id is already in the map.
        if (!IsCustomisedId(th) || logIds.count(th)) continue;
        std::unique_ptr<CSQLDataSet> shape(table.GetDataSet(th));
        if (!shape || shape->GetRowCount() == 0) return 0;
        logIds[th] = numbered(L"%d", shape->GetAsInteger(CustomisedFields::log_id, shape->GetRowCount()));
    }
    for (int row = 1; row <= rows.GetRowCount(); ++row) {
        const CString th = rows.GetAsString(CKW_QTGJ::th, row);
        // System figures pass through unchanged, but are still copied to jt, so both fields agree
        // in every row.
        const CString stored = IsCustomisedId(th) ? logIds[th] : th;
        rows.SetAsString(CKW_QTGJ::th, row, stored);
        rows.SetAsString(CKW_QTGJ::jt, row, stored);
    }
    return 1;
}

bool CustomisedShapeExists(const CString& id) {
    std::unique_ptr<CSQLDataSet> shape(CAccessProject_CustomizeSteelDiagramTable().GetDataSet(id));
    return shape && shape->GetRowCount() > 0;
}

CString CheckRows(const NDataModelDataSet& rows, int typeCode, int stirrupFlag,
                  const std::function<bool(const CString&)>& customisedExists) {
    CString lines;
    const int count = rows.GetRowCount();
    // Each rule has its own pass over the rows, so the messages are grouped by rule and then
    // ordered by row; one row can appear in several groups.
    for (int row = 1; row <= count; ++row) {
        const CString notation = rows.GetAsString(CKW_QTGJ::gj_Index, row);
        if (notation.IsEmpty())
            lines += numbered(stirrupFlag ? L"第%d行箍筋为空!\r\n" : L"第%d行配筋为空!\r\n", row);
        else if (!CheckNotation(typeCode, notation))
            lines += numbered(L"第%d行钢筋输入有误\r\n", row);
    }
    for (int row = 1; row <= count; ++row) {
        const CString th = rows.GetAsString(CKW_QTGJ::th, row);
        // The lookup is injected, so the check itself does not query the project; system figures
        // never reach it.
        if (IsCustomisedId(th) && !customisedExists(th)) {
            CString line;
            line.Format(L"第%d行自定义简图%s已不存在!\r\n", row, th.GetString());
            lines += line;
        }
    }
    for (int row = 1; row <= count; ++row) {
        const CString text = rows.GetAsString(CKW_QTGJ::JTParms, row);
        if (text.IsEmpty()) {
            lines += numbered(L"第%d行简图参数没写!\r\n", row);
            continue;
        }
        std::unique_ptr<CKW_TranStringDataSet> params(CJTParmDataSet::GetDataSet());
        // Text that does not load as a parameter set is reported just like empty text.
        if (!params->LoadDataSetInfo(text)) {
            lines += numbered(L"第%d行简图参数没写!\r\n", row);
            continue;
        }
        for (int p = 1; p <= params->GetRowCount(); ++p) {
            if (!params->GetAsString(CJTParmDataSet::CFieldInfo::parmvalue, p).IsEmpty()) continue;
            CString line;
            line.Format(L"第%d行简图参数%s没赋值!\r\n", row,
                        params->GetAsString(CJTParmDataSet::CFieldInfo::parmname, p).GetString());
            lines += line;
            // One message per row is enough: only the first parameter without a value is named.
            break;
        }
    }
    for (int row = 1; row <= count; ++row) {
        const CString countText = rows.GetAsString(CKW_QTGJ::xl, row);
        // A plain 0 gets its own message; "00", "1.5" and empty text fall to the positive-number
        // message.
        if (countText == L"0")
            lines += numbered(L"第%d行数量不能为0!\r\n", row);
        else if (!IsPositiveCount(countText))
            lines += numbered(L"第%d行数量应为正整数!\r\n", row);
    }
    return lines;
}

}  // namespace rebar_dialogs::other_rebar_rules
