#include "controls/tt_combo_rules.h"

namespace controls {

bool IsDisabled(const CUIntArray& disabled, int position) {
    for (INT_PTR i = 0; i < disabled.GetSize(); ++i)
        if (int(disabled[i]) == position) return true;
    return false;
}

bool SetDisabled(CUIntArray& disabled, int position, int flag, int count) {
    if (position < 0 || position >= count) return false;
    for (INT_PTR i = 0; i < disabled.GetSize(); ++i) {
        if (int(disabled[i]) != position) continue;
        if (!flag) disabled.RemoveAt(i);
        return true;
    }
    if (flag) disabled.Add(UINT(position));
    return true;
}

int ListShift(int alignStyle, int droppedWidth, int comboWidth) {
    if (alignStyle == 1) return droppedWidth - comboWidth;
    if (alignStyle == 2) return (droppedWidth - comboWidth) / 2;
    return 0;
}

int AllowedItem(const CUIntArray& disabled, int position, int step, int count, int fallback) {
    if (position < 0 || !IsDisabled(disabled, position)) return position;
    for (int p = position + step; p >= 0 && p < count; p += step)
        if (!IsDisabled(disabled, p)) return p;
    return fallback;
}

bool NeedsTip(int sourceRight, int measuredRight, bool explicitTip) {
    return explicitTip || sourceRight < measuredRight;
}

}  // namespace controls
