/*
 * Ties the fields of the purchase document header to the columns of its table. The constructor
 * first sets the upper-case fields, then binds the columns, and last initialises the values if
 * asked to.
 */
#include "erp/purchases/TPurchaseDoc.h"

namespace erp {

IMPLEMENT_DYNCREATE(TPurchaseDoc, SqlRecord)

TPurchaseDoc::TPurchaseDoc(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    // DocNo and LogNo are not among the fields given this setting.
    Supplier.SetUpperCase();
    Reason.SetUpperCase();
    AccTpl.SetUpperCase();
    Currency.SetUpperCase();
    Job.SetUpperCase();
    Salesperson.SetUpperCase();
    Area.SetUpperCase();
    // Called from a constructor, this runs this class's own BindRecord even when the object is of
    // a derived class.
    BindRecord();
    if (init) Init();
}

void TPurchaseDoc::BindRecord() {
    // The index rises by one per column: starting at p, the 23 columns take p to p+22 and
    // EndBindData receives p+23.
    int index = GetBindPosition();
    BindDataObj(index++, "PurchaseDocId", PurchaseDocId);
    BindDataObj(index++, "DocumentType", DocumentType);
    BindDataObj(index++, "DocNo", DocNo);
    BindDataObj(index++, "DocumentDate", DocumentDate);
    BindDataObj(index++, "Supplier", Supplier);
    // SummarisedBills updates this column by name, together with PurchaseDocId, so renaming either
    // means changing it there too.
    BindDataObj(index++, "Invoiced", Invoiced);
    BindDataObj(index++, "Reason", Reason);
    BindDataObj(index++, "PostingDate", PostingDate);
    BindDataObj(index++, "AccTpl", AccTpl);
    BindDataObj(index++, "NoPayables", NoPayables);
    BindDataObj(index++, "InvEntryId", InvEntryId);
    BindDataObj(index++, "JournalEntryId", JournalEntryId);
    BindDataObj(index++, "PayablesId", PayablesId);
    BindDataObj(index++, "Confirmed", Confirmed);
    BindDataObj(index++, "PostedToInventory", PostedToInventory);
    BindDataObj(index++, "Currency", Currency);
    BindDataObj(index++, "FixingDate", FixingDate);
    BindDataObj(index++, "FixingIsManual", FixingIsManual);
    BindDataObj(index++, "Fixing", Fixing);
    BindDataObj(index++, "LogNo", LogNo);
    BindDataObj(index++, "Job", Job);
    BindDataObj(index++, "Salesperson", Salesperson);
    BindDataObj(index++, "Area", Area);
    EndBindData(index);
}

}  // namespace erp
