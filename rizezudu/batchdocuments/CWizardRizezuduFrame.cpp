/*
 * Makes the sale wizard's frame creatable through its run-time class.
 */
#include "rizezudu/batchdocuments/CWizardRizezuduFrame.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(CWizardRizezuduFrame, CBatchFrame)

}  // namespace lendbatches
