/*
 * Supplies the tax-stamp twin: one constant describes it, and the data block, the document and the
 * view each pass that constant to their shared base class, which does the work.
 */
#include "qvteleaccise/documents/DCausaliContrassegni.h"

#include "qvteleaccise/dbl/HKLCausaliContrassegni.h"
#include "qvteleaccise/dbl/TCausaliContrassegni.h"

namespace exciseforms {

IMPLEMENT_DYNAMIC(DBTCausaliContrassegni, DBTCausali)
IMPLEMENT_DYNCREATE(DCausaliContrassegni, DCausali)
IMPLEMENT_DYNCREATE(CCausaliContrassegniView, CCausaliView)

namespace {
// The entries follow the field order of CausaliTwin. The lambda captures nothing, which lets it
// convert to the plain function pointer the struct holds.
const CausaliTwin kCausaliContrassegni = {
    "Causali Contrassegni",
    RUNTIME_CLASS(excisetables::TCausaliContrassegni),
    "CausaliContrassegni",
    "CausaliContrassegni",
    RUNTIME_CLASS(excisetables::HKLCausaliContrassegni),
    [](CAbstractFormDoc* document) -> DBTMaster* { return new DBTCausaliContrassegni(document); },
    kCausaliContrassegniIds,
};
}  // namespace

DBTCausaliContrassegni::DBTCausaliContrassegni(CAbstractFormDoc* document)
    : DBTCausali(document, kCausaliContrassegni) {}

DCausaliContrassegni::DCausaliContrassegni() : DCausali(kCausaliContrassegni) {}

CCausaliContrassegniView::CCausaliContrassegniView() : CCausaliView(kCausaliContrassegni) {}

}  // namespace exciseforms
