// The other-rebar editor: the other rebar of one component (extra bars and
// additional stirrups), one row each with a notation, a shape (a system
// figure or a customised shape of the project), the shape's parameters and a
// count. Beside the rows the project's favourite row sets in a tree; along
// the top the host's drawing, in which the user draws or picks up shapes.
//
// In: the rows as XML (customised shapes by their numeric log id), the
// default notation and figure of new rows, the component-type code. Out
// after OK: the figure list (every row's th followed by ';', customised
// shapes by their "Z" id) and the rows as XML (customised shapes by log id).
// A failed OK changes nothing: the rows, the outputs and the default figure
// stay as they were.
#pragma once

#include "diagrams/grid_ctrl_jt.h"
#include "frame/export.h"

#include <mfc/controls.h>
#include <mfc/dialog.h>
#include <mfc/map.h>

#include <map>
#include <vector>

class KWCOMMONUI_API CDlgLiangFjgj : public CDialog {
public:
    explicit CDlgLiangFjgj(CWnd* parent = nullptr);
    ~CDlgLiangFjgj() override;

    // The window title; empty chooses one by the type code.
    void SetTitle(const CString& title);
    // The default figure number of new rows ("" by family, one holding "Z" 4201).
    void SetDefaultTh(const CString& figure);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    CTreeCtrl m_tree;
    CBitmapButton m_buttonDraw;
    CBitmapButton m_buttonPickUp;
    CBitmapButton m_buttonZoom;
    CGridCtrl_JT m_grid;
    // The rows while the dialog is open; owned.
    NDataModelDataSet* m_pDataSet = nullptr;
    // Out after OK: the figure list.
    CString m_strThList;
    // In and out: the rows as XML.
    CString m_strQtgjXml;
    CString m_strCheckMessage;
    // The notation of new rows.
    CString m_strDefaultGj;
    // Pick-up settings: 1 polylines, 2 straight lines, 3 both; the width range of polylines.
    int m_nPickUpMode = 3;
    double m_dLowerWidth = 5.0;
    double m_dUpperWidth = 200.0;
    // The highest favourite id of the table as loaded.
    int m_nFavouriteId = 0;
    CString m_strTitle;
    int m_nComType = 0;
    // 1: the notation column is headed "箍筋"; 0: "配筋".
    int m_bStirrup = 1;
    CRect m_rectFull;
    // The default figure number of new rows, kept apart from the figure list.
    CString m_strDefaultTh;

    // A favourite item's record: a positive key is the favourite's table id,
    // a negative one a favourite added while the dialog is open.
    struct FavouriteRecord {
        int key;
        CString xml;
    };
    struct PendingFavourite {
        int comType;
        CString name;
        CString xml;
    };
    // Type code to the tree item of that kind.
    CMap<int, int, HTREEITEM, HTREEITEM> m_mapTypeItems;
    std::map<int, PendingFavourite> m_mapPendingFavourites;
    CArray<int, int> m_arrDeletedFavourites;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()
    afx_msg void OnNew();
    afx_msg void OnDelete();
    afx_msg void OnCopy();
    afx_msg void OnClear();
    afx_msg void OnPanel();
    afx_msg void OnFavourite();
    afx_msg void OnDeleteFavourite();
    afx_msg void OnDraw();
    afx_msg void OnPickUp();
    afx_msg void OnZoom();
    afx_msg void OnPickUpSet();
    afx_msg void OnGridBeforeStore(NMHDR* header, LRESULT* result);
    afx_msg void OnGridCellButton(NMHDR* header, LRESULT* result);
    afx_msg void OnGridContextMenu(NMHDR* header, LRESULT* result);
    afx_msg void OnTreeDblClk(NMHDR* header, LRESULT* result);
    afx_msg void OnTreeRClick(NMHDR* header, LRESULT* result);

    // ---- rows ----
    void LoadRows();
    void InitGrid();
    // Appends a row and focuses it; its dataset row number.
    int AppendRow();
    void FocusLastRow(int column);
    void AfterRowsChanged();
    void ShowOneMessage(const CString& text, UINT flags);

    // ---- favourites ----
    void BuildFavouriteTree();
    // Writes the additions and deletions; false (with a message) when they cannot be written.
    bool WriteFavourites();
    void ReleaseFavouriteRecords();

    // ---- the host's drawing ----
    void LeaveForHost();
    void ComeBack();
    // Rows whose customised shape is gone are removed and named to the user.
    void RefreshCustomisedRows();
    // New rows for the customised shapes, with the notation kCustomisedNotation.
    void AppendCustomisedRows(const CStringArray& ids, bool pickedUp);

private:
    void closeRows();
    int m_nAddedFavourites = 0;
    // The windows above the editor hidden with it while the host draws.
    std::vector<HWND> m_hiddenAbove;
};
