/*
 * Makes the frame class creatable at run time; its behaviour comes from CBatchFrame.
 */
#include "roviradavorov/batchdocuments/CWizardCargoPlanFrame.h"

namespace haulbatches {

IMPLEMENT_DYNCREATE(CWizardCargoPlanFrame, CBatchFrame)

}  // namespace haulbatches
