#include "rebar_dialogs/djxs_zj_modify.h"

#include <dataset/dataset.h>
#include <projectdb/rebar_tables.h>
#include <reginfo/kw_reg_opr.h>

namespace {

using Fields = CProject_FloorDJXSTable::CFieldInfo;

// The parts of a range text before and after its first "-"; false without one.
bool splitRange(const CString& range, CString& low, CString& high) {
    const int dash = range.Find(L'-');
    if (dash < 0) return false;
    low = range.Left(dash);
    high = range.Mid(dash + 1);
    return true;
}

// Inserts a copy of row `source` before row `pos` and gives it the range.
void insertFiller(NDataModelDataSet* set, int pos, int source, const CString& range) {
    set->InsertRow(pos);
    if (source >= pos) ++source;
    for (int field = 0; field < set->GetFieldCount(); ++field)
        set->SetAsString(field, pos, set->GetAsString(field, source));
    set->SetAsString(Fields::zjfw, pos, range);
}

}  // namespace

CDjxsZjModify::~CDjxsZjModify() = default;

int CDjxsZjModify::JugeDjxsZj(CString range) {
    if (!CKwRegOpr::CheckValue(L"($6.5-12$)", range)) return 0;
    CString low, high;
    if (!splitRange(range, low, high)) return 0;
    if (_wtof(low) - _wtof(high) > 1e-8) return 0;
    CAccessProject_SpecificGravityTable weights;
    return weights.JugeDiameter(low) && weights.JugeDiameter(high) ? 1 : 0;
}

int CDjxsZjModify::ChangeWithZj(NDataModelDataSet* dataSet, const int& editedRow, const CString& range) {
    if (!dataSet || editedRow < 1 || editedRow > dataSet->GetRowCount()) return 0;
    CString newLowText, newHighText, oldLowText, oldHighText;
    if (!splitRange(range, newLowText, newHighText)) return 0;
    if (!splitRange(dataSet->GetAsString(Fields::zjfw, editedRow), oldLowText, oldHighText)) return 0;
    if (!JugeDjxsZj(range)) return 0;
    const double newLow = _wtof(newLowText), newHigh = _wtof(newHighText);
    const double oldLow = _wtof(oldLowText), oldHigh = _wtof(oldHighText);
    CAccessProject_SpecificGravityTable weights;

    int r = editedRow;
    const int n = dataSet->GetRowCount();
    dataSet->SetAsString(Fields::zjfw, r, range);
    for (int row = n; row > r; --row) {
        // A neighbour without "-" reads as 0 and 0.
        CString lowText, highText;
        splitRange(dataSet->GetAsString(Fields::zjfw, row), lowText, highText);
        const double low = _wtof(lowText), high = _wtof(highText);
        if (high <= newHigh)
            dataSet->DeleteRow(row);
        else if (low <= newHigh)
            dataSet->SetAsString(Fields::zjfw, row, weights.GetAfterDiameter(newHighText) + L"-" + highText);
    }
    for (int row = r - 1; row >= 1; --row) {
        // A neighbour without "-" reads as 0 and 0.
        CString lowText, highText;
        splitRange(dataSet->GetAsString(Fields::zjfw, row), lowText, highText);
        const double low = _wtof(lowText), high = _wtof(highText);
        if (low >= newLow) {
            dataSet->DeleteRow(row);
            --r;
        } else if (high >= newLow) {
            dataSet->SetAsString(Fields::zjfw, row, lowText + L"-" + weights.GetBeforDiameter(newLowText));
        }
    }
    if (oldLow < newLow) {
        insertFiller(dataSet, r, r, oldLowText + L"-" + weights.GetBeforDiameter(newLowText));
        ++r;
    }
    if (oldHigh > newHigh) insertFiller(dataSet, r + 1, r, weights.GetAfterDiameter(newHighText) + L"-" + oldHighText);
    for (int row = 1; row <= dataSet->GetRowCount(); ++row) dataSet->SetAsInteger(Fields::id, row, row);
    return 1;
}
