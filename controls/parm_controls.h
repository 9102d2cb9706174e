// Validating parameter controls: a dialog subclasses one of its items with
// one of these to edit one parameter value.
//
//   CParmControlComboBox m_kind;                 // a combo made without CBS_SORT
//   m_kind.SubclassDlgItem(IDC_KIND, this);
//   m_kind.SetDataList(L"是\\1;否\\0;");         // display text \ value ; ...
//   m_kind.SetRegularExp(L"zhengshu");           // checked when it loses the focus
//   m_kind.SetValue(L"1");                       // selects 是
//   ... m_kind.GetValue() ...                    // "1", or the typed text
//
// Value lists are read as the grids read them (kwgrid::SplitValueList): an
// entry without a backslash is its own text and value, parts after the
// second are ignored, an empty entry adds nothing. A check box takes a value
// pair, off-value \ on-value.
//
// The combo box and the edit check their text against their rule
// (Globel_Function::CheckRegex_RegName) when they lose the focus; a text that
// fails is kept, the user is told "输入不符合输入规则,请重新输入如..." and,
// after OK, the focus comes back. The kill-focus notification is consumed:
// the parent never sees it. The controls send nothing else to the parent.
// Every control relays its messages to its tooltip (CControlToolTipControl).
#pragma once

#include "frame/export.h"

#include <baseclass/control_tooltip.h>
#include <mfc/afx.h>

// A check box whose two states stand for the two values of a pair.
class KWCOMMONUI_API CParmControlButton : public CButton, public CControlToolTipControl {
    DECLARE_DYNAMIC(CParmControlButton)
public:
    CParmControlButton();
    ~CParmControlButton() override;

    // The pair "off\on"; its parts replace the old ones.
    void SetDataList(CString pair);
    // Ticked (indeterminate counts as ticked): the on-value, "1" without one;
    // cleared: the off-value, "0" without one.
    CString GetValue();
    // With both values: the off-value clears the box, the on-value ticks it
    // (exact match); anything else, or a pair of fewer parts, changes nothing.
    void SetValue(CString value);

    BOOL PreTranslateMessage(MSG* msg) override;
    CWnd* GetToolTipParentWnd() override { return this; }

protected:
    CStringArray m_pair;

    DECLARE_MESSAGE_MAP()
};

// A combo box filled from a value list: item i shows text i and stands for value i.
class KWCOMMONUI_API CParmControlComboBox : public CComboBox, public CControlToolTipControl {
    DECLARE_DYNAMIC(CParmControlComboBox)
public:
    CParmControlComboBox();
    ~CParmControlComboBox() override;

    // Empties the items and fills them from the list, which is kept.
    virtual void SetDataList(CString list);
    // Free edit: shows the value as text. Otherwise selects the first item
    // whose value equals it ignoring case; a value that matches none clears
    // the selection and is shown as text.
    void SetValue(CString value);
    // The same, with the selection posted: it takes effect after the
    // messages already queued.
    void SetValue_Post(CString value);
    // The selected item's value; with none, the window text.
    CString GetValue();
    void FreeDataList();
    // Appends items without emptying first, pair by pair up to the shorter array.
    void SetValueArray(CStringArray& texts, CStringArray& values);
    void GetValueArray(CStringArray& texts, CStringArray& values);
    void SetAllowEdit(int allow) { m_allowEdit = allow; }
    // The rule name of the check; empty checks nothing.
    void SetRegularExp(CString ruleName) { m_ruleName = ruleName; }

    BOOL PreTranslateMessage(MSG* msg) override;
    CWnd* GetToolTipParentWnd() override { return this; }

protected:
    void OnKillFocusComboBox();
    void showValue(const CString& value, bool post);

    CString m_curText;
    CString m_dataList;
    CStringArray m_entries;
    CStringArray m_values;
    CStringArray m_texts;
    int m_allowEdit = 0;
    CString m_ruleName;

    DECLARE_MESSAGE_MAP()
};

// An owner-drawn combo box (the host gives it CBS_OWNERDRAWFIXED) that
// paints every item on the colour of the record keyed by the item's value
// (_wtoi). It does not check its text against a rule.
class KWCOMMONUI_API CParmControlColorComboBox : public CParmControlComboBox {
    DECLARE_DYNAMIC(CParmControlColorComboBox)
public:
    struct ItemData {
        int key = 0;
        CString caption;
        COLORREF color = 0xFFFFFF;
    };

    CParmControlColorComboBox();
    ~CParmControlColorComboBox() override;

    // The base's fill, then one white record per entry.
    void SetDataList(CString list) override;
    // The first record of the key takes the colour; no record, no effect.
    void SetItemColor(int key, COLORREF color);
    // The first record of the key: its caption and colour; none: 0xFFFFFF
    // and the caption unchanged.
    COLORREF GetItemColor(int key, CString& caption);
    void DeleteItemColor(int key) { SetItemColor(key, 0xFFFFFF); }

    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    int AddItem(int index, CString text, DWORD data);
    void ReleaseData();

    CArray<ItemData*> m_itemData;

    DECLARE_MESSAGE_MAP()
};

// An edit box checked against its rule when it loses the focus.
class KWCOMMONUI_API CParmControlEdit : public CEdit, public CControlToolTipControl {
    DECLARE_DYNAMIC(CParmControlEdit)
public:
    CParmControlEdit();
    ~CParmControlEdit() override;

    void SetValue(CString value);
    // The window text, kept as the value.
    CString GetValue();
    // 0 makes the box read-only.
    void SetAllowEdit(int allow);
    void SetParmType(int type) { m_parmType = type; }
    int GetParmType() const { return m_parmType; }
    void SetDisInfo(CString info) { m_disInfo = info; }
    CString GetDisInfo() const { return m_disInfo; }
    void SetRegularExp(CString ruleName) { m_ruleName = ruleName; }
    CString GetRegularExp() const { return m_ruleName; }

    BOOL PreTranslateMessage(MSG* msg) override;
    CWnd* GetToolTipParentWnd() override { return this; }

protected:
    // The message's sample is the last value set or read.
    void OnKillfocus();

    int m_parmType = 0;
    CString m_value;
    CString m_ruleName;
    CString m_disInfo;
    int m_allowEdit = 1;

    DECLARE_MESSAGE_MAP()
};
