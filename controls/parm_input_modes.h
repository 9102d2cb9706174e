// The input modes of the component-parameter grid. A parameter row's
// InputMode names one description, which holds everything the mode does with
// the row's value (grid column 1): the editor it offers, the text its cell
// shows, the text its editor starts with, and how an edit is converted,
// checked and stored. The grid's own operations only find the row's mode and
// hand the work to it (CGridCtrl_ParmsValue::InputModeOf), so a grid of the
// family that words, lists or stores one mode differently gives that mode its
// own description, usually derived from the standard one:
//
//   class CSettingsMode : public CParmComputedMode {  // shown and edited as one fixed wording
//       CString CellText(CParmRow&) const override { return L"按设置计算"; }
//       ...
//   };
//   const CParmInputMode& CMyGrid::InputModeOf(int mode) const {
//       static const CSettingsMode settings;
//       return mode == controls::kModeSettings ? settings : CGridCtrl_ParmsValue::InputModeOf(mode);
//   }
//
// Descriptions hold no state: one object serves every row and every grid.
#pragma once

#include <grid/grid_parts.h>
#include <mfc/cstring.h>

class CGridCtrl_ParmsValue;

// One row of the grid's bound parameter dataset, as the input modes read,
// show and store it. Fields are read when asked for.
class CParmRow {
public:
    // dataRow: a row of the grid's bound dataset (from 1).
    CParmRow(CGridCtrl_ParmsValue& grid, int dataRow);

    CGridCtrl_ParmsValue& Grid() const { return m_grid; }
    int DataRow() const { return m_dataRow; }
    // The row's cell of the value column.
    CGridCell ValueCell() const;

    CString Text(const wchar_t* field) const;
    int Integer(const wchar_t* field) const;
    // InputMode read as a number (leading digits; 0 for text that is none).
    int Mode() const;
    CString Name() const;   // parmname
    CString Value() const;  // parmvalue
    // The value list of the list modes and the rule name of the value check
    // (may be empty): "listdata" and "checkreg", or where the grid takes them
    // (CGridCtrl_ParmsValue::ParmValueListOf, ParmRuleOf).
    CString ValueList() const;
    CString Rule() const;
    int DataType() const;        // datatype (controls::ParmDataType)
    int ComType() const;         // comtype
    CString InvalidMsg() const;  // InvalidMsg

    // What the dataset grid itself shows in the value cell.
    CString GridText() const;
    // Stores through the dataset grid, which refuses (and says so) a text the
    // field's type does not take.
    void GridStore(CString& text) const;
    // Writes the text straight into the value column's field.
    void WriteValue(const CString& text) const;
    // The parameter's value check (CheckParmValue_Regex) of a text.
    bool Passes(const CString& text) const;
    // The rule check alone: true when the text or the rule is empty, else
    // what the rule says of the text.
    bool PassesRule(const CString& text) const;
    // Refuses an edit: the editor shows the stored value again and the user
    // is told "输入不符合输入规则".
    void Refuse() const;

private:
    CGridCtrl_ParmsValue& m_grid;
    int m_dataRow;
};

// What one input mode does with a row's value.
class CParmInputMode {
public:
    virtual ~CParmInputMode();

    // The value column's edit style (GridEditStyle).
    virtual int EditStyle() const = 0;
    // Sets the value column's editor up for the row, once the edit style is
    // set; a mode that offers no typing ends a running edit.
    virtual void PrepareEditor(CParmRow& row) const;
    // The text the value cell shows.
    virtual CString CellText(CParmRow& row) const = 0;
    // The text the editor starts with, given the value column's stored
    // text: that text itself unless the mode words it.
    virtual CString EditText(CParmRow& row, const CString& stored) const;
    // Converts, checks and stores an edit; the conversions are left in text.
    // A text that fails its check is refused (CParmRow::Refuse).
    virtual void Store(CParmRow& row, CString& text) const = 0;
    // Whether the end of an in-place edit on the row is reported to the parent.
    virtual bool ReportsEdits() const { return true; }
    // Whether a long value can make the row two lines high.
    virtual bool WidensRow() const { return true; }
};

// Mode 1: typed text, checked, stored by the dataset grid.
class CParmTypedMode : public CParmInputMode {
public:
    int EditStyle() const override;
    CString CellText(CParmRow& row) const override;
    void Store(CParmRow& row, CString& text) const override;
};

// Modes 2 and 3: a pick list of the row's value list. A closed list (2)
// shows its last entry for a value it does not hold and stores the last
// value for a text it does not show; an open list (3) shows and stores such
// values as they are.
class CParmListMode : public CParmInputMode {
public:
    explicit CParmListMode(bool closed) : m_closed(closed) {}
    int EditStyle() const override;
    // The list's display texts become the column's pick list.
    void PrepareEditor(CParmRow& row) const override;
    CString CellText(CParmRow& row) const override;
    CString EditText(CParmRow& row, const CString& stored) const override;
    // The display text becomes its stored value, which is checked.
    void Store(CParmRow& row, CString& text) const override;

protected:
    // The row's list this mode offers, shows and converts through: its value list.
    virtual CString ListOf(CParmRow& row) const { return row.ValueList(); }
    // The display text of a stored value; the value itself with no list.
    CString DisplayText(CParmRow& row, const CString& stored) const;
    bool Closed() const { return m_closed; }

private:
    bool m_closed;
};

// Modes without an editor (4, 5, 6): an edit from the host is written
// straight into the dataset when the row has a rule and the text passes it,
// and dropped otherwise.
class CParmNoEditorMode : public CParmInputMode {
public:
    int EditStyle() const override;
    void Store(CParmRow& row, CString& text) const override;
};

// Mode 4: computed by the program, shown as a fixed wording that never
// widens the row; edits of such a row are not reported.
class CParmComputedMode : public CParmNoEditorMode {
public:
    CString CellText(CParmRow& row) const override;
    CString EditText(CParmRow& row, const CString& stored) const override;
    bool ReportsEdits() const override { return false; }
    bool WidensRow() const override { return false; }
};

// Mode 5: set through the cell button; the cell shows the dataset grid's text.
class CParmButtonMode : public CParmNoEditorMode {
public:
    CString CellText(CParmRow& row) const override;
};

// Mode 6: the number of a rebar-shape diagram, shown by its name in the open
// project's standard.
class CParmDiagramMode : public CParmNoEditorMode {
public:
    CString CellText(CParmRow& row) const override;
    CString EditText(CParmRow& row, const CString& stored) const override;
};

// Mode 7: shown as stored like typed text, but with no editor, and any text
// the host stores is taken unchecked.
class CParmFreeMode : public CParmTypedMode {
public:
    int EditStyle() const override;
    void Store(CParmRow& row, CString& text) const override;
};

// Every other mode number: typed text, but shown by the dataset grid and
// checked only by its rule.
class CParmOtherMode : public CParmTypedMode {
public:
    CString CellText(CParmRow& row) const override;
    void Store(CParmRow& row, CString& text) const override;
};

// The component-parameter grid's description of a mode number.
const CParmInputMode& StandardParmInputMode(int mode);
