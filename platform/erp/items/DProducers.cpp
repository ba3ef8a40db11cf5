/*
 * Sets up the producers document on the shared code-and-description block, which is given the
 * TProducers class as its record type.
 */
#include "erp/items/DProducers.h"

#include "erp/core/DBTCodeDescription.h"
#include "erp/items/TProducers.h"

namespace erp {

IMPLEMENT_DYNCREATE(DProducers, CAbstractFormDoc)
IMPLEMENT_DYNCREATE(DProducersView, CCodeDescriptionView)

bool DProducers::OnAttachData() {
    SetFormTitle("Producers");
    Attach(new DBTCodeDescription(RUNTIME_CLASS(TProducers), this, "Producers", "producer"));
    return true;
}

}  // namespace erp
