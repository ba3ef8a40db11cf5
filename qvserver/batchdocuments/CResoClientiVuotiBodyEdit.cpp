/*
 * Builds the grid in which returned quantities are typed against container balances, and colours
 * the rows with a negative balance. Customize binds each column to a field of the detail record of
 * the rows, and OnGetCustomColor later receives the records one by one.
 */
#include "qvserver/batchdocuments/CResoClientiVuotiBodyEdit.h"

#include "erp/items/HKLItems.h"
#include "qvserver/batchdocuments/BDResoClientiVuoti.h"
#include "qvserver/batchdocuments/ResoClientiVuotiIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace hubbatches {

IMPLEMENT_DYNCREATE(CResoClientiVuotiBodyEdit, CBodyEdit)

CResoClientiVuotiBodyEdit::CResoClientiVuotiBodyEdit() : CBodyEdit("ResoClientiVuotiBody") {}

void CResoClientiVuotiBodyEdit::Customize() {
    const auto* rows = dynamic_cast<DBTEnhSaldoVuoti*>(GetRows());
    TEnhSaldoVuoti* rec = rows ? rows->GetDetail() : nullptr;
    // A rows object of another type also ends here, since the failed cast leaves rec null; the
    // columns need its field addresses.
    if (!TB_ASSERT(rec, "CResoClientiVuotiBodyEdit::Customize")) return;
    BDResoClientiVuoti* document = rows->GetDocument();
    EnableAddRow(false);
    EnableInsertRow(false);
    EnableDeleteRow(true);
    if (ColumnInfo* c =
            AddColumn("Vuoto", _TB("Vuoto"), 0, IDC_RESO_BODY_VUOTO, &rec->Item,
                      RUNTIME_CLASS(CStrStatic), document ? document->GetHKLBodyVuoto() : nullptr))
        c->SetCtrlSize(21, 1, 0);
    if (ColumnInfo* c = AddColumn("Description", _TB("Descrizione"), 0, IDC_RESO_BODY_DESCRIPTION,
                                  &rec->l_Description, RUNTIME_CLASS(CStrStatic)))
        c->SetCtrlSize(32, 2, 0);
    // The only editable column. Its allowed range comes from the document class, so grid and
    // document share one rule.
    if (ColumnInfo* c = AddColumn("Quantity", _TB("Quantita Resa"), 0, IDC_RESO_BODY_QTYRESO,
                                  &rec->l_QtyReso, RUNTIME_CLASS(CQuantityEdit)))
        c->GetParsedCtrl()->SetDeclaredRange(BDResoClientiVuoti::QtaResaRange());
    AddColumn("BalanceQty", _TB("Saldo Qta"), 0, IDC_RESO_BODY_BALANCE, &rec->l_BalanceQty,
              RUNTIME_CLASS(CQuantityStatic));
}

bool CResoClientiVuotiBodyEdit::OnGetCustomColor(SqlRecord* record, UINT, COLORREF& text,
                                                 COLORREF& background) {
    const auto* row = dynamic_cast<TEnhSaldoVuoti*>(record);
    // A balance of exactly 0 keeps the normal colours.
    if (!row || row->l_BalanceQty >= 0) return false;
    text = 0;
    // COLORREF holds red in its lowest byte, so 255 is pure red, under text of 0, black.
    background = 255;
    return true;
}

}  // namespace hubbatches
