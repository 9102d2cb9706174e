// CGridCtrl_CalReaultGrid: the dataset grid of a component's calculated
// rebar rows. The host gives the layout and every column; this grid shows
// and edits the two coded columns "gjjb" (rebar grade) and "djxs" (joint
// type) through their names while the dataset keeps the codes, and a grade
// chosen on a row whose "resulttype" is 2 also sets that row's "gjlx".
//
// - The coded columns are known by their field name (the column's caption),
//   compared without regard to case, in every operation.
// - The name lists come from InitAry, which the host's derived grid calls
//   before the grid shows a coded column; until then a coded cell shows its
//   code as stored.
// - A code the lists do not have shows as the last name of its list
//   ("冷轧带肋(G)", "套管冷挤压"). Cell and editor show the same name.
// - A grade that kwsteeljbopr::CheckSteelJb refuses changes nothing in the row.
#pragma once

#include "frame/export.h"

#include <grid/dataset_grid.h>

class KWCOMMONUI_API CGridCtrl_CalReaultGrid : public CGridCtrlForDataSet {
public:
    CGridCtrl_CalReaultGrid();
    ~CGridCtrl_CalReaultGrid() override;

    // Gives the coded columns pick lists of the names; nothing while the grid has no rows.
    void InitInputMode();
    // The standard-mode flag; the grid's own rules do not read it.
    void Set11G(int flag) { m_n11G = flag; }
    int Get11G() const { return m_n11G; }

    using CGridCtrlForDataSet::GetListValue;
    // The code of the first name equal to text; the text itself when none is.
    CString GetListValue(CString text, const CStringArray& names, const CStringArray& codes) const;

    BOOL PreTranslateMessage(MSG* msg) override;
    CString GetEditText(CGridCell cell) override;
    void SetEditText(CGridCell cell, CString& text) override;
    CString GetCellText(CGridCell cell) override;

protected:
    DECLARE_MESSAGE_MAP()

    // Appends the grade and joint-type lists (a second call appends them again).
    void InitAry();
    int CheckSteelJb(const CString& code);
    CString ConvertSteelJb(CString code);

    int m_n11G = 0;
    CStringArray m_aryJbName;
    CStringArray m_aryJbCode;
    CStringArray m_aryDjxsName;
    CStringArray m_aryDjxsCode;

private:
    // The name the coded column shows for the row, or the base text for other columns.
    CString CodedText(CGridCell cell);
};

namespace controls {

// The grade code a result row's stored "gjjb" is looked up by: a code of two
// characters is upper-cased and keeps only its first character unless it is
// BF, CF, EF, BE, CE or EE ("c3" is C, "B2" is B); then kwsteeljbopr's
// normal form.
CString ResultGradeLookupCode(const CString& stored);
// The "gjlx" a grade gives a row whose "resulttype" is 2: "1" for A, B, C, D
// and E, "4" for F, "2" for G, "" for every other code.
CString ResultRebarTypeOf(const CString& code);

}  // namespace controls
