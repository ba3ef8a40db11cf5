/*
 * Sets up a contract's header row: the fields are bound to their columns, then initialised if
 * asked.
 */
#include "rizezudu/dbl/TContracts.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(TContracts, SqlRecord)

TContracts::TContracts(bool init) : SqlRecord(GetStaticName()) {
    // Binding comes before Init here, as in the other records.
    BindRecord();
    if (init) Init();
}

void TContracts::BindRecord() {
    // Each i++ gives a column the next position. A new field needs its own line before
    // EndBindData, which takes the position after the last one.
    int i = GetBindPosition();
    BindDataObj(i++, "Contract_Id", Contract_Id);
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "CompName", CompName);
    BindDataObj(i++, "ContractNo", ContractNo);
    BindDataObj(i++, "ContractDate", ContractDate);
    BindDataObj(i++, "ExpirationDate", ExpirationDate);
    BindDataObj(i++, "IsRendered", IsRendered);
    BindDataObj(i++, "ReturnDate", ReturnDate);
    BindDataObj(i++, "IsDisabled", IsDisabled);
    BindDataObj(i++, "Notes", Notes);
    BindDataObj(i++, "TotContract", TotContract);
    BindDataObj(i++, "Doc_Id", Doc_Id);
    BindDataObj(i++, "DocNo", DocNo);
    BindDataObj(i++, "DocDate", DocDate);
    EndBindData(i);
}

}  // namespace lendtables
