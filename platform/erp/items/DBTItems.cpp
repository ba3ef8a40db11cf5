#include "erp/items/DBTItems.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTItems, DBTMaster)

DBTItems::DBTItems(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TItem), document, "Items") {}

TItem* DBTItems::GetItem() const {
    TB_ASSERT(GetRecord() && GetRecord()->IsKindOf(RUNTIME_CLASS(TItem)), "DBTItems::GetItem");
    return dynamic_cast<TItem*>(GetRecord());
}

void DBTItems::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(GetItem()->Item);
    m_pTable->AddParam("P1", GetItem()->Item);
}

void DBTItems::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetItem()->Item);
}

bool DBTItems::OnCheckPrimaryKey() {
    if (!GetItem()->Item.IsEmpty()) return true;
    SetError("The item needs a code", &GetItem()->Item);
    return false;
}

void DBTItems::OnDisableControlsForEdit() {
    GetItem()->Item.SetReadOnly();
}

}  // namespace erp
