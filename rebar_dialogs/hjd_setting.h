// CDlg_Hjd_Setting: the post-pour-strip schemes of one section kind. A
// scheme has a name, the beam-width and beam-height ranges it applies to,
// a section drawing whose dimension texts the user edits on the drawing,
// and rebar rows shown in a grid and edited one row at a time (the values
// dialog, CDlg_Hjd_SetValue). The section box switches between the seven
// section types of the kind's family; the scheme list adds, copies,
// modifies and deletes schemes. Which of them a kind has, and where the
// controls go, is the kind's form (hjd_form.h).
//
// The schemes come in and go out as the XML of a scheme dataset
// (CHjdDataSetOpr::constdata fields); an empty text starts from the
// defaults of the kind, a damaged one is reported and the defaults are
// used. Switching the section type asks first, since it drops every edit.
#pragma once

#include "controls/parm_controls.h"
#include "diagrams/vector_diagram_list.h"
#include "frame/export.h"
#include "rebar_dialogs/hjd_form.h"

#include <dataservice/hjd_tables.h>
#include <grid/dataset_grid.h>
#include <kernel/dialog_common.h>
#include <mfc/controls.h>

#include <memory>
#include <vector>

class KWCOMMONUI_API CDlg_Hjd_Setting : public CDialog_Common {
public:
    explicit CDlg_Hjd_Setting(CWnd* parent = nullptr);
    ~CDlg_Hjd_Setting() override;
    CDlg_Hjd_Setting(const CDlg_Hjd_Setting&) = delete;
    CDlg_Hjd_Setting& operator=(const CDlg_Hjd_Setting&) = delete;

    void SetTitle(const CString& title) { m_strTitle = title; }
    void SetType(const CHjdDataSetOpr::CType& kind) { m_nType = kind; }
    void SetDataSetXml(const CString& xml) { m_strXml = xml; }
    void SetGroupCaption(const CString& caption) { m_strGroupCaption = caption; }
    // The scheme dataset as XML after the dialog closed.
    CString GetDataSetXml() const { return m_strXml; }

    CParmControlComboBox m_section;
    CStatic m_sectionLabel;
    CButton m_ok;
    CButton m_cancel;
    CTreeCtrl m_tree;
    CButton m_schemeGroup;
    CButton m_mainGroup;
    CButton m_modify;
    CButton m_delete;
    CButton m_add;
    CButton m_copy;
    CVectorDiagram m_drawing;
    CGridCtrlForDataSet m_grid;

protected:
    DECLARE_MESSAGE_MAP()

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnAdd();
    afx_msg void OnCopy();
    afx_msg void OnModify();
    afx_msg void OnDelete();
    afx_msg void OnSectionChanged();
    afx_msg void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnGridPicked(NMHDR* header, LRESULT* result);
    afx_msg void OnSize(UINT type, int cx, int cy);

    // The scheme of a tree item: its row and its two ranges.
    struct SchemeItem {
        int row = 0;
        CString width;
        CString height;
    };

    bool CurrentInRange() const;
    void LayOut();
    void FillSection();
    void LoadSchemes();
    void FillTree();
    void FreeItems();
    HTREEITEM AppendItem(const CString& name, int row, const CString& width, const CString& height);
    void PickTypeFromData();
    void ShowScheme();
    void ShowDrawing(int row);
    void StoreScheme();
    void StoreDrawing(int row);
    // The rebar rows of the current scheme (loading, storing, editing one).
    void LoadRows();
    void StoreRows();
    void EditRow(NDataModelDataSet* rows, int row);
    void CloseSteps();
    // Runs the values dialog with the rows of a scheme; true after OK with three values.
    bool AskScheme(const CString& name, const CString& width, const CString& height, CStringArray& values);

    CString m_strTitle;
    CString m_strXml;
    CString m_strGroupCaption;
    int m_bReady = 0;
    int m_nType = CHjdDataSetOpr::Kind19;
    CRect m_rcStart;
    NDataModelDataSet* m_pDataSet = nullptr;
    int m_nCurrent = 1;
    int m_nStandardMode = 0;
    // The form of the kind, taken at the start.
    rebar_dialogs::hjd_form::Form m_form;

    std::vector<std::unique_ptr<SchemeItem>> m_items;
    // Whether the drawing of the current scheme is on screen, so that its
    // values may be stored.
    bool m_bDrawingShown = false;
    // The stored rows of the current scheme did not load: they are written
    // back only once the user edited the rows shown.
    bool m_bRowsDamaged = false;
    bool m_bRowsEdited = false;
    bool m_bLayingOut = false;
    // The grid's place in the stacked layout, taken the first time.
    bool m_bGridShifted = false;
    int m_nGridLeft = 0;
};
