#include "dezudareduvurodo/batchdocuments/CWizardCreaCommPlanFrame.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(CWizardCreaCommPlanFrame, CBatchFrame)

}  // namespace tradebatches
