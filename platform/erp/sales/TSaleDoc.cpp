/*
 * Maps the header of a sales document to its table columns. The constructor first marks the code
 * fields as upper case, then binds every field under a running index, and calls Init last, if it
 * was asked to.
 */
#include "erp/sales/TSaleDoc.h"

namespace erp {

IMPLEMENT_DYNCREATE(TSaleDoc, SqlRecord)

TSaleDoc::TSaleDoc(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    // These are the codes the header refers to other data by. DocNo is the one text field left
    // out, so the document number is not forced to upper case.
    CustSupp.SetUpperCase();
    Salesperson.SetUpperCase();
    PriceList.SetUpperCase();
    InventoryReason.SetUpperCase();
    ReturnInventoryReason.SetUpperCase();
    Storage.SetUpperCase();
    Currency.SetUpperCase();
    Language.SetUpperCase();
    Job.SetUpperCase();
    Area.SetUpperCase();
    StubBook.SetUpperCase();
    TaxJournal.SetUpperCase();
    InvoiceType.SetUpperCase();
    PaymentTerm.SetUpperCase();
    AccTpl.SetUpperCase();
    BindRecord();
    // With init false the record is bound all the same and only Init is skipped.
    if (init) Init();
}

void TSaleDoc::BindRecord() {
    // The index counts on from the position the base class gives, so the order of the calls
    // decides the place of each column. If it starts at 0, SaleDocId gets 0 and PostedToInventory
    // 33, and EndBindData receives 34, one past the last column. A column put in the middle would
    // shift all those after it.
    int index = GetBindPosition();
    BindDataObj(index++, "SaleDocId", SaleDocId);
    BindDataObj(index++, "DocumentType", DocumentType);
    BindDataObj(index++, "DocNo", DocNo);
    BindDataObj(index++, "DocumentDate", DocumentDate);
    BindDataObj(index++, "CustSuppType", CustSuppType);
    BindDataObj(index++, "CustSupp", CustSupp);
    BindDataObj(index++, "Salesperson", Salesperson);
    BindDataObj(index++, "PriceList", PriceList);
    BindDataObj(index++, "InventoryReason", InventoryReason);
    BindDataObj(index++, "Issued", Issued);
    BindDataObj(index++, "Invoiced", Invoiced);
    BindDataObj(index++, "Storage", Storage);
    BindDataObj(index++, "Currency", Currency);
    BindDataObj(index++, "FixingDate", FixingDate);
    BindDataObj(index++, "FixingIsManual", FixingIsManual);
    BindDataObj(index++, "Fixing", Fixing);
    BindDataObj(index++, "Language", Language);
    BindDataObj(index++, "Job", Job);
    BindDataObj(index++, "Area", Area);
    BindDataObj(index++, "ToBeInvoiced", ToBeInvoiced);
    BindDataObj(index++, "Correction", Correction);
    BindDataObj(index++, "AlternativeDate", AlternativeDate);
    BindDataObj(index++, "StubBook", StubBook);
    BindDataObj(index++, "TaxJournal", TaxJournal);
    BindDataObj(index++, "InvoiceType", InvoiceType);
    BindDataObj(index++, "ReturnInventoryReason", ReturnInventoryReason);
    BindDataObj(index++, "InvEntryId", InvEntryId);
    BindDataObj(index++, "ReturnInvEntryId", ReturnInvEntryId);
    BindDataObj(index++, "ReturnFlagA", ReturnFlagA);
    BindDataObj(index++, "ReturnFlagB", ReturnFlagB);
    BindDataObj(index++, "PaymentTerm", PaymentTerm);
    BindDataObj(index++, "AccTpl", AccTpl);
    BindDataObj(index++, "AccountingDate", AccountingDate);
    BindDataObj(index++, "PostedToInventory", PostedToInventory);
    EndBindData(index);
}

}  // namespace erp
