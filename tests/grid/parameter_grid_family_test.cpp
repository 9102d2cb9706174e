// The component-parameter grid as the base of its family: a grid that
// describes one input mode its own way changes every operation on that
// mode's rows and nothing else.
#include <controls/grid_ctrl_parms_value.h>
#include <controls/parm_input_modes.h>
#include <dataservice/sys_com_params_set_table.h>

#include "support/strings.h"

#include <gtest/gtest.h>

namespace {

using Fields = CSysComParamsSetTable::CFieldInfo;

const wchar_t kLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"参数\" ColumnName=\"parmname\" Width=\"80\"/>"
    L"<Section Caption=\"值\" ColumnName=\"parmvalue\" Width=\"60\" WordWrap=\"true\"/>"
    L"</GridHeaderFace><GridStytle><Rows Height=\"20\"/></GridStytle></GridSet>";
const wchar_t kLong[] = L"按图纸说明另行计算并在施工方案中注明";

// A mode that is worked out from the settings: one fixed wording, no
// editor, nothing stored.
class CSettingsMode : public CParmComputedMode {
public:
    CString CellText(CParmRow&) const override { return L"按设置计算"; }
    CString EditText(CParmRow&, const CString&) const override { return L"按设置计算"; }
    void Store(CParmRow&, CString&) const override {}
};

class CSettingsGrid : public CGridCtrl_ParmsValue {
protected:
    const CParmInputMode& InputModeOf(int mode) const override {
        static const CSettingsMode settings;
        return mode == 8 ? settings : CGridCtrl_ParmsValue::InputModeOf(mode);
    }
};

// Row 1: mode 8 with a long value; row 2: a typed value.
void fill(CSysComParamsSetTable& set) {
    set.InitFieldStr();
    const std::pair<const wchar_t*, const wchar_t*> rows[] = {{L"8", kLong}, {L"1", L"C@8"}};
    for (const auto& [mode, value] : rows) {
        const int row = set.InsertRow(0);
        set.SetAsString(Fields::parmname, row, L"cs");
        set.SetAsString(Fields::InputMode, row, mode);
        set.SetAsString(Fields::parmvalue, row, value);
        set.SetAsString(Fields::Hide, row, L"0");
    }
}

struct Seen {
    CString cell, editor, stored;
    int editStyle;
    bool tall;
};

Seen operate(CGridCtrl_ParmsValue& grid, int row) {
    CSysComParamsSetTable set;
    fill(set);
    EXPECT_TRUE(grid.LoadGridSet(kLayout));
    grid.SetDataSet(&set);
    grid.SetRow(row);
    Seen seen;
    seen.cell = grid.GetCellText(CGridCell(1, row));
    seen.editor = grid.GetEditText(CGridCell(1, row));
    seen.editStyle = grid.GetColumns()[1].GetEditStyle();
    seen.tall = grid.GetRowMaxHeight(row) > 20;
    CString text = L"D@9";
    grid.SetEditText(CGridCell(1, row), text);
    seen.stored = set.GetAsString(Fields::parmvalue, row + 1);
    grid.SetDataSet(nullptr);
    return seen;
}

TEST(ParameterGridFamilyTest, AGridsOwnModeDescriptionTakesOverEveryOperationOfThatModeOnly) {
    CGridCtrl_ParmsValue standard;
    CSettingsGrid settings;
    // Mode 8 is an other mode of the standard grid: typed, shown and stored as it is.
    const Seen other = operate(standard, 0);
    EXPECT_EQ(other.cell, kLong);
    EXPECT_EQ(other.editor, kLong);
    EXPECT_EQ(other.editStyle, kEditTyped);
    EXPECT_TRUE(other.tall);
    EXPECT_EQ(other.stored, L"D@9");

    const Seen own = operate(settings, 0);
    EXPECT_EQ(own.cell, L"按设置计算");
    EXPECT_EQ(own.editor, L"按设置计算");
    EXPECT_EQ(own.editStyle, kEditButton);
    EXPECT_FALSE(own.tall);
    EXPECT_EQ(own.stored, kLong);

    // The other modes are the standard ones.
    const Seen typed = operate(settings, 1);
    EXPECT_EQ(typed.cell, L"C@8");
    EXPECT_EQ(typed.editStyle, kEditTyped);
    EXPECT_EQ(typed.stored, L"D@9");
}

TEST(ParameterGridFamilyTest, TracingADatasetChangesNothing) {
    CSysComParamsSetTable set;
    fill(set);
    CGridCtrl_ParmsValue grid;
    grid.TraceDataSet(&set);
    grid.TraceDataSet(nullptr);
    EXPECT_EQ(set.GetRowCount(), 2);
    EXPECT_EQ(set.GetAsString(Fields::parmvalue, 2), L"C@8");
}

}  // namespace
