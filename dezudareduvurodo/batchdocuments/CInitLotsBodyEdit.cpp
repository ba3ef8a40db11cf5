/*
 * Lays out the grid of items for the lot initialisation and colours its cells. The columns are
 * declared once on the prototype record of the document's rows, and the colours are then worked
 * out cell by cell from the row's stock.
 */
#include "dezudareduvurodo/batchdocuments/CInitLotsBodyEdit.h"

#include "dezudareduvurodo/batchdocuments/DBTInitLots.h"
#include "dezudareduvurodo/batchdocuments/TradeBatchesIds.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(CInitLotsBodyEdit, CBodyEdit)

CInitLotsBodyEdit::CInitLotsBodyEdit() : CBodyEdit("InitLots") {}

void CInitLotsBodyEdit::Customize() {
    const auto* rows = dynamic_cast<DBTInitLots*>(GetRows());
    // The columns take field addresses from this prototype, so without it, or with rows of another
    // type, no column can be added.
    tradetables::TInitLotsRighe* rec = rows ? rows->GetPrototype() : nullptr;
    if (!TB_ASSERT(rec, "CInitLotsBodyEdit::Customize")) return;
    // The document fills the list itself, so rows are neither added nor removed by hand.
    EnableAddRow(false);
    EnableInsertRow(false);
    EnableDeleteRow(false);
    AddColumn("Sel", _TB("Sel"), 0, IDC_IL_COL_SEL, &rec->l_Selezione, RUNTIME_CLASS(CBoolButton));
    AddColumn("Articolo", _TB("Articolo"), 0, IDC_IL_COL_ITEM, &rec->l_Articolo,
              RUNTIME_CLASS(CStrStatic));
    AddColumn("Descrizione", _TB("Descrizione"), 0, IDC_IL_COL_DESCRI, &rec->l_Descrizione,
              RUNTIME_CLASS(CStrStatic));
    AddColumn("Giacenza", _TB("Giacenza"), 0, IDC_IL_COL_QTY, &rec->l_Giacenza,
              RUNTIME_CLASS(CQuantityStatic));
}

bool CInitLotsBodyEdit::OnGetCustomColor(SqlRecord* record, UINT columnId, COLORREF& text,
                                         COLORREF& background) {
    const auto* row = dynamic_cast<tradetables::TInitLotsRighe*>(record);
    if (!row) return false;
    const double stock = row->l_Giacenza;
    // Tested before the column, so a stock of -2 reddens the whole row, while 5 greys just the
    // quantity cell. A negative remainder that DataQty takes as empty does not count as below
    // zero.
    if (stock < 0.0 && !DataQty(stock).IsEmpty()) {
        text = 0;
        background = RGB(255, 0, 0);
        return true;
    }
    if (columnId != IDC_IL_COL_QTY) return false;
    text = 0;
    background = RGB(200, 200, 200);
    return true;
}

}  // namespace tradebatches
