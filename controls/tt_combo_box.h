// A combo box that shows an item's whole text in a small tip when it does
// not fit (in the dropped list, in the edit part, on the closed combo's
// face), can give items tips of their own, keeps disabled items from being
// chosen, can align its dropped list left, right or in the middle, and edits
// a parameter value as CParmControlComboBox does. One tip window, hidden by
// a timer, serves every instance.
//
//   CTTComboBox m_kind;                // bound by SubclassDlgItem or DDX_Control
//   m_kind.SetDataList(L"直螺纹连接\\1;绑扎\\2;");
//   m_kind.SetDisabledItem(1, 1);      // 绑扎 cannot be chosen
//   m_kind.SetTipText(0, L"直径16及以上");
//
// The list and edit parts are hooked when the control is subclassed (with
// the tip switch on), and put back when the control goes, before its window
// or after it.
#pragma once

#include "controls/parm_controls.h"
#include "frame/export.h"

#include <mfc/gdi.h>
#include <mfc/map.h>

class KWCOMMONUI_API CTTComboBox : public CParmControlComboBox {
    DECLARE_DYNAMIC(CTTComboBox)
public:
    static const int alignLeft;
    static const int alignRight;
    static const int alignMiddle;

    CTTComboBox();
    ~CTTComboBox() override;

    // A new list forgets the disabled items and the tips of the old one.
    void SetDataList(CString list) override;
    void FreeDataList();

    // The tip switch: for the list and edit parts it counts when set before
    // the control is subclassed, for the combo's face at any time.
    void SetToolTip(int on) { m_bToolTip = on; }
    // The item's own tip; null removes it. Nothing before the list exists.
    void SetTipText(int position, LPCWSTR text);
    // How long every tip of every instance stays, in milliseconds (9000).
    static void SetTooltipDelay(unsigned int milliseconds) { m_nDelayTime = milliseconds; }
    static unsigned int GetTooltipDelay() { return m_nDelayTime; }
    void SetAlignStyle(int style) { m_nAlignStyle = style; }
    // Disables (flag non-zero) or enables the item; 0 for a position outside the list, else 1.
    int SetDisabledItem(int position, int flag);
    CWnd* GetEditBox();
    CWnd* GetListBox();

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // The one tip window, for a look from outside (null while none exists).
    static HWND TipWindow() { return m_tipWnd.GetSafeHwnd(); }

protected:
    void PreSubclassWindow() override;
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnMouseOver(WPARAM, LPARAM);
    afx_msg LRESULT OnMouseLeave(WPARAM, LPARAM);
    afx_msg void OnDropdown();
    // Any change of selection that lands on a disabled item moves on past
    // the disabled items, or back to the selection before.
    afx_msg BOOL OnSelChange();
    // A list that closes on a disabled item (the selection follows the
    // pointer) goes back to the last allowed selection.
    afx_msg BOOL OnCloseUp();
    // A selection the host sets counts as the last allowed one too.
    afx_msg LRESULT OnSetCurSel(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    static LRESULT CALLBACK HookListboxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK HookEditboxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK HookTipWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT callPrevious(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static void CreateTooltipWnd();
    static void DestroyTooltipWnd();
    static void HandleOnPaint(HWND tip);
    static void HideTip();
    // The pointer left the list or the edit part.
    static void leavePart();
    // Shows text over source's rectangle (client coordinates) unless it fits there.
    static void ShowTip(HWND source, CRect rect, const CString& text, bool explicitTip, bool keepBottom,
                        bool alwaysCapture);

    void InstallHookForListboxAndEditbox();
    void UninstallHooks();
    void HandleListboxMouseMove(HWND list, CPoint point);
    void HandleEditboxMouseOver(HWND edit);
    void AlignListBoxWithCombo();
    bool explicitTip(int position, CString& text) const;
    void keepAllowedSelection(int step);
    // Remembers the selection as the last allowed one, unless it is disabled or none.
    void noteAllowedSelection();

    HWND m_hListBox = nullptr;
    HWND m_hEditBox = nullptr;
    CRect m_rcButton;
    CUIntArray m_arrDisabled;
    CMap<int, int, CString, const CString&> m_mapTips;
    int m_bToolTip = 1;
    int m_nAlignStyle = 0;
    int m_nLastAllowed = -1;
    bool m_bWheeling = false;
    bool m_bListAligned = false;

    static CWnd m_tipWnd;
    static CFont m_font;
    static CMap<HWND, HWND, WNDPROC, WNDPROC> m_mapWndProc;
    static CMap<HWND, HWND, CTTComboBox*, CTTComboBox*> m_mapCombo;
    static unsigned int m_nDelayTime;
    static int m_isEnter;
    static int m_OriginalSel;
    static int m_nInstances;
};
