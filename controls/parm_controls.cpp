#include "controls/parm_controls.h"

#include "controls/parm_control_rules.h"
#include "frame/globel_function.h"

#include <baseclass/fun.h>
#include <grid/value_list.h>
#include <logicdata/message_box.h>

#include <algorithm>

using namespace controls;

namespace {

const wchar_t kRuleBroken[] = L"输入不符合输入规则,请重新输入如";

// Tells the user the text breaks the rule; after OK the control gets the
// focus back. The focus is given back once the focus change that took it
// away has finished, so the control does not lose it a second time.
void refuse(CWnd& control, const CString& sample) {
    if (UIFunction::KWMessageBox(kRuleBroken + sample, CString(), 0) != IDOK) return;
    if (CWnd* parent = control.GetParent())
        parent->PostMessage(WM_NEXTDLGCTL, WPARAM(control.m_hWnd), TRUE);
    else
        control.SetFocus();
}

}  // namespace

// ---------------------------------------------------------------------------
// check box

IMPLEMENT_DYNAMIC(CParmControlButton, CButton)

BEGIN_MESSAGE_MAP(CParmControlButton, CButton)
END_MESSAGE_MAP()

CParmControlButton::CParmControlButton() = default;
CParmControlButton::~CParmControlButton() = default;

void CParmControlButton::SetDataList(CString pair) { KwMfc::Fun::SplitCString(pair, L'\\', m_pair); }

CString CParmControlButton::GetValue() { return PairValue(m_pair, GetCheck() != BST_UNCHECKED); }

void CParmControlButton::SetValue(CString value) {
    const int check = PairCheckFor(m_pair, value);
    if (check >= 0) SetCheck(check);
}

BOOL CParmControlButton::PreTranslateMessage(MSG* msg) {
    InitToolTip();
    m_ToolTip.RelayEvent(msg);
    return CWnd::PreTranslateMessage(msg);
}

// ---------------------------------------------------------------------------
// combo box

IMPLEMENT_DYNAMIC(CParmControlComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CParmControlComboBox, CComboBox)
    ON_CONTROL_REFLECT(CBN_KILLFOCUS, &CParmControlComboBox::OnKillFocusComboBox)
END_MESSAGE_MAP()

CParmControlComboBox::CParmControlComboBox() = default;
CParmControlComboBox::~CParmControlComboBox() = default;

void CParmControlComboBox::SetDataList(CString list) {
    FreeDataList();
    m_dataList = list;
    KwMfc::Fun::SplitCString(list, L';', m_entries);
    kwgrid::SplitValueList(list, m_values, m_texts);
    for (INT_PTR i = 0; i < m_texts.GetSize(); ++i) AddString(m_texts[i]);
}

void CParmControlComboBox::showValue(const CString& value, bool post) {
    const int index = m_allowEdit ? -1 : ValueIndexOf(m_values, value);
    if (index >= 0) {
        if (post)
            PostMessage(CB_SETCURSEL, WPARAM(index));
        else
            SendMessage(CB_SETCURSEL, WPARAM(index));
        return;
    }
    // A value of no entry must not leave an old entry selected, or GetValue
    // would give that entry's value back.
    if (!m_allowEdit) SendMessage(CB_SETCURSEL, WPARAM(-1));
    SetWindowText(value);
    m_curText = value;
}

void CParmControlComboBox::SetValue(CString value) { showValue(value, false); }

void CParmControlComboBox::SetValue_Post(CString value) { showValue(value, true); }

CString CParmControlComboBox::GetValue() {
    const int index = int(SendMessage(CB_GETCURSEL));
    if (index >= 0 && index < m_values.GetSize()) return m_values[index];
    return GetWindowText();
}

void CParmControlComboBox::FreeDataList() {
    if (m_hWnd) SendMessage(CB_RESETCONTENT);
    m_values.RemoveAll();
    m_texts.RemoveAll();
    m_entries.RemoveAll();
}

void CParmControlComboBox::SetValueArray(CStringArray& texts, CStringArray& values) {
    const INT_PTR count = std::min(texts.GetSize(), values.GetSize());
    for (INT_PTR i = 0; i < count; ++i) {
        AddString(texts[i]);
        m_texts.Add(texts[i]);
        m_values.Add(values[i]);
    }
}

void CParmControlComboBox::GetValueArray(CStringArray& texts, CStringArray& values) {
    texts.Copy(m_texts);
    values.Copy(m_values);
}

void CParmControlComboBox::OnKillFocusComboBox() {
    // The focus passing from the combo box to its own edit part is no leaving.
    const HWND focus = ::GetFocus();
    if (focus && (focus == m_hWnd || ::IsChild(m_hWnd, focus))) return;
    UpdateData(FALSE);
    const CString text = GetWindowText();
    if (m_ruleName.IsEmpty()) return;
    if (Globel_Function::CheckRegex_RegName(text, m_ruleName)) return;
    refuse(*this, text);
}

