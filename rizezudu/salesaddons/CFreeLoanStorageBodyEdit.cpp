/*
 * Lays out a read-only grid of lent goods with their inventory, delivered, returned and balance
 * quantities. Customize takes the record of the DBTFreeLoanStorage behind the grid and ties one
 * column to each of six of its fields, so the rows shown are those the query reads.
 */
#include "rizezudu/salesaddons/CFreeLoanStorageBodyEdit.h"

#include "qvserver/dbl/VItemsStorageQty.h"
#include "rizezudu/salesaddons/DBTFreeLoanStorage.h"
#include "rizezudu/salesaddons/LendSalesHooksIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace lendsaleshooks {

IMPLEMENT_DYNCREATE(CFreeLoanStorageBodyEdit, CBodyEdit)

void CFreeLoanStorageBodyEdit::Customize() {
    EnableAddRow(false);
    EnableInsertRow(false);
    EnableDeleteRow(false);
    // Both casts must succeed, because the columns take addresses inside this record. Otherwise
    // the method stops before adding a column.
    auto* rows = dynamic_cast<DBTFreeLoanStorage*>(GetRows());
    auto* row = rows ? dynamic_cast<hubtables::VItemsStorageQty*>(rows->GetRecord()) : nullptr;
    if (!TB_ASSERT(row, "CFreeLoanStorageBodyEdit::Customize")) return;
    struct Column {
        const char* name;
        const char* title;
        UINT id;
        DataObj* data;
        const CRuntimeClass* control;
    };
    const Column columns[] = {
        {"Item", "Articolo", IDC_FLS_ITEM, &row->Item, RUNTIME_CLASS(CStrStatic)},
        {"Descrizione", "Descrizione", IDC_FLS_DESCRIPTION, &row->Description,
         RUNTIME_CLASS(CStrStatic)},
        {"Inventario", "Inventario", IDC_FLS_INVENTORY, &row->InventoryQty,
         RUNTIME_CLASS(CQuantityStatic)},
        {"Consegnato", "Consegnato", IDC_FLS_DELIVERED, &row->DeliveredQty,
         RUNTIME_CLASS(CQuantityStatic)},
        {"Reso", "Reso", IDC_FLS_RETURNED, &row->ReturnedQty, RUNTIME_CLASS(CQuantityStatic)},
        {"Qta.Saldo", "Qta.Saldo", IDC_FLS_BALANCE, &row->BalanceQty,
         RUNTIME_CLASS(CQuantityStatic)},
    };
    for (const Column& c : columns) {
        // The name is passed as it stands, while the title goes through _TB. A column that could
        // not be created is skipped and the others still follow.
        ColumnInfo* info = AddColumn(c.name, _TB(c.title), 0, c.id, c.data, c.control);
        if (!info) continue;
        info->SetReadOnly(true);
        if (c.id == IDC_FLS_DESCRIPTION) info->SetCtrlSize(32, 2);
    }
}

}  // namespace lendsaleshooks
