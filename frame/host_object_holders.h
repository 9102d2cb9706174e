// Objects the host hands the library to hold, forward and close: the two
// report frames, the rebar main frame, the modeless dialogs to close
// together and the calculation rules' intermediate variables. The frames'
// windows are the host's; the holders only send them WM_CLOSE.
//
//   class CMyReport : public CReportInterface { ... };
//   CManageReportInterface::Instance()->SetYlReport(new CMyReport);  // the manager owns it
//   CManageReportInterface::Instance()->ShowYlReport(1);
//   CManageReportInterface::Release();                               // deletes it
#pragma once

#include "frame/export.h"

#include <mfc/array.h>
#include <mfc/wnd.h>

class NDataModelDataSet;

// The base of a host's report frame.
class KWCOMMONUI_API CReportInterface {
public:
    CReportInterface();
    CReportInterface(const CReportInterface& other);
    CReportInterface& operator=(const CReportInterface& other);
    virtual ~CReportInterface();

    virtual int LoadReportFrame();  // 1
    virtual void* GetFrame();       // the frame pointer
    virtual void ShowFrame_HasOpen(int mode);
    // Asks for the default printer without a dialog. None: "请先设置默认打印机，
    // 再进行报表预览。" and 0; otherwise LoadReportFrame's result.
    virtual int ShowFrame();
    // Sends WM_CLOSE to a frame window that still exists and forgets the frame.
    virtual void CloseFrame();
    virtual void SetNeedHz(int needHz);
    virtual void RemoveAllDataSource();

    void SetMode(int mode) { m_nMode = mode; }
    // Forgets the frame without touching its window.
    void ReleaseFrame() { m_pFrame = nullptr; }
    int HasOpen() const { return m_bHasOpen; }
    void SetHasOpen(int open) { m_bHasOpen = open; }

protected:
    CWnd* m_pFrame;  // set by the derived class
    int m_bNeedHz;
    int m_nMode;
    int m_bHasOpen;
};

// Holds the Yl and the Fc report and owns them: a report replaced or still
// held at Release is deleted, once even when one object is held as both.
// Every operation on a report that is not set does nothing and answers null or 0.
class KWCOMMONUI_API CManageReportInterface {
public:
    static CManageReportInterface* Instance();
    static void Release();
    virtual ~CManageReportInterface();

    void SetYlReport(CReportInterface* report);
    void* GetYlReportWnd();
    void LoadYlReportFrame();
    // An open report gets ShowFrame_HasOpen(3) only; otherwise it is closed,
    // given the mode and shown, and marked open when showing succeeded.
    void ShowYlReport(int mode);
    void ShowFrame_Yl_HasOpen(int mode);
    void CloseYlReport();
    void ReleaseYlReport();
    int YlReportHasOpen();
    void SetYlReportHasOpen(int open);

    void SetFcReport(CReportInterface* report);
    void* GetFcReportWnd();
    void LoadFcReportFrame();
    void ShowFcReport(int mode);
    void ShowFrame_Fc_HasOpen(int mode);
    void CloseFcReport();
    void ReleaseFcReport();
    int FcReportHasOpen();
    void SetFcReportHasOpen(int open);
    void SetFcNeedHz(int needHz);

    // The Yl report's, then the Fc report's.
    void RemoveAllDataSource();

private:
    CManageReportInterface();
    CManageReportInterface(const CManageReportInterface&) = delete;
    CManageReportInterface& operator=(const CManageReportInterface&) = delete;
    static CManageReportInterface* m_pInstance;
    CReportInterface* m_pYlReport;
    CReportInterface* m_pFcReport;
};

// The base of the host's rebar main frame.
class KWCOMMONUI_API CSteelMainUIInterface {
public:
    CSteelMainUIInterface();
    CSteelMainUIInterface(const CSteelMainUIInterface& other);
    CSteelMainUIInterface& operator=(const CSteelMainUIInterface& other);
    virtual ~CSteelMainUIInterface();

    virtual void LoadMainFrame();
    // The frame pointer while its window exists, else null.
    virtual void* GetMainFrame();
    // Sends WM_CLOSE to a frame window that still exists and forgets the frame.
    virtual void CloseMainFrame();
    virtual void DoCal(const CUIntArray& items);

    void ReleaseFrame() { m_pFrame = nullptr; }

protected:
    CWnd* m_pFrame;  // set by the derived class
};

// Holds the main frame: the frame still held at Release is deleted, a frame
// replaced by another is not (it stays the host's). Each operation does
// nothing while none is set.
class KWCOMMONUI_API CManageSteelMainFrame {
public:
    static CManageSteelMainFrame* Instance();
    static void Release();
    virtual ~CManageSteelMainFrame();

    void SetSteelMainFrame(CSteelMainUIInterface* frame);
    void ShowSteelMainFrame();
    void CloseSteelMainFrame();
    void* GetSteelMainFrame();
    void ReleaseMainFrame();
    void DoCal(const CUIntArray& items);

private:
    CManageSteelMainFrame();
    CManageSteelMainFrame(const CManageSteelMainFrame&) = delete;
    CManageSteelMainFrame& operator=(const CManageSteelMainFrame&) = delete;
    static CManageSteelMainFrame* m_pInstance;
    CSteelMainUIInterface* m_pMainFrame;
};

// The host's modeless dialogs, closed together.
class KWCOMMONUI_API CManageModellessDialogInterface {
public:
    static CManageModellessDialogInterface* Instance() { return &s_instance; }
    CManageModellessDialogInterface(const CManageModellessDialogInterface& other);
    CManageModellessDialogInterface& operator=(const CManageModellessDialogInterface& other);

    // Appends the window unless it is held already.
    void RegModellessDialog(HWND window);
    // Sends WM_CLOSE to every held window that still exists, in the order
    // they were registered, then forgets them all.
    void HideModelLessDialog();

    static CManageModellessDialogInterface s_instance;

protected:
    CManageModellessDialogInterface();

private:
    CArray<HWND, HWND> m_dialogs;
};

// The intermediate variables of the calculation rules as a name/value dataset.
class KWCOMMONUI_API CMangeMidstVariable {
public:
    static CMangeMidstVariable* Instance();
    static void Release();
    virtual ~CMangeMidstVariable();

    // A new dataset with the text fields "name" and "value"; the caller owns it.
    NDataModelDataSet* GetEmptyDataSet();
    // Empties the dataset and fills it with one row per named variable of the
    // set (a position without a name is skipped). 0 for a null dataset and,
    // with the dataset emptied, for a set the rules do not have.
    int GetDataSet(int unused, int variableSet, NDataModelDataSet* dataset);

private:
    CMangeMidstVariable() = default;
    CMangeMidstVariable(const CMangeMidstVariable&) = delete;
    CMangeMidstVariable& operator=(const CMangeMidstVariable&) = delete;
    static CMangeMidstVariable* m_pInstance;
};
