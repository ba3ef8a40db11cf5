/*
 * Sets up the inventory entry header as a database record. The constructor first marks the code
 * fields as upper case, then binds the members to their columns and finally runs Init if asked to.
 */
#include "erp/inventory/TInventoryEntries.h"

namespace erp {

IMPLEMENT_DYNCREATE(TInventoryEntries, SqlRecord)

TInventoryEntries::TInventoryEntries(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    // Only codes are forced to upper case; DocNo, Notes and ExtRefNo are free text or outside
    // numbers and are left out.
    Reason.SetUpperCase();
    CustSupp.SetUpperCase();
    StoragePhase1.SetUpperCase();
    StoragePhase2.SetUpperCase();
    Storage.SetUpperCase();
    SpecificatorPhase1.SetUpperCase();
    SpecificatorPhase2.SetUpperCase();
    Currency.SetUpperCase();
    Language.SetUpperCase();
    Job.SetUpperCase();
    Salesperson.SetUpperCase();
    Area.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TInventoryEntries::BindRecord() {
    // Columns take consecutive positions from the one the base record gives, in the order of the
    // members in the header. A column inserted in the middle would shift those after it.
    int index = GetBindPosition();
    BindDataObj(index++, "EntryId", EntryId);
    BindDataObj(index++, "PostingDate", PostingDate);
    BindDataObj(index++, "DocNo", DocNo);
    BindDataObj(index++, "Reason", Reason);
    BindDataObj(index++, "CustSuppType", CustSuppType);
    BindDataObj(index++, "CustSupp", CustSupp);
    BindDataObj(index++, "StoragePhase1", StoragePhase1);
    BindDataObj(index++, "StoragePhase2", StoragePhase2);
    BindDataObj(index++, "DocumentDate", DocumentDate);
    BindDataObj(index++, "Storage", Storage);
    BindDataObj(index++, "Notes", Notes);
    BindDataObj(index++, "SpecificatorTypePhase1", SpecificatorTypePhase1);
    BindDataObj(index++, "SpecificatorPhase1", SpecificatorPhase1);
    BindDataObj(index++, "SpecificatorTypePhase2", SpecificatorTypePhase2);
    BindDataObj(index++, "SpecificatorPhase2", SpecificatorPhase2);
    BindDataObj(index++, "Currency", Currency);
    BindDataObj(index++, "FixingDate", FixingDate);
    BindDataObj(index++, "FixingIsManual", FixingIsManual);
    BindDataObj(index++, "Fixing", Fixing);
    BindDataObj(index++, "Language", Language);
    BindDataObj(index++, "Job", Job);
    BindDataObj(index++, "Salesperson", Salesperson);
    BindDataObj(index++, "Area", Area);
    BindDataObj(index++, "ExtRefNo", ExtRefNo);
    // The index now stands one past the last column: 24 columns from position p end with p + 24.
    EndBindData(index);
}

}  // namespace erp
