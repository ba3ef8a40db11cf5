/*
 * Builds the columns of the grid of a technician's costs: the two dates of validity, then the
 * ordinary and the extraordinary cost. The columns are described in a table whose entries point at
 * fields of the prototype record of DBTTechnicianCosts.
 */
#include "rizezudu/documents/CTechnicianCostsBodyEdit.h"

#include "rizezudu/documents/DBTTechnicianCosts.h"
#include "rizezudu/documents/FormLinks.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgenlib/ParsedControls.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CTechnicianCostsBodyEdit, CBodyEdit)

void CTechnicianCostsBodyEdit::Customize() {
    auto* costi = dynamic_cast<DBTTechnicianCosts*>(GetRows());
    lendtables::TTechnicianCosts* costo = costi ? costi->GetPrototype() : nullptr;
    // One test covers both a failed cast and a missing prototype, before any field address is
    // taken.
    if (!costo) return;
    const GridColumn columns[] = {
        {"Inizio Validità", "Inizio Validità", IDC_COSTS_STARTING_DATE, &costo->StartingDate,
         RUNTIME_CLASS(CDateEdit)},
        {"Fine Validità", "Fine Validità", IDC_COSTS_ENDING_DATE, &costo->EndingDate,
         RUNTIME_CLASS(CDateEdit)},
        {"OrdinaryCost", "Costo Ordinario", IDC_COSTS_ORDINARY, &costo->OrdinaryCost,
         RUNTIME_CLASS(CMoneyEdit)},
        {"StraordinaryCost", "Costo Straordinario", IDC_COSTS_STRAORDINARY,
         &costo->StraordinaryCost, RUNTIME_CLASS(CMoneyEdit)},
    };
    // A new column needs only an entry in the table, with a control class that suits its field.
    for (const GridColumn& column : columns) AddGridColumn(*this, column);
}

}  // namespace lendforms
