// The drawing's parameters as records and as dataset rows.
#include "diagrams/vector_view_parm_parms.h"

#include "diagrams/named_drawables.h"

#include <baseclass/calc.h>
#include <baseopr/timing.h>
#include <dataset/dataset.h>
#include <logicdata/vector_parms_table.h>

using Field = CProject_VectorParmsTable::CFieldInfo;

namespace {

constexpr const wchar_t* kClassName = L"CVectorViewParm_Parms";

// A line, circle, arc or polyline segment fills just these three fields. The type stays 0 and the
// message info empty, so writeDataSet stores datatype "0" and an empty msgInfo for it; GetParms
// passes the drawable's message info as the value instead.
CVectorViewParm_Parms::TransVectorViewParm namedRecord(const CString& name, const CString& value, const wchar_t* mode) {
    CVectorViewParm_Parms::TransVectorViewParm record;
    record.m_strParmName = name;
    record.m_strParmValue = value;
    record.m_strParmMode = mode;
    return record;
}

}  // namespace

// A COLORREF is laid out as 0x00BBGGRR, so this is red and the next one green.
const COLORREF CVectorViewParm_Parms::m_ModifColor = 0x0000FF;
const COLORREF CVectorViewParm_Parms::m_TextParmColor = 0x00FF00;

CVectorViewParm_Parms::TransVectorViewParm::~TransVectorViewParm() = default;
CVectorViewParm_Parms::CParmArray::~CParmArray() = default;

IMPLEMENT_DYNCREATE(CVectorViewParm_Parms, CVectorViewParm)

BEGIN_MESSAGE_MAP(CVectorViewParm_Parms, CVectorViewParm)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEWHEEL()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CVectorViewParm_Parms::CVectorViewParm_Parms() : m_strValue(L"0") {}

CVectorViewParm_Parms::~CVectorViewParm_Parms() = default;

// Copies the parameters out in one pass, so the records do not follow later changes to the
// drawing. Nothing is merged by name here: two drawables of one name give two records, and they
// fall together only in writeDataSet.
CVectorViewParm_Parms::CParmArray* CVectorViewParm_Parms::GetParms() {
    CParmArray* records = new CParmArray;
    const CDrawableArray& drawables = GetDocument()->GetDrawableObjs();
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i) {
        CDrawable* drawable = drawables[i];
        if (drawable->IsKindOf(RUNTIME_CLASS(CTextParm))) {
            const CTextParm* parm = static_cast<CTextParm*>(drawable);
            TransVectorViewParm record;
            record.m_strParmDes = parm->GetParmDes();
            record.m_strParmName = parm->GetParmName();
            record.m_nParmType = parm->GetParmType();
            record.m_strRegularExp = parm->GetParmRegularExp();
            record.m_strParmValue = parm->GetText();
            record.m_strParmMode = L"TextParm";
            record.m_strMsgInfo = parm->GetMsgInfo();
            records->Add(record);
        }
        if (const CParmAttributes* named = diagrams::LineOrCircleAttributes(drawable)) {
            // An unnamed line, circle or arc is no parameter.
            if (named->GetParmName().IsEmpty()) continue;
            if (drawable->IsKindOf(RUNTIME_CLASS(CLine)))
                records->Add(namedRecord(named->GetParmName(), named->GetMsgInfo(), L"Line"));
            // An arc also passes this test, so it gives two records with the same name and value.
            // Turning the next test into an else branch would drop the "Arc" record and leave
            // parmmode "Circle" in the dataset.
            if (drawable->IsKindOf(RUNTIME_CLASS(CCircle)))
                records->Add(namedRecord(named->GetParmName(), named->GetMsgInfo(), L"Circle"));
            if (drawable->IsKindOf(RUNTIME_CLASS(CArc)))
                records->Add(namedRecord(named->GetParmName(), named->GetMsgInfo(), L"Arc"));
        }
        if (drawable->IsKindOf(RUNTIME_CLASS(CPLine))) {
            const CPLine* pline = static_cast<CPLine*>(drawable);
            // Each index can carry its own name and info, so one polyline can give several
            // records, or none when all its names are empty.
            for (int k = 0; k < pline->GetVertexCount(); ++k) {
                CString name, info;
                pline->GetSLineInfo(k, name, info);
                if (!name.IsEmpty()) records->Add(namedRecord(name, info, L"PLine"));
            }
        }
    }
    return records;
}

