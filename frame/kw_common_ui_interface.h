// The facade through which a host reaches the library's dialogs and services,
// and hands the library the four functions of its own that the other-rebar
// editor calls: free drawing of a shape, pick-up from the host's drawing,
// zoom, and the host's main window.
//
// Where the members are defined: the singleton and the host's callbacks in
// frame/kw_common_ui_interface.cpp. Every other member, and every
// Globel_Function or UIFunction launcher, is defined in the folder of the
// dialog or service it opens or calls, in <folder>/<feature>_openers.cpp
// beside <folder>/<feature>.cpp (diagrams/diagram_parameter_exchange_openers.cpp
// beside diagrams/diagram_parameter_exchange.cpp), and runs a dialog through
// frame/opener.h. frame/ includes no feature folder: a feature declares its
// members here, under the heading of its openers file, and defines them there.
#pragma once

#include "frame/export.h"

#include <dataservice/hjd_tables.h>
#include <mfc/array.h>
#include <mfc/cstring.h>
#include <mfc/wnd.h>

class CMemFile;
class CVectorViewParm;
class NDataModelDataSet;

class KWCOMMONUI_API CKwCommonUIInterface {
public:
    typedef int (*FreeDrawFunction)(CMemFile* drawing, CString& formula, NDataModelDataSet*& parameters);
    typedef int (*PickUpFunction)(int mode, double lowerWidth, double upperWidth,
                                  CArray<CMemFile*, CMemFile*>& drawings, CStringArray& formulas,
                                  CArray<NDataModelDataSet*, NDataModelDataSet*>& parameters,
                                  CArray<double, double>& lengths);
    typedef void (*ZoomFunction)();
    typedef CWnd* (*FromWndFunction)();

    CKwCommonUIInterface(const CKwCommonUIInterface&);
    CKwCommonUIInterface& operator=(const CKwCommonUIInterface&);
    virtual ~CKwCommonUIInterface();

    // The singleton, created on first use.
    static CKwCommonUIInterface* Instance();
    // Deletes the singleton when it exists.
    static void Release();

    // A null function is refused with 0 and the one registered before stays.
    static int RegistCallBackDrawFree(FreeDrawFunction function);
    static int RegistCallBackPickUp(PickUpFunction function);
    static int RegistCallBackZoom(ZoomFunction function);
    static int RegistCallBackFromWnd(FromWndFunction function);
    // Forgets all four; always 1.
    static int UnRegistCallBackFun();

    // Forward to the host's functions; 0, nothing or null while none is registered.
    static int DrawCsSteel_Free(CMemFile* drawing, CString& formula, NDataModelDataSet*& parameters);
    static int PickUpCsSteel(int mode, double lowerWidth, double upperWidth, CArray<CMemFile*, CMemFile*>& drawings,
                             CStringArray& formulas, CArray<NDataModelDataSet*, NDataModelDataSet*>& parameters,
                             CArray<double, double>& lengths);
    static void ZoomCsSteel();
    static CWnd* FromWnd();

    // ---- frame/kw_message_box_dialog_openers.cpp ----
    // The five-button message box, without a parent: the code of the button
    // pressed, 1 (yes to all) to 5 (cancel; also Esc). The short form shows
    // the captions "全是", "是", "否", "全否", "取消".
    int ShowKwMessageBox(const CString& title, const CString& message, const CString& yesToAll, const CString& yes,
                         const CString& no, const CString& noToAll, const CString& cancel);
    int ShowKwMessageBox(const CString& title, const CString& message);

    // ---- frame/text_dialogs_openers.cpp ----
    // Asks for one named value: 1 after OK with the value entered, else 0
    // with the value as it was.
    int ShowDlg(const CString& caption, const CString& label, CString& value, CWnd* parent);

    // ---- frame/kwsteeljbopr_openers.cpp ----
    // Rebar grades: forward to kwsteeljbopr.
    int GetJbIndex(const CString& code);
    int CheckSteelJb(const CString& code);
    CString ConvertSteelJb(CString code);
    CString GetJbShowName(const CString& code);
    CString GetJbShowNameWithA(int position, int withCode);

    // ---- diagrams/diagram_parameter_exchange_openers.cpp ----
    // The parameters of the view's drawing as rows of a new diagram-parameter
    // dataset (the caller owns it; pass an empty pointer): 0 for a null view.
    int SetVectorParm2DataSet(int diagramId, CVectorViewParm* view, NDataModelDataSet*& dataSet);
    // Writes the rows' values into the view's drawables of the same names: 0
    // when either is null. Neither repaints.
    int SetDataSet2VectorParm(NDataModelDataSet* dataSet, CVectorViewParm* view);

