/*
 * Lays out the columns of the grid for a cargo plan's lines. Customize takes a prototype line from
 * the grid's rows and the lookups from the document behind the parent form, then ties each column
 * to a field of that prototype. Order number, position and item also get a lookup, and the fields
 * shown through static controls cannot be typed into.
 */
#include "roviradavorov/documents/CCargoPlanBodyEdit.h"

#include "erp/items/HKLItemsByGoodType.h"
#include "erp/sales/HKLSaleOrdDetails.h"
#include "erp/sales/HKLSaleOrdersToFulfill.h"
#include "roviradavorov/documents/DCargoPlan.h"
#include "roviradavorov/documents/DocumentsIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/ParsedControls.h"

namespace haulforms {

// Lets the grid be created from its run-time class, which is how the tab dialog names it.
IMPLEMENT_DYNCREATE(CCargoPlanBodyEdit, CBodyEdit)

void CCargoPlanBodyEdit::Customize() {
    // Each cast gives null for an object of another type, and the test below then leaves the grid
    // without columns.
    auto* lines = dynamic_cast<DBTCargoPlanDetail*>(GetRows());
    CParsedForm* form = GetParentForm();
    auto* document = form ? dynamic_cast<DCargoPlan*>(form->GetUiDocument()) : nullptr;
    haultables::TCargoPlanDetail* line = lines ? lines->GetPrototype() : nullptr;
    if (!line || !document) return;
    AddColumn("Line", _TB("Riga"), 0, IDC_CPD_LINE, &line->Line, RUNTIME_CLASS(CIntEdit));
    AddColumn("NROrdine", _TB("Nr.Ordine"), 0, IDC_CPD_SALE_ORD_NO, &line->SaleOrdNo,
              RUNTIME_CLASS(CStrEdit), document->GetHKLSaleOrders());
    AddColumn("Position", _TB("Posizione"), 0, IDC_CPD_POSITION, &line->Position,
              RUNTIME_CLASS(CIntEdit), document->GetHKLSaleOrdDetails());
    AddColumn("Articolo", _TB("Articolo"), 0, IDC_CPD_ITEM, &line->Item, RUNTIME_CLASS(CStrStatic),
              document->GetHKLItems());
    AddColumn("Descrizione", _TB("Descrizione"), 0, IDC_CPD_DESCRIPTION, &line->Description,
              RUNTIME_CLASS(CStrStatic));
    AddColumn("UoM", _TB("UnMis"), 0, IDC_CPD_UOM, &line->UoM, RUNTIME_CLASS(CStrStatic));
    AddColumn("Quantita", _TB("Quantità"), 0, IDC_CPD_QTY, &line->Qty,
              RUNTIME_CLASS(CQuantityStatic));
    AddColumn("UnMis.Colli", _TB("UnMis.Colli"), 0, IDC_CPD_PACKS_UOM, &line->PacksUoM,
              RUNTIME_CLASS(CStrStatic));
    AddColumn("Nr.Colli", _TB("Nr.Colli"), 0, IDC_CPD_PACKS, &line->NoOfPacks,
              RUNTIME_CLASS(CQuantityStatic));
    AddColumn("Peso Lordo", _TB("Peso Lordo"), 0, IDC_CPD_GROSS_WEIGHT, &line->GrossWeight,
              RUNTIME_CLASS(CQuantityStatic));
    AddColumn("Cubaggio", _TB("Cubaggio"), 0, IDC_CPD_GROSS_VOLUME, &line->GrossVolume,
              RUNTIME_CLASS(CQuantityStatic));
    AddColumn("Location", _TB("Ubicazione"), 0, IDC_CPD_LOCATION, &line->Location,
              RUNTIME_CLASS(CStrStatic));
    // The three columns share one control class, size and status, so they are listed as data. The
    // pointer type requires each field to be a DataObj.
    const struct {
        const char* name;
        UINT id;
        DataObj* column;
    } place[] = {{"Fila", IDC_CPD_ROW_NO, &line->RowNo},
                 {"Bancale", IDC_CPD_BENCH, &line->Bench},
                 {"Piano", IDC_CPD_PLAN_NO, &line->PlanNo}};
    for (const auto& column : place) {
        // The column's name serves as its title too, so changing it changes both.
        ColumnInfo* info = AddColumn(column.name, _TB(column.name), 0, column.id, column.column,
                                     RUNTIME_CLASS(CStrStatic));
        // Size and status are set on the returned column, so a null result is skipped and the loop
        // goes on.
        if (!info) continue;
        info->SetCtrlSize(16, 4);
        info->SetStatus(1);
    }
}

}  // namespace haulforms