void CVectorViewParm_Parms::SetParmsValue(const CStringArray& names, const CStringArray& values,
                                          const CStringArray& msgInfos) {
    const CDrawableArray& drawables = GetDocument()->GetDrawableObjs();
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        // Short arrays are allowed, but a missing entry is passed on as an empty string, not
        // skipped: with names {A, B} and values {5}, A gets "5" and B gets an empty value.
        const CString value = i < values.GetSize() ? values[i] : CString();
        const CString msgInfo = i < msgInfos.GetSize() ? msgInfos[i] : CString();
        diagrams::SetNamedValue(drawables, names[i], value, &msgInfo);
    }
}

CString CVectorViewParm_Parms::GetParmValue(const CString& name) {
    const CDrawableArray& drawables = GetDocument()->GetDrawableObjs();
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i) {
        if (!drawables[i]->IsKindOf(RUNTIME_CLASS(CTextParm))) continue;
        const CTextParm* parm = static_cast<CTextParm*>(drawables[i]);
        if (parm->GetParmName() == name) return parm->GetText();
    }
    // A result equal to the name therefore also stands for "not found". Lines, circles, arcs and
    // polyline segments are not searched, so a name that only they bear comes back unchanged too.
    return name;
}

// Stops at the first match, while SetParmsValue reaches every drawable of the name: of two text
// parameters with one name, the second keeps its text here.
void CVectorViewParm_Parms::SetParmValue(const CString& name, const CString& value) {
    const CDrawableArray& drawables = GetDocument()->GetDrawableObjs();
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i) {
        if (!drawables[i]->IsKindOf(RUNTIME_CLASS(CTextParm))) continue;
        CTextParm* parm = static_cast<CTextParm*>(drawables[i]);
        if (parm->GetParmName() == name) {
            parm->SetText(value);
            return;
        }
    }
}

int CVectorViewParm_Parms::GetVectorDataSet(NDataModelDataSet* dataSet) {
    CTiming timing(L"CVectorViewParm_Parms::GetVectorDataSet", kClassName);
    return writeDataSet(dataSet, true);
}

int CVectorViewParm_Parms::GetVectorDataSet_GraphVO(NDataModelDataSet* dataSet) {
    CTiming timing(L"CVectorViewParm_Parms::GetVectorDataSet_GraphVO", kClassName);
    return writeDataSet(dataSet, false);
}

// The drawing's old rows go first (all rows for the form that ignores the
// diagram id; a dataset shared by several drawings keeps the others' rows), so
// the search only merges this drawing's records of one name: the last one decides.
int CVectorViewParm_Parms::writeDataSet(NDataModelDataSet* dataSet, bool matchVectorId) {
    if (!dataSet) return 0;
    if (matchVectorId) {
        // Rows are numbered from 1. Going from the last row down keeps the numbers of the rows
        // still to be tested valid, since a deletion only moves the rows after it.
        for (int r = dataSet->GetRowCount(); r >= 1; --r)
            if (dataSet->GetAsString(Field::vectorid, r) == m_strValue) dataSet->DeleteRow(r);
    } else {
        dataSet->Reset();
    }
    CParmArray* records = GetParms();
    for (INT_PTR i = 0; i < records->GetSize(); ++i) {
        const TransVectorViewParm& record = (*records)[i];
        CString type;
        type.Format(L"%d", record.m_nParmType);
        // 0 means no row found yet, which cannot clash with a real row; the loop condition ends
        // the search at the first match.
        int row = 0;
        for (int r = 1; r <= dataSet->GetRowCount() && row == 0; ++r) {
            if (dataSet->GetAsString(Field::parmname, r) != record.m_strParmName) continue;
            if (matchVectorId && dataSet->GetAsString(Field::vectorid, r) != m_strValue) continue;
            row = r;
        }
        if (row == 0) {
            row = dataSet->InsertRow(0);
            dataSet->SetAsString(Field::parmname, row, record.m_strParmName);
            dataSet->SetAsString(Field::vectorid, row, m_strValue);
        }
        // These columns are written for new and found rows alike, the name and id only on
        // insertion. For an arc named R, the "Circle" record inserts a row, then the "Arc" record
        // finds that row and overwrites it, leaving one row with parmmode "Arc".
        dataSet->SetAsString(Field::parmvalue, row, record.m_strParmValue);
        dataSet->SetAsString(Field::datatype, row, type);
        dataSet->SetAsString(Field::parmmode, row, record.m_strParmMode);
        dataSet->SetAsString(Field::msgInfo, row, record.m_strMsgInfo);
    }
    // Only now may the array go, because record in the loop refers into it.
    delete records;
    return 1;
}

