#include "controls/parms_value_rules.h"

#include "controls/parm_input_modes.h"

#include <grid/grid_parts.h>
#include <logicdata/gj_param.h>
#include <mfc/exceptions.h>

#include <algorithm>

namespace controls {

namespace {

const wchar_t kByStandard[] = L"按规范计算";
const wchar_t kBySettings[] = L"按设置计算";

struct ComputedPair {
    int comtype;
    const wchar_t* name;
};

// Computed parameters worked out from the settings rather than the standard.
constexpr ComputedPair kBySettingsPairs[] = {
    {102, L"gzqtqdbgz"}, {811, L"X_wzcd"}, {814, L"Sx_wzcd"}, {902, L"X_wzcd"}, {1103, L"fjpz"}, {1105, L"fjpz"},
};
// Shown as worked out from the settings in the cell only.
constexpr ComputedPair kBySettingsInCell = {202, L"tgzdzf"};

bool isPair(const ComputedPair& pair, int comtype, const CString& name) {
    return pair.comtype == comtype && name == pair.name;
}

bool bySettings(int comtype, const CString& name) {
    return std::any_of(std::begin(kBySettingsPairs), std::end(kBySettingsPairs),
                       [&](const ComputedPair& pair) { return isPair(pair, comtype, name); });
}

// The rebar parameters whose computed rows show their own wording, in the
// cell and in the editor.
bool showsOwnWording(const CString& name) {
    return name == GjParam::LiangParam::strqtgj || name == GjParam::Mcd::strDkjj ||
           name == GjParam::BanDong::strBdjqj;
}

}  // namespace

int EditStyleOf(int mode) { return StandardParmInputMode(mode).EditStyle(); }

CString ComputedCellText(int comtype, const CString& name, const CString& invalidMsg) {
    if (showsOwnWording(name) || name == L"sxjqj" || name == L"jyzjj" || name == L"sgfsxcj") return invalidMsg;
    if (name == L"CGSZ" || bySettings(comtype, name) || isPair(kBySettingsInCell, comtype, name)) return kBySettings;
    return kByStandard;
}

CString ComputedEditText(int comtype, const CString& name, const CString& invalidMsg) {
    if (showsOwnWording(name)) return invalidMsg;
    return bySettings(comtype, name) ? kBySettings : kByStandard;
}

CString ListDisplayText(const CStringArray& values, const CStringArray& texts, const CString& stored,
                        bool closedList) {
    INT_PTR index = -1;
    for (INT_PTR i = 0; i < values.GetSize() && index < 0; ++i)
        if (values[i] == stored) index = i;
    if (index < 0) {
        if (!closedList) return stored;
        index = values.GetSize() - 1;
    }
    return index >= 0 && index < texts.GetSize() ? texts[index] : stored;
}

CString ClosedListValue(const CStringArray& values, const CStringArray& texts, const CString& text) {
    if (values.GetSize() == 0) AfxThrowInvalidArgException();
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        if (i < texts.GetSize() && texts[i] == text) return values[i];
    return values[values.GetSize() - 1];
}

void ToCodeText(CString& text) {
    text.Replace(L"-", L"@");
    text.MakeUpper();
}

int WrappedRowHeight(int defaultHeight, CSize textSize, int columnWidth) {
    if (textSize.cx > columnWidth + 40) return std::max(defaultHeight, 2 * int(textSize.cy) + 2);
    return defaultHeight;
}

CString CellFaultLine(const wchar_t* operation, int column, int row, const CString* text) {
    CString line;
    line.Format(L"Error:%s%d,%d", operation, column, row);
    if (text) {
        line += L',';
        line += *text;
    }
    return line;
}

}  // namespace controls
