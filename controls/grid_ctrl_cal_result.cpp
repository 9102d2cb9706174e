#include "controls/grid_ctrl_cal_result.h"

#include "frame/globel_function.h"
#include "frame/kwsteeljbopr.h"

namespace {

const wchar_t kGrade[] = L"gjjb";
const wchar_t kJoint[] = L"djxs";
const wchar_t kResultType[] = L"resulttype";
const wchar_t kRebarType[] = L"gjlx";

// The name of the first code equal to the code, else the last name; the
// stored text while the lists are empty.
CString nameOf(const CString& code, const CStringArray& names, const CStringArray& codes, const CString& stored) {
    if (names.GetSize() == 0 || codes.GetSize() == 0) return stored;
    for (INT_PTR i = 0; i < codes.GetSize() && i < names.GetSize(); ++i)
        if (codes[i] == code) return names[i];
    return names[names.GetSize() - 1];
}

bool isField(const CString& field, const wchar_t* name) { return field.CompareNoCase(name) == 0; }

}  // namespace

namespace controls {

CString ResultGradeLookupCode(const CString& stored) {
    CString code = stored;
    if (code.GetLength() == 2) {
        code.MakeUpper();
        static const wchar_t* const kept[] = {L"BF", L"CF", L"EF", L"BE", L"CE", L"EE"};
        bool keep = false;
        for (const wchar_t* k : kept) keep = keep || code == k;
        if (!keep) code = code.Left(1);
    }
    return kwsteeljbopr::ConvertSteelJb(code);
}

CString ResultRebarTypeOf(const CString& code) {
    if (code == L"A" || code == L"B" || code == L"C" || code == L"D" || code == L"E") return L"1";
    if (code == L"F") return L"4";
    if (code == L"G") return L"2";
    return CString();
}

}  // namespace controls

BEGIN_MESSAGE_MAP(CGridCtrl_CalReaultGrid, CGridCtrlForDataSet)
END_MESSAGE_MAP()

CGridCtrl_CalReaultGrid::CGridCtrl_CalReaultGrid() = default;
CGridCtrl_CalReaultGrid::~CGridCtrl_CalReaultGrid() = default;

void CGridCtrl_CalReaultGrid::InitAry() {
    static const wchar_t* const grades[][2] = {
        {nullptr, L"A"},         {L"HRB335(B)", L"B"},       {L"HRB335E(BE)", L"BE"},
        {L"HRBF335(BF)", L"BF"}, {L"HRBF335E(BFE)", L"BFE"}, {L"HRB400(C)", L"C"},
        {L"HRB400E(CE)", L"CE"}, {L"HRBF400(CF)", L"CF"},    {L"HRBF400E(CFE)", L"CFE"},
        {L"RRB400(D)", L"D"},    {L"HRB500(E)", L"E"},       {L"HRB500E(EE)", L"EE"},
        {L"HRBF500(EF)", L"EF"}, {L"HRBF500E(EFE)", L"EFE"}, {L"冷轧扭(F)", L"F"},
        {L"冷轧带肋(G)", L"G"},
    };
    const wchar_t* gradeA = Globel_Function::IsGreaterThan03G() ? L"HPB300(A)" : L"HPB235(A)";
    for (const auto& grade : grades) {
        m_aryJbName.Add(grade[0] ? grade[0] : gradeA);
        m_aryJbCode.Add(grade[1]);
    }
    static const wchar_t* const joints[] = {L"绑扎",       L"单面焊接",   L"双面焊接", L"电渣压力焊",
                                            L"锥螺纹连接", L"直螺纹连接", L"闪光对焊", L"套管冷挤压"};
    for (int i = 0; i < 8; ++i) {
        CString code;
        code.Format(L"%d", i + 1);
        m_aryDjxsName.Add(joints[i]);
        m_aryDjxsCode.Add(code);
    }
}

void CGridCtrl_CalReaultGrid::InitInputMode() {
    if (GetRowCount() == 0) return;
    for (int i = 0; i < m_columns.GetCount(); ++i) {
        const CString field = GetFieldName(i);
        const CStringArray* names = isField(field, kGrade)   ? &m_aryJbName
                                    : isField(field, kJoint) ? &m_aryDjxsName
                                                             : nullptr;
        if (!names) continue;
        m_columns[i].SetEditStyle(kEditPickList);
        m_columns[i].SetPickList(*names);
        CancelEdit();
    }
}

CString CGridCtrl_CalReaultGrid::GetListValue(CString text, const CStringArray& names,
                                              const CStringArray& codes) const {
    for (INT_PTR i = 0; i < names.GetSize() && i < codes.GetSize(); ++i)
        if (names[i] == text) return codes[i];
    return text;
}

int CGridCtrl_CalReaultGrid::CheckSteelJb(const CString& code) { return kwsteeljbopr::CheckSteelJb(code); }
CString CGridCtrl_CalReaultGrid::ConvertSteelJb(CString code) { return kwsteeljbopr::ConvertSteelJb(code); }

CString CGridCtrl_CalReaultGrid::CodedText(CGridCell cell) {
    const int row = DataRowOf(cell);
    if (!row) return CString();
    const CString field = GetFieldName(cell.x);
    NDataModelDataSet* set = GetDataSet();
    if (isField(field, kGrade)) {
        const CString stored = set->GetAsString(kGrade, row);
        return nameOf(controls::ResultGradeLookupCode(stored), m_aryJbName, m_aryJbCode, stored);
    }
    if (isField(field, kJoint)) {
        const CString stored = set->GetAsString(kJoint, row);
        return nameOf(stored, m_aryDjxsName, m_aryDjxsCode, stored);
    }
    return CGridCtrlForDataSet::GetCellText(cell);
}

CString CGridCtrl_CalReaultGrid::GetCellText(CGridCell cell) { return CodedText(cell); }

// The editor starts with the text the cell shows, so that applying it
// unchanged keeps the row's grade.
CString CGridCtrl_CalReaultGrid::GetEditText(CGridCell cell) { return CodedText(cell); }

void CGridCtrl_CalReaultGrid::SetEditText(CGridCell cell, CString& text) {
    const int row = DataRowOf(cell);
    if (!row) return;
    const CString field = GetFieldName(cell.x);
    NDataModelDataSet* set = GetDataSet();
    if (isField(field, kGrade)) {
        const CString code = GetListValue(text, m_aryJbName, m_aryJbCode);
        // A grade that is no valid code changes nothing in the row.
        if (!CheckSteelJb(code)) return;
        if (set->GetAsInteger(kResultType, row) == 2)
            set->SetAsString(kRebarType, row, controls::ResultRebarTypeOf(code));
        set->SetAsString(kGrade, row, code);
        text = code;
        return;
    }
    if (isField(field, kJoint)) {
        text = GetListValue(text, m_aryDjxsName, m_aryDjxsCode);
        set->SetAsString(kJoint, row, text);
        return;
    }
    CGridCtrlForDataSet::SetEditText(cell, text);
}

BOOL CGridCtrl_CalReaultGrid::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && GridKeyDown(UINT(msg->wParam))) return TRUE;
    return CGridCtrlForDataSet::PreTranslateMessage(msg);
}
