/*
 * Sets up a row for one good of a loan contract: the fields are bound to their columns, then
 * initialised if asked.
 */
#include "rizezudu/dbl/TContractDetail.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(TContractDetail, SqlRecord)

TContractDetail::TContractDetail(bool init) : SqlRecord(GetStaticName()) {
    // No field is marked upper case first, unlike the item code in the other tables that hold lent
    // goods.
    BindRecord();
    if (init) Init();
}

void TContractDetail::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Contract_Id", Contract_Id);
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "UoM", UoM);
    BindDataObj(i++, "Qty", Qty);
    BindDataObj(i++, "IdNumber", IdNumber);
    BindDataObj(i++, "UnitValue", UnitValue);
    BindDataObj(i++, "LineAmount", LineAmount);
    BindDataObj(i++, "ReturnDate", ReturnDate);
    EndBindData(i);
}

}  // namespace lendtables
