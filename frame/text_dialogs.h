// The library's one-line text dialogs: a named value, a text to edit and a
// text to show.
#pragma once

#include <mfc/controls.h>
#include <mfc/dialog.h>

// Asks for one named text value and refuses an empty one.
class CDlg_Common : public CDialog {
public:
    explicit CDlg_Common(CWnd* parent = nullptr);
    ~CDlg_Common() override;

    // Written by the opener before the dialog runs.
    CString m_strCaption;
    CString m_strLabel;
    CString m_strValue;

    // The value: after OK the text entered, otherwise the opener's.
    const CString& GetValue() const { return m_strValue; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // An empty value is refused with a message; the dialog stays open.
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    CStatic m_staticLabel;
    CEdit m_editValue;
};

// Edits one text.
class CDialog_SimpleText : public CDialog {
public:
    explicit CDialog_SimpleText(CWnd* parent = nullptr);
    ~CDialog_SimpleText() override;

    void SetInfo(const CString& caption, const CString& text);
    // The text: after OK the edited one, otherwise the one given.
    const CString& GetInfo() const { return m_strText; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    CString m_strCaption;
    CString m_strText;
};

// Shows one text, in an edit that is enabled only when asked; OK and Esc close it.
class CDialog_TextMsg : public CDialog {
public:
    explicit CDialog_TextMsg(CWnd* parent = nullptr);
    ~CDialog_TextMsg() override;

    void SetInfo(const CString& caption, const CString& text, int enableEdit);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    CEdit m_editText;
    CString m_strCaption;
    CString m_strText;
    int m_nEnable = 0;
};
