// The library's view of one rebar-shape drawing whose texts are parameters:
// the drawing's named parameters as records and as rows of a
// diagram-parameter dataset, the checks and linked recomputation of an
// in-place edit, and the grey annotation labels of annotated shapes.
#pragma once

#include "frame/export.h"

#include <mfc/array.h>
#include <mfc/cstring.h>
#include <vectorview/vector_graphic.h>
#include <vectorview/vector_view.h>

class NDataModelDataSet;

// The view is also the hook of its annotation labels: an off-screen renderer
// given the view (SetSpecInfoHook) draws the labels the view's diagram id and
// component type choose over whatever drawing it paints, as the view's own
// painting does, so grid cells and thumbnails need no view window.
class KWCOMMONUI_API CVectorViewParm_Parms : public CVectorViewParm, public CVectorSpecInfoHook {
    DECLARE_DYNCREATE(CVectorViewParm_Parms)
public:
    // One parameter of the drawing.
    struct KWCOMMONUI_API TransVectorViewParm {
        virtual ~TransVectorViewParm();
        CString m_strParmDes;
        CString m_strParmName;
        int m_nParmType = 0;
        CString m_strRegularExp;
        CString m_strParmValue;
        // "TextParm", "Line", "Circle", "Arc" or "PLine".
        CString m_strParmMode;
        CString m_strMsgInfo;
    };
    // The records of GetParms, deleted by the caller through the virtual destructor.
    class KWCOMMONUI_API CParmArray : public CArray<TransVectorViewParm, const TransVectorViewParm&> {
    public:
        virtual ~CParmArray();
    };

    // WM_NOTIFY to the parent after an in-place edit of a parameter has ended.
    static constexpr int kParmEditedCode = -180;
    struct NMParmEdit {
        NMHDR hdr;
        CString strParmName;
        CString strParmText;
    };

    // The pen colour of a parameter that an edit changed, and of parameter texts.
    static const COLORREF m_ModifColor;
    static const COLORREF m_TextParmColor;

    CVectorViewParm_Parms();
    ~CVectorViewParm_Parms() override;

    void SetEnableEditParm(int enable) { m_bEnableEditParm = enable; }
    // The diagram id of the shown drawing, matched against the rows' vectorid.
    void SetValue(const CString& value) { m_strValue = value; }
    CString GetValue() const { return m_strValue; }
    void SetComType(int comType) { m_nComType = comType; }
    int GetComType() const { return m_nComType; }

    // The drawing's parameters in drawing order; a named arc gives a "Circle"
    // record and then an "Arc" record. Owned by the caller.
    CParmArray* GetParms();
    // Gives every drawable whose name is the i-th name the i-th value (and a
    // text parameter the i-th message info); later indices win.
    void SetParmsValue(const CStringArray& names, const CStringArray& values, const CStringArray& msgInfos);
    // The text of the first text parameter of that name; the name itself when there is none.
    CString GetParmValue(const CString& name);
    // Sets the text of the first text parameter of that name; nothing when there is none.
    void SetParmValue(const CString& name, const CString& value);

    // Writes the parameters into a diagram-parameter dataset: the rows of this
    // diagram id go first (all rows for the _GraphVO form), then one row per
    // name, matched by name and diagram id, or by name alone for the _GraphVO
    // form. 1; 0 for a null dataset.
    int GetVectorDataSet(NDataModelDataSet* dataSet);
    int GetVectorDataSet_GraphVO(NDataModelDataSet* dataSet);
    // Loads values from the rows of this diagram id (of any id for the _GraphVO
    // form); 0 for a null dataset, else 1. Neither repaints.
    int SetParmValue_DataSet(NDataModelDataSet* dataSet);
    int SetParmValue_DataSet_GraphVO(NDataModelDataSet* dataSet);

    // The value of the expression with three decimals: 1; 0, with the result
    // untouched, for an expression that does not evaluate.
    int EvalParam(const CString& expression, CString& result);
    // Ends any in-place edit.
    void ReleaseView();

    // ---- editing (the checks of an edit and its linked parameters) ----
    int OnAcceptEditData(CTextParm* parm, CString text) override;
    void OnEndEdit(CTextParm* parm) override;
    // 1 when the value passes the parameter's rule.
    int CheckParmValue_Regex(const CString& name, const CString& value, const CString& rule);
    // Applies one link item of the edited parameter: an assignment, or a
    // comparison that must hold. 1 when applied or holding, else 0 (after a message).
    int ReSumParmValue(CTextParm* parm, const CString& item);

    // ---- annotation labels ----
    // The labels over the view's own drawing, through its own transform.
    int DrawSpecInfo(CDC* dc, int flags) override;
    // The labels over the document painted through the transform: grey, one
    // per polyline of a listed system shape, or one per segment of a
    // customised shape of the listed component types; none in run mode 1.
    void DrawSpecInfo(CDC* dc, const CGraphicDocument& document, const CVectorViewCoordTran& coordTran) override;
    // The two kinds of labels and one label, over the view's own drawing.
    void DrawText_SysGraph(CDC* dc, int diagramId);
    void DrawText_OwnGraph(CDC* dc, int diagramId);
    void DrawTextW(CDC* dc, const CGePoint2d& from, const CGePoint2d& to, const CString& text);
    // The label that a polyline vertex's info selects; empty when none.
    static CString GetVectorLineData(const CString& info);

protected:
    DECLARE_MESSAGE_MAP()
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);

    CString m_strValue;
    CString m_strOldValue;
    int m_nComType = 0;
    int m_bEnableEditParm = 1;

private:
    int writeDataSet(NDataModelDataSet* dataSet, bool matchVectorId);
    void loadDataSet(NDataModelDataSet* dataSet, bool matchVectorId);
};
