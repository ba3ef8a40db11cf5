/*
 * Ties the fields of a purchase document line to the columns of its table, in the same order of
 * steps as the header record: upper-case settings, binding, then optional initialisation. Besides
 * its own goods and amounts, a line holds the ids and positions of the documents it came from, and
 * other code follows those back.
 */
#include "erp/purchases/TPurchaseDocDetail.h"

namespace erp {

IMPLEMENT_DYNCREATE(TPurchaseDocDetail, SqlRecord)

TPurchaseDocDetail::TPurchaseDocDetail(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Supplier.SetUpperCase();
    Item.SetUpperCase();
    TaxCode.SetUpperCase();
    Lot.SetUpperCase();
    UoM.SetUpperCase();
    PacksUoM.SetUpperCase();
    OffsetAccount.SetUpperCase();
    Account.SetUpperCase();
    BindRecord();
    // With init false the fields are bound but Init is not run, so the caller must not count on
    // what it sets.
    if (init) Init();
}

void TPurchaseDocDetail::BindRecord() {
    // Post-increment keeps the positions contiguous: from p, the 33 columns take p to p+32, and
    // EndBindData receives p+33.
    int index = GetBindPosition();
    BindDataObj(index++, "PurchaseDocId", PurchaseDocId);
    BindDataObj(index++, "Line", Line);
    BindDataObj(index++, "DocumentType", DocumentType);
    BindDataObj(index++, "Supplier", Supplier);
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "UoM", UoM);
    BindDataObj(index++, "Qty", Qty);
    BindDataObj(index++, "PacksUoM", PacksUoM);
    BindDataObj(index++, "Packs", Packs);
    BindDataObj(index++, "DocumentDate", DocumentDate);
    BindDataObj(index++, "PurchaseType", PurchaseType);
    BindDataObj(index++, "UnitValue", UnitValue);
    BindDataObj(index++, "LineAmount", LineAmount);
    BindDataObj(index++, "LineType", LineType);
    BindDataObj(index++, "DiscountFormula", DiscountFormula);
    // SummarisedBills collects this id from current and stored lines to learn which bills an
    // invoice still carries; an empty one counts as no bill.
    BindDataObj(index++, "SourceDocId", SourceDocId);
    BindDataObj(index++, "SourceLine", SourceLine);
    // PurchaseOrderLinesFollowed names this column, SourcePosition and SourceOrderSubId as strings
    // to trace a line back to its order, so the three names must match there.
    BindDataObj(index++, "SourceOrderId", SourceOrderId);
    BindDataObj(index++, "SourcePosition", SourcePosition);
    BindDataObj(index++, "Description", Description);
    BindDataObj(index++, "NetPrice", NetPrice);
    BindDataObj(index++, "NetWeight", NetWeight);
    BindDataObj(index++, "GrossWeight", GrossWeight);
    BindDataObj(index++, "GrossVolume", GrossVolume);
    BindDataObj(index++, "OffsetAccount", OffsetAccount);
    BindDataObj(index++, "NoPrint", NoPrint);
    BindDataObj(index++, "InStatistics", InStatistics);
    BindDataObj(index++, "Lot", Lot);
    BindDataObj(index++, "Account", Account);
    BindDataObj(index++, "TaxCode", TaxCode);
    BindDataObj(index++, "SourceInvoiceId", SourceInvoiceId);
    BindDataObj(index++, "SourceInvoiceLine", SourceInvoiceLine);
    // Belongs with SourceOrderId and SourcePosition although it is bound apart from them.
    BindDataObj(index++, "SourceOrderSubId", SourceOrderSubId);
    EndBindData(index);
}

}  // namespace erp