    // ---- diagrams/steel_parm_modify_openers.cpp ----
    // Edits the parameters and the length formula of a system shape beside
    // its drawing (not owned). An empty dataset is filled with the shape's
    // parameter names first. The rows are edited in the dataset itself, so
    // the edits stay there after OK and after Cancel alike. 1 after OK, with
    // the formula in formulaOut; else 0 with formulaOut as it was. checkFlag
    // non-zero checks every value against the special constants.
    int SteelParmModify(CMemFile* drawing, int figure, CString formula, NDataModelDataSet* parameters,
                        CString& formulaOut, CWnd* parent, int checkFlag);

    // ---- rebar_dialogs/djxs_zj_modify_openers.cpp ----
    // The diameter ranges of a floor joint-type dataset (CDjxsZjModify), on
    // one keeper: 1 when the range is valid; 1 when the row took the new
    // range and its neighbours were rewritten, 0 with the dataset unchanged.
    int JugeDjxsZj(CString range);
    int ChangeWithZj(NDataModelDataSet* dataSet, const int& row, const CString& range);

    // ---- project_dialogs/bill_items_openers.cpp ----
    // The project's own bill items and their norm items for the node of the
    // bill library: the user adds, deletes and picks. After OK, 1, with the
    // changes written to the project database and the picked bill item and
    // its norm items in a new dataset that the caller deletes; otherwise 0,
    // the pointer untouched and nothing written.
    int AddQdde(const CString& nodeCode, NDataModelDataSet*& chosen, CWnd* parent);

    // ---- project_dialogs/item_features_openers.cpp ----
    // Lets the user edit a bill item's feature lines and fill them from the
    // variables (rows of "name" and "value"); new lines get the item number.
    // The dialog edits both datasets in place, so edits stay also after
    // Cancel: 1 after OK, else 0 (and 0 at once for null features).
    static int GetInPutFromDlg_QDDE_XMTZ(NDataModelDataSet* features, NDataModelDataSet* variables,
                                         const CString& number);

    // ---- diagrams/choose_graph_openers.cpp ----
    // The shape chooser: 1 after a click on a shape, with its id in chosenId
    // (a figure number, or a customised id holding "Z"); 0 on Cancel, with
    // chosenId as it was. The first form shows only the listed figure numbers.
    int ChoooseGraph(CUIntArray& allowedIds, CString& chosenId, CWnd* parent);
    int ChoooseGraph(CString& chosenId, CWnd* parent);

    // ---- rebar_dialogs/hjd_set_value_openers.cpp ----
    // Three labelled values, each checked: 1 after OK with the three accepted
    // values in out (row 1 upper-cased), 0 after Cancel with out untouched.
    // Checks and constant lists must hold three entries or more (0 at once
    // otherwise); names and values fill the labels and edits only when both
    // hold three, else the dialog shows its own; hints and examples may be
    // shorter.
    int ShowSetValue(const CString& title, const CStringArray& names, const CStringArray& values,
                     const CStringArray& checks, const CStringArray& constLists, const CStringArray& hints,
                     const CStringArray& examples, CStringArray& out);

    // ---- rebar_dialogs/hjd_setting_openers.cpp ----
    // The post-pour-strip schemes of a section kind: 1 after OK with xml
    // replaced by the edited schemes, 0 after Cancel with xml unchanged. The
    // form without arguments shows the schemes of kind 19 and keeps nothing.
    void ShowHjdDlg();
    int ShowHjdDlg(const CString& title, const CHjdDataSetOpr::CType& kind, CString& xml, const CString& caption);

    // ---- rebar_dialogs/dlg_liang_fjgj_openers.cpp ----
    // The other-rebar editor of one component: rows in as XML (customised
    // shapes by log id), a default notation and figure for new rows. 1 after
    // OK with the figure list (every row's figure or customised id followed
    // by ';') and the rows as XML; else 0 with both as they were.
    int GetQtgj(CString notation, CString rowXml, int typeCode, CString& figureList, CString& rowXmlOut, CWnd* parent,
                int stirrupFlag, const CString& title, const CString& defaultFigure);

    static CKwCommonUIInterface* m_pInstance;
    static FreeDrawFunction m_pCalFreeDraw;
    static PickUpFunction m_pCalPickUp;
    static ZoomFunction m_pCalZoom;
    static FromWndFunction m_pCalFromWnd;

private:
    CKwCommonUIInterface();
};
