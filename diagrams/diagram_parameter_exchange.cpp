/*
 * Copies the named parameters of a drawing into a new dataset and applies such a dataset back to a
 * drawing by name. Export walks the drawables in order and writes its rows through one helper, so
 * they share the same five fields. Import reads just the name and value fields and leaves finding
 * the drawables to SetNamedValue. Dataset rows count from 1, drawables and polyline indices from
 * 0.
 */
#include "diagrams/diagram_parameter_exchange.h"
#include "diagrams/named_drawables.h"

#include <logicdata/vector_parms_table.h>
#include <vectorview/vector_view.h>

using Field = CProject_VectorParmsTable::CFieldInfo;

namespace diagrams {
namespace {

void appendRow(NDataModelDataSet& dataSet, const CString& name, const CString& value, const CString& type,
               const CString& vectorId, const wchar_t* mode) {
    const int row = dataSet.InsertRow(0);
    dataSet.SetAsString(Field::parmname, row, name);
    dataSet.SetAsString(Field::parmvalue, row, value);
    dataSet.SetAsString(Field::datatype, row, type);
    dataSet.SetAsString(Field::vectorid, row, vectorId);
    dataSet.SetAsString(Field::parmmode, row, mode);
}

// The mode text of a named line, circle or arc; the circle test comes before the arc's.
const wchar_t* namedKind(CDrawable* drawable) {
    if (drawable->IsKindOf(RUNTIME_CLASS(CLine))) return L"Line";
    if (drawable->IsKindOf(RUNTIME_CLASS(CCircle))) return L"Circle";
    return nullptr;
}

}  // namespace

int ExportVectorParms(int diagramId, CVectorViewParm* view, NDataModelDataSet*& dataSet) {
    if (!view) return 0;
    CProject_VectorParmsTable* table = new CProject_VectorParmsTable;
    // The caller's pointer is set only after the view check, so a null view leaves it as it was.
    // The new table passes to the caller.
    dataSet = table;
    table->InitFieldStr();
    CString vectorId;
    vectorId.Format(L"%d", diagramId);
    const CDrawableArray& drawables = view->GetDocument()->GetDrawableObjs();
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i) {
        CDrawable* drawable = drawables[i];
        if (drawable->IsKindOf(RUNTIME_CLASS(CTextParm))) {
            const CTextParm* parm = static_cast<CTextParm*>(drawable);
            CString type;
            type.Format(L"%d", int(parm->GetParmType()));
            appendRow(*table, parm->GetParmName(), parm->GetText(), type, vectorId, L"TextParm");
        } else if (const wchar_t* kind = namedKind(drawable)) {
            const CParmAttributes* named = LineOrCircleAttributes(drawable);
            // An unnamed line or circle gives no row, since import works by name; a text parameter
            // gets a row in any case.
            if (!named->GetParmName().IsEmpty())
                appendRow(*table, named->GetParmName(), named->GetMsgInfo(), L"0", vectorId, kind);
        } else if (drawable->IsKindOf(RUNTIME_CLASS(CPLine))) {
            const CPLine* pline = static_cast<CPLine*>(drawable);
            // One polyline can give several rows, one per index with a name: the names A, empty, B
            // give two.
            for (int k = 0; k < pline->GetVertexCount(); ++k) {
                CString name, info;
                pline->GetSLineInfo(k, name, info);
                if (!name.IsEmpty()) appendRow(*table, name, info, L"0", vectorId, L"PLine");
            }
        }
    }
    return 1;
}

// The diagram id, type and mode of a row are not compared, so rows exported from one drawing also
// apply to another that uses the same names.
int ImportVectorParms(NDataModelDataSet* dataSet, CVectorViewParm* view) {
    if (!dataSet || !view) return 0;
    const CDrawableArray& drawables = view->GetDocument()->GetDrawableObjs();
    for (int row = 1; row <= dataSet->GetRowCount(); ++row)
        SetNamedValue(drawables, dataSet->GetAsString(Field::parmname, row),
                      dataSet->GetAsString(Field::parmvalue, row));
    return 1;
}

}  // namespace diagrams
