// The rules of the tooltip combo box that need no window.
#pragma once

#include <mfc/array.h>

namespace controls {

// Disables (flag non-zero) or enables (0) the item at position in a list of
// count items; false, changing nothing, for a position outside the list.
bool SetDisabled(CUIntArray& disabled, int position, int flag, int count);
bool IsDisabled(const CUIntArray& disabled, int position);

// How far the dropped list moves left: 0 for alignLeft (and any unknown
// style), the dropped width beyond the combo's width for alignRight, half
// of it (integer division) for alignMiddle.
int ListShift(int alignStyle, int droppedWidth, int comboWidth);

// The item to select instead of position when it is disabled: the next one
// not disabled in the direction step (+1 or -1), staying inside the list; when
// there is none that way, fallback (the selection before). position itself
// when it is not disabled.
int AllowedItem(const CUIntArray& disabled, int position, int step, int count, int fallback);

// Whether a text measured to measuredRight shows a tip over a place ending
// at sourceRight: when it does not fit, or it has an explicit tip.
bool NeedsTip(int sourceRight, int measuredRight, bool explicitTip);

}  // namespace controls
