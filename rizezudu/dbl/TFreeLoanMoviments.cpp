/*
 * Sets up a loan movement's row. Customer, branch and item are marked upper case, then the stored
 * fields are bound, followed by one local field that serves only in memory, and Init runs last if
 * asked.
 */
#include "rizezudu/dbl/TFreeLoanMoviments.h"

#include "tbgeneric/ReleaseAssert.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(TFreeLoanMoviments, SqlRecord)

TFreeLoanMoviments::TFreeLoanMoviments(bool init) : SqlRecord(GetStaticName()) {
    Customer.SetUpperCase();
    Branch.SetUpperCase();
    Item.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TFreeLoanMoviments::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "CustomerBranch", CustomerBranch);
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "Branch", Branch);
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "FreeLoanAction", FreeLoanAction);
    BindDataObj(i++, "IsRendered", IsRendered);
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "IdNumber", IdNumber);
    BindDataObj(i++, "Qty", Qty);
    BindDataObj(i++, "PlantDate", PlantDate);
    BindDataObj(i++, "FiscalYear", FiscalYear);
    BindDataObj(i++, "Notes", Notes);
    // EntryId and InvEntryLine point to the inventory entry, SellId and SellLine to the sale; each
    // pair has its own notes.
    BindDataObj(i++, "EntryId", EntryId);
    BindDataObj(i++, "InvEntryLine", InvEntryLine);
    BindDataObj(i++, "EntryNotes", EntryNotes);
    BindDataObj(i++, "SellId", SellId);
    BindDataObj(i++, "SellLine", SellLine);
    BindDataObj(i++, "SellNotes", SellNotes);
    TB_ASSERT(l_IsDelete.GetDataType() != WORD(1), "TFreeLoanMoviments::BindRecord");
    // Bound as local under the name "IsDelete", without the l_ of the member. It still takes a
    // position, so EndBindData gets the one after it.
    BindLocalDataObj(i++, "IsDelete", l_IsDelete, 0, true);
    EndBindData(i);
}

}  // namespace lendtables
