// A tooltip for a control, mixed into the control's class:
//
//   class CMyEdit : public CEdit, public CControlToolTipControl {
//       CWnd* GetToolTipParentWnd() override { return this; }
//       BOOL PreTranslateMessage(MSG* msg) override {
//           InitToolTip();
//           m_ToolTip.RelayEvent(msg);  // TTM_RELAYEVENT, wParam 0, lParam the message
//           return CEdit::PreTranslateMessage(msg);
//       }
//   };
//
// The mix-in is no window of its own. It owns one tooltip control whose one
// tool is the whole of the owner's window (GetToolTipParentWnd), showing the
// text given to SetToolTipText; with an empty text (the start) it shows
// nothing. The tooltip is made on the first InitToolTip that finds the
// owner's window, and goes when that window goes.
#pragma once

#include "baseclass/export.h"

#include <mfc/controls.h>

class KWBASECLASS_API CControlToolTipControl {
public:
    CControlToolTipControl() = default;
    virtual ~CControlToolTipControl();
    CControlToolTipControl(const CControlToolTipControl&) = delete;
    CControlToolTipControl& operator=(const CControlToolTipControl&) = delete;

    // Makes the tooltip once the owner's window exists. Cheap and harmless
    // to call again and again (before every relayed message): once the
    // tooltip exists, or while the owner has no window, it returns at once.
    void InitToolTip();

    // The window the tooltip belongs to and describes: each control answers
    // with itself.
    virtual CWnd* GetToolTipParentWnd() = 0;

    // The text the tooltip shows over the owner's window; empty shows no tip.
    // Kept for a tooltip not made yet, and shown by one that exists.
    void SetToolTipText(const CString& text);

protected:
    CToolTipCtrl m_ToolTip;

private:
    CString m_strToolTipText;
};
