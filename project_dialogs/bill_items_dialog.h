// The project's own bill items and the norm items under them, for one node
// of the bill library: the user adds and deletes them, edits a bill item's
// features, and picks one bill item with its norm items. Every change is
// written to the project database when the pick is confirmed.
#pragma once

#include <dataset/sql_dataset.h>
#include <mfc/dialog.h>
#include <treegrid/tree_grid.h>

class CDlgAddQdDe : public CDialog {
public:
    explicit CDlgAddQdDe(CWnd* parent = nullptr);
    ~CDlgAddQdDe() override;

    // The node of the bill library; set before the dialog runs.
    void SetNodeCode(const CString& nodeCode) { m_strNodeCode = nodeCode; }
    // After OK: the picked bill item and its norm items, in a new dataset of
    // the table's layout that the caller takes over and deletes.
    NDataModelDataSet* TakeResult();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    afx_msg void OnAddBill();
    afx_msg void OnAddNorm();
    afx_msg void OnDeleteRow();
    afx_msg void OnGridClick(NMHDR* header, LRESULT* result);
    afx_msg void OnGridDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void arrange();
    void selectRow(int row);
    int rowOfId(int id) const;
    int focusedRow() const;
    void editFeatures(int row);

    CTreeGridCtrlForDataSet m_grid;
    CString m_strNodeCode;
    int m_nMaxID = 0;
    CSQLDataSet* m_pRows = nullptr;          // the node's rows, the dialog's own
    NDataModelDataSet* m_pResult = nullptr;  // made by OK, handed to the opener
};