int CVectorViewParm_Parms::SetParmValue_DataSet(NDataModelDataSet* dataSet) {
    CTiming timing(L"CVectorViewParm_Parms::SetParmValue_DataSet", kClassName);
    if (!dataSet) return 0;
    loadDataSet(dataSet, true);
    return 1;
}

int CVectorViewParm_Parms::SetParmValue_DataSet_GraphVO(NDataModelDataSet* dataSet) {
    CTiming timing(L"CVectorViewParm_Parms::SetParmValue_DataSet_GraphVO", kClassName);
    if (!dataSet) return 0;
    loadDataSet(dataSet, false);
    return 1;
}

// The three arrays are filled in step, so one index means one row, and are applied in a single
// SetParmsValue call. parmmode and datatype are not read: the name alone decides which drawables
// get a value, and of two rows with one name the later wins.
void CVectorViewParm_Parms::loadDataSet(NDataModelDataSet* dataSet, bool matchVectorId) {
    CStringArray names, values, msgInfos;
    for (int r = 1; r <= dataSet->GetRowCount(); ++r) {
        if (matchVectorId && dataSet->GetAsString(Field::vectorid, r) != m_strValue) continue;
        names.Add(dataSet->GetAsString(Field::parmname, r));
        values.Add(dataSet->GetAsString(Field::parmvalue, r));
        msgInfos.Add(dataSet->GetAsString(Field::msgInfo, r));
    }
    SetParmsValue(names, values, msgInfos);
}

int CVectorViewParm_Parms::EvalParam(const CString& expression, CString& result) {
    double value = 0.0;
    if (!kwcommon::CalcString(expression, value)) return 0;
    // Three decimals whatever the size: 7 becomes "7.000" and 0.12345 becomes "0.123".
    result.Format(L"%.3f", value);
    return 1;
}

void CVectorViewParm_Parms::ReleaseView() { DoEndEdit(); }

BOOL CVectorViewParm_Parms::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    // The library's cursor handling is used just while a command is running; otherwise Default
    // hands the current message to the default window procedure.
    if (GetCommandOperation()->GetHasCommand()) return CVectorViewParm::OnSetCursor(wnd, hitTest, message);
    return BOOL(Default());
}

BOOL CVectorViewParm_Parms::OnMouseWheel(UINT flags, short delta, CPoint point) {
    // Ending comes first, so the base class handles the wheel with no in-place edit open.
    DoEndEdit();
    return CVectorViewParm::OnMouseWheel(flags, delta, point);
}

void CVectorViewParm_Parms::OnLButtonDown(UINT flags, CPoint point) {
    // With editing switched off, the click bypasses the library's handler altogether, so nothing
    // that handler does on a click takes place.
    if (m_bEnableEditParm)
        CVectorViewParm::OnLButtonDown(flags, point);
    else
        Default();
}
