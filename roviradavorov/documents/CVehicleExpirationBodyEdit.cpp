/*
 * Lays out the columns of the grid for a vehicle's expirations. Customize ties each column to a
 * field of the prototype row and takes the lookups for expiration type and supplier from the
 * vehicles document behind the parent form.
 */
#include "roviradavorov/documents/CVehicleExpirationBodyEdit.h"

#include "erp/core/HKLCustSupp.h"
#include "roviradavorov/dbl/HKLExpirations.h"
#include "roviradavorov/documents/DVehicles.h"
#include "roviradavorov/documents/DocumentsIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/ParsedControls.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(CVehicleExpirationBodyEdit, CBodyEdit)

void CVehicleExpirationBodyEdit::Customize() {
    auto* rows = dynamic_cast<DBTVehicleExpirations*>(GetRows());
    CParsedForm* form = GetParentForm();
    auto* document = form ? dynamic_cast<DVehicles*>(form->GetUiDocument()) : nullptr;
    haultables::TVehicleExpirations* row = rows ? rows->GetPrototype() : nullptr;
    // Both are needed: the row supplies the fields and the document the lookups. If either is
    // null, the grid gets no columns.
    if (!row || !document) return;
    AddColumn("Riga", _TB("Riga"), 0, IDC_VEX_LINE, &row->Line, RUNTIME_CLASS(CIntEdit));
    AddColumn("Tipo Scadenza", _TB("Tipo Scadenza"), 0, IDC_VEX_TYPE, &row->ExpirationType,
              RUNTIME_CLASS(CStrEdit), document->GetHKLExpirations());
    AddColumn("Data Scadenza", _TB("Data Scadenza"), 0, IDC_VEX_DATE, &row->ExpirationDate,
              RUNTIME_CLASS(CDateEdit));
    AddColumn("Fornitore", _TB("Fornitore"), 0, IDC_VEX_SUPPLIER, &row->Supplier,
              RUNTIME_CLASS(CStrEdit), document->GetHKLSuppliers());
    // A local column of the record, not stored with the row, so it is shown in a static control.
    AddColumn("DecriSupplier", _TB("Rag.Soc"), 0, IDC_VEX_DESCRI_SUPPLIER, &row->DecriSupplier,
              RUNTIME_CLASS(CStrStatic));
    AddColumn("Kilometri", _TB("Kilometri"), 0, IDC_VEX_KILOMETERS, &row->Kilometers,
              RUNTIME_CLASS(CLongEdit));
    // The only column with a size of its own, which is set only if AddColumn returns a column.
    if (ColumnInfo* description =
            AddColumn("Description", _TB("Descrizione"), 0, IDC_VEX_DESCRI_EXPIRATION,
                      &row->DecriExpiration, RUNTIME_CLASS(CStrStatic)))
        description->SetCtrlSize(32, 2);
}

}  // namespace haulforms