BOOL CParmControlComboBox::PreTranslateMessage(MSG* msg) {
    InitToolTip();
    m_ToolTip.RelayEvent(msg);
    return CWnd::PreTranslateMessage(msg);
}

// ---------------------------------------------------------------------------
// colour combo box

IMPLEMENT_DYNAMIC(CParmControlColorComboBox, CComboBox)

// Straight to CWnd's: the colour combo box runs no check of its own text.
BEGIN_MESSAGE_MAP(CParmControlColorComboBox, CWnd)
END_MESSAGE_MAP()

CParmControlColorComboBox::CParmControlColorComboBox() = default;
CParmControlColorComboBox::~CParmControlColorComboBox() { ReleaseData(); }

void CParmControlColorComboBox::SetDataList(CString list) {
    ReleaseData();
    CParmControlComboBox::SetDataList(list);
    for (INT_PTR i = 0; i < m_values.GetSize(); ++i) {
        auto* data = new ItemData;
        data->key = _wtoi(m_values[i]);
        data->caption = m_texts[i];
        m_itemData.Add(data);
    }
}

void CParmControlColorComboBox::SetItemColor(int key, COLORREF color) {
    for (INT_PTR i = 0; i < m_itemData.GetSize(); ++i)
        if (m_itemData[i]->key == key) {
            m_itemData[i]->color = color;
            return;
        }
}

COLORREF CParmControlColorComboBox::GetItemColor(int key, CString& caption) {
    for (INT_PTR i = 0; i < m_itemData.GetSize(); ++i)
        if (m_itemData[i]->key == key) {
            caption = m_itemData[i]->caption;
            return m_itemData[i]->color;
        }
    return 0xFFFFFF;
}

int CParmControlColorComboBox::AddItem(int index, CString text, DWORD data) {
    AddString(text);
    SetItemData(index, data);
    return index;
}

void CParmControlColorComboBox::ReleaseData() {
    for (INT_PTR i = 0; i < m_itemData.GetSize(); ++i) delete m_itemData[i];
    m_itemData.RemoveAll();
}

void CParmControlColorComboBox::DrawItem(LPDRAWITEMSTRUCT item) {
    CDC dc;
    dc.Attach(item->hDC);
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    const int id = int(item->itemID);
    const bool real = id != -1;
    CString caption;
    COLORREF color = 0xFFFFFF;
    if (real) {
        // The colour is the record's of the item's value; the text is the
        // item's own, which stays right for items of no record and for
        // values that are no numbers.
        CString recordCaption;
        if (id < m_values.GetSize()) color = GetItemColor(_wtoi(m_values[id]), recordCaption);
        GetLBText(id, caption);
    }
    CRect rect(item->rcItem);
    dc.SetBkMode(TRANSPARENT);
    if (item->itemState & ODS_SELECTED) {
        dc.SetBkColor(highlight);
        dc.FillSolidRect(rect, highlight);
    } else if (real) {
        dc.SetBkColor(color);
        dc.FillSolidRect(rect, color);
    }
    if (item->itemState & ODS_FOCUS) dc.DrawFocusRect(rect);
    if (real) dc.DrawText(caption, rect, DT_SINGLELINE | DT_VCENTER);
    dc.Detach();
}

// ---------------------------------------------------------------------------
// edit box

IMPLEMENT_DYNAMIC(CParmControlEdit, CEdit)

BEGIN_MESSAGE_MAP(CParmControlEdit, CEdit)
    ON_CONTROL_REFLECT(EN_KILLFOCUS, &CParmControlEdit::OnKillfocus)
END_MESSAGE_MAP()

CParmControlEdit::CParmControlEdit() = default;
CParmControlEdit::~CParmControlEdit() = default;

void CParmControlEdit::SetValue(CString value) {
    m_value = value;
    SetWindowText(value);
}

CString CParmControlEdit::GetValue() {
    m_value = GetWindowText();
    return m_value;
}

void CParmControlEdit::SetAllowEdit(int allow) {
    m_allowEdit = allow;
    SendMessage(EM_SETREADONLY, allow ? FALSE : TRUE);
}

void CParmControlEdit::OnKillfocus() {
    const CString text = GetWindowText();
    if (m_ruleName.IsEmpty()) return;
    if (Globel_Function::CheckRegex_RegName(text, m_ruleName)) return;
    refuse(*this, m_value);
}

BOOL CParmControlEdit::PreTranslateMessage(MSG* msg) {
    InitToolTip();
    m_ToolTip.RelayEvent(msg);
    return CWnd::PreTranslateMessage(msg);
}
