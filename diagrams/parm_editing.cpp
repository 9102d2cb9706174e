// The checks of an in-place edit and the recomputation of linked parameters.
#include "diagrams/link_expressions.h"
#include "diagrams/vector_view_parm_parms.h"
#include "frame/globel_function.h"
#include "frame/specconst_reg_manager.h"

#include <baseclass/calc.h>
#include <baseclass/fun.h>
#include <baseclass/number_text.h>
#include <logicdata/message_box.h>
#include <reginfo/kw_reg_opr.h>

namespace {

constexpr const wchar_t* kRuleBrokenMessage = L"输入不符合输入规则,请重新输入如";

// The refusal message, with the rule when the debug switch is on.
CString ruleBrokenMessage(const CString& currentText, const CString& rule) {
    // currentText is the parameter's own text, not the refused input; it ends the message as the
    // sample to follow.
    CString message = kRuleBrokenMessage + currentText;
    CString showDebug = L"0";
    if (Globel_Function::ReadKWConfigInfo(L"Debug", L"bShowDebugInfo", showDebug) && showDebug == L"1")
        message += L" 使用正则表达式为:" + rule;
    return message;
}

}  // namespace

// Returns 1 to accept the edit and 0 to refuse it. The typed text is normalised, checked against
// the rule, then run through the link items; the colour changes only after these have passed.
int CVectorViewParm_Parms::OnAcceptEditData(CTextParm* parm, CString text) {
    if (!parm || !m_pEditor) return 0;
    const CString before = parm->GetText();
    const CString rule = parm->GetParmRegularExp();
    const int type = parm->GetParmType();
    CString typed;
    m_pEditor->GetEditText(typed);
    // Upper-casing and trimming come before the check, and the result goes back into the editor,
    // so the text checked is also the text the editor shows.
    if (type == 1 || CKwRegOpr::IsSteelReg(rule)) typed.MakeUpper();
    typed.Trim();
    m_pEditor->SetEditText(typed);

    if (!CheckParmValue_Regex(parm->GetParmName(), typed, rule)) {
        const CString message = ruleBrokenMessage(parm->GetText(), rule);
        m_pEditor->SetWindowText(parm->GetText());
        m_pEditor->SelectAllText();
        if (UIFunction::KWMessageBox(message, CString(), 0) == IDOK) return 0;
    }

    const CString links = parm->GetParmModifedLinkExp();
    if (!links.IsEmpty()) {
        // Kept before SetParmValue overwrites it: ReSumParmValue puts it back into the editor when
        // a comparison fails.
        m_strOldValue = parm->GetText();
        // The expressions see the new value.
        SetParmValue(parm->GetParmName(), typed);
        CStringArray items;
        KwMfc::Fun::SplitCString(links, L'|', items);
        // The items run from left to right, so a later one computes with what an earlier one
        // assigned; the first that fails stops the rest and refuses the edit.
        for (INT_PTR i = 0; i < items.GetSize(); ++i)
            if (!ReSumParmValue(parm, items[i])) return 0;
    }

    // Marked against the text before the edit: the link step has already
    // written the new text into the parameter.
    if (text != before) parm->SetPenColor(m_ModifColor);
    return 1;
}

// The base class is told even for a null parameter; the work after it needs one.
void CVectorViewParm_Parms::OnEndEdit(CTextParm* parm) {
    CVectorViewParm::OnEndEdit(parm);
    if (!parm) return;
    if (parm->GetParmType() == 1) {
        CString text = parm->GetText();
        parm->SetText(text.MakeUpper());
    }
    m_nEditState = 0;
    CWnd* parent = GetParent();
    if (!parent) return;
    // The structure may live on the stack because SendMessage returns only after the parent has
    // handled it. A receiver casts the NMHDR pointer back to NMParmEdit, so hdr has to stay the
    // first member.
    NMParmEdit notify{};
    notify.hdr.hwndFrom = GetSafeHwnd();
    notify.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    notify.hdr.code = UINT(kParmEditedCode);
    notify.strParmName = parm->GetParmName();
    notify.strParmText = parm->GetText();
    parent->SendMessage(WM_NOTIFY, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&notify));
}

// The first case that fits decides: an empty value passes only where there is no rule, a rule
// alone judges any other value, and without a rule two names go to the special-constant check
// while the others pass.
int CVectorViewParm_Parms::CheckParmValue_Regex(const CString& name, const CString& value, const CString& rule) {
    if (value.IsEmpty()) return rule.IsEmpty() ? 1 : 0;
    if (!rule.IsEmpty()) return Globel_Function::CheckRegex_RegName(value, rule);
    double number = 0.0;
    if (name == L"wzcd6") return CSpecConst_RegManager::Instance()->CheckString_SpecConst(-1, L"", value, number);
    if (name == L"zsc") return CSpecConst_RegManager::Instance()->CheckString_SpecConst(-1, L"H1", value, number);
    return 1;
}

// Works one link item out, returning 1 when it was assigned or holds. Example for a type 2
// parameter: "L>=A+B" with A = 100 and B = 50 becomes "100+50" and computes 150; an L of 120 fails
// the comparison, so the old text returns to the editor and the result is 0.
int CVectorViewParm_Parms::ReSumParmValue(CTextParm* parm, const CString& item) {
    if (!parm) return 0;
    diagrams::LinkItem link;
    if (!diagrams::ParseLinkItem(item, link)) {
        UIFunction::KWMessageBox(L"特殊情况!", CString(), 0);
        return 0;
    }
    const CString substituted = diagrams::SubstituteNames(link.expression,
                                                          [this](const CString& name) { return GetParmValue(name); });
    CString computed;
    // The type of the edited parameter decides, not that of the target: type 2 calculates, type 3
    // takes the substituted text as it stands. For another type the result stays empty, which a
    // comparison reads as 0.
    if (parm->GetParmType() == 2)
        computed = KwMfc::Fun::DoubleToString(kwcommon::Calc(substituted), 3);
    else if (parm->GetParmType() == 3)
        computed = substituted;

    if (link.op == diagrams::kAssign) {
        SetParmValue(link.target, computed);
    } else {
        const double target = diagrams::LeadingNumber(GetParmValue(link.target));
        if (!diagrams::ComparisonHolds(link.op, target, diagrams::LeadingNumber(computed))) {
            const bool greater = link.op == diagrams::kGreater || link.op == diagrams::kGreaterEqual;
            // The message shows the expression with its names, not the computed number, and has
            // one wording for both the strict and the inclusive operator.
            const CString message = link.target + (greater ? L"应大于" : L"应小于") + link.expression;
            if (m_pEditor) {
                m_pEditor->SetWindowText(m_strOldValue);
                m_pEditor->SelectAllText();
            }
            UIFunction::KWMessageBox(message, CString(), 0);
            return 0;
        }
    }
    if (GetSafeHwnd()) Invalidate(TRUE);
    return 1;
}
