/*
 * Makes the chart control creatable from its run-time class.
 */
#include "rizezudu/batchdocuments/CManagerResizableMultiChartControl.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(CManagerResizableMultiChartControl, CResizableMultiChartCtrl)

}  // namespace lendbatches
