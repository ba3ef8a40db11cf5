/*
 * Sets up the columns of the goods-line grid over the rows of a DBTItemsList. Customize takes the
 * list's prototype record, switches off adding and inserting, and ties each column to one field of
 * that record. The plain columns are added one by one; the three place columns share extra
 * settings and go through a table and a loop.
 */
#include "roviradavorov/batchdocuments/CItemsListBodyEdit.h"

#include "roviradavorov/batchdocuments/DBTItemsList.h"
#include "roviradavorov/batchdocuments/WizardCargoPlanIds.h"
#include "roviradavorov/dbl/TCargoPlanDetail.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace haulbatches {

IMPLEMENT_DYNCREATE(CItemsListBodyEdit, CBodyEdit)

CItemsListBodyEdit::CItemsListBodyEdit() : CBodyEdit("ItemsListBody") {}

void CItemsListBodyEdit::Customize() {
    // The columns are tied to fields of the prototype, not of a data row, so the grid can be set
    // up while the list is empty.
    const auto* rows = dynamic_cast<DBTItemsList*>(GetRows());
    haultables::TCargoPlanDetail* rec = rows ? rows->GetPrototype() : nullptr;
    // rec is null when the rows are missing or of another type; leaving here keeps the field
    // addresses below from being taken through a null pointer.
    if (!TB_ASSERT(rec, "CItemsListBodyEdit::Customize")) return;
    EnableAddRow(false);
    EnableInsertRow(false);
    EnableDeleteRow(true);
    AddColumn("NumOrdine", _TB("Nr.Ordine"), 0, IDC_CP_IT_ORDNO, &rec->SaleOrdNo,
              RUNTIME_CLASS(CStrStatic));
    AddColumn("Item", _TB("Articolo"), 0, IDC_CP_IT_ITEM, &rec->Item, RUNTIME_CLASS(CStrStatic));
    AddColumn("Description", _TB("Descrizione"), 0, IDC_CP_IT_DESCRI, &rec->Description,
              RUNTIME_CLASS(CStrStatic));
    AddColumn("UoM", _TB("UnMis."), 0, IDC_CP_IT_UOM, &rec->UoM, RUNTIME_CLASS(CStrStatic));
    AddColumn("Quantity", _TB("Quantità"), 0, IDC_CP_IT_QTY, &rec->Qty,
              RUNTIME_CLASS(CQuantityStatic));
    AddColumn("PacksUoM", _TB("UnMis Colli"), 0, IDC_CP_IT_PACKS_UOM, &rec->PacksUoM,
              RUNTIME_CLASS(CStrStatic));
    AddColumn("NoOfPacks", _TB("Nr.Colli"), 0, IDC_CP_IT_PACKS, &rec->NoOfPacks,
              RUNTIME_CLASS(CQuantityStatic));
    AddColumn("GrossWeight", _TB("Peso Lordo"), 0, IDC_CP_IT_WEIGHT, &rec->GrossWeight,
              RUNTIME_CLASS(CQuantityStatic));
    AddColumn("GrossVolume", _TB("Cubaggio"), 0, IDC_CP_IT_VOLUME, &rec->GrossVolume,
              RUNTIME_CLASS(CQuantityStatic));
    AddColumn("Location", _TB("Ubicazione"), 0, IDC_CP_IT_LOCATION, &rec->Location,
              RUNTIME_CLASS(CStrStatic));
    const struct {
        const char* name;
        const char* title;
        UINT id;
        DataObj* data;
    } places[] = {{"Fila", "Fila", IDC_CP_IT_ROW, &rec->RowNo},
                  {"Bancale", "Bancale", IDC_CP_IT_BENCH, &rec->Bench},
                  {"Piano", "Piano", IDC_CP_IT_PLAN, &rec->PlanNo}};
    // AddColumn can give back null, so size and status are set just on a column that was really
    // added.
    for (const auto& place : places)
        if (ColumnInfo* c = AddColumn(place.name, _TB(place.title), 0, place.id, place.data,
                                      RUNTIME_CLASS(CStrStatic))) {
            c->SetCtrlSize(16, 4, 0);
            c->SetStatus(1);
        }
}

}  // namespace haulbatches
