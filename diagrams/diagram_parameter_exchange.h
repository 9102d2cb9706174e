// The facade's exchange of a drawing's parameters with a diagram-parameter dataset.
#pragma once

#include <mfc/cstring.h>

class CVectorViewParm;
class NDataModelDataSet;

namespace diagrams {

// One row per parameter, in drawing order, kinds tested text parameter,
// line, circle, arc, polyline (the first that fits decides, so an arc is a
// "Circle"); no message infos. 0 for a null view.
int ExportVectorParms(int diagramId, CVectorViewParm* view, NDataModelDataSet*& dataSet);
// Every row applies to the shown drawing by name; 0 for a null argument.
int ImportVectorParms(NDataModelDataSet* dataSet, CVectorViewParm* view);

}  // namespace diagrams
