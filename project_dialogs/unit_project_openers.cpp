// The launcher of the unit-project dialog.
#include "frame/globel_function.h"
#include "frame/opener.h"
#include "project_dialogs/unit_project_dialog.h"

namespace Globel_Function {

int GetUnitProject_SelComID(int mode, const CString& xml, CStringArray& components, int& overwrite) {
    return frame::OpenDialog<CDialog_UnitProject>([&](CDialog_UnitProject& dialog) { dialog.SetInitInfo(mode, xml); },
                                                  [&](CDialog_UnitProject& dialog) {
                                                      dialog.GetSelGJ(components);
                                                      overwrite = dialog.m_bOverwrite;
                                                  },
                                                  nullptr);
}

int GetUnitProject_SelComID(int mode, const CString& xml, CStringArray& components, CStringArray& types, int& overwrite,
                            CUIntArray& floorIds, CUIntArray& folderIds, int& clearTarget) {
    return frame::OpenDialog<CDialog_UnitProject>([&](CDialog_UnitProject& dialog) { dialog.SetInitInfo(mode, xml); },
                                                  [&](CDialog_UnitProject& dialog) {
                                                      dialog.GetSelGJ(components);
                                                      dialog.GetSelComType(types);
                                                      overwrite = dialog.m_bOverwrite;
                                                      floorIds.Append(dialog.m_arrFloorID);
                                                      folderIds.Append(dialog.m_arrFolderID);
                                                      clearTarget = dialog.m_nClearTarget;
                                                  },
                                                  nullptr);
}

}  // namespace Globel_Function
