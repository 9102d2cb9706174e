// The facade's exchange of a view's diagram parameters with a dataset.
#include "diagrams/diagram_parameter_exchange.h"
#include "frame/kw_common_ui_interface.h"

int CKwCommonUIInterface::SetVectorParm2DataSet(int diagramId, CVectorViewParm* view, NDataModelDataSet*& dataSet) {
    return diagrams::ExportVectorParms(diagramId, view, dataSet);
}

int CKwCommonUIInterface::SetDataSet2VectorParm(NDataModelDataSet* dataSet, CVectorViewParm* view) {
    return diagrams::ImportVectorParms(dataSet, view);
}
