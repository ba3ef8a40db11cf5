/*
 * Keeps the item record that the item document's slaves take their key from. The query filters on
 * the code in the record itself, there being no master above it. OnCheckPrimaryKey wants a code
 * and, for a new item, one that is not stored yet.
 */
#include "erp/items/DBTItems.h"

#include "erp/items/TRItems.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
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
    m_pTable->AddFilterParam(GetItem()->Item, "P1");
}

void DBTItems::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetItem()->Item);
}

bool DBTItems::OnCheckPrimaryKey() {
    TItem* item = GetItem();
    if (item->Item.IsEmpty()) {
        SetError("The item needs a code", &item->Item);
        return false;
    }
    // Only a new item is looked up: an edited one would find its own row and be refused.
    if (GetDocument()->GetFormMode() != CAbstractFormDoc::NEW) return true;
    // Refused here, before any write, rather than on the key's constraint in the insert.
    TRItems reader(GetDocument());
    if (reader.FindRecord(item->Item) != TableReader::FOUND) return true;
    SetError("The item " + item->Item.GetString() + " already exists", &item->Item);
    return false;
}

void DBTItems::OnDisableControlsForEdit() {
    // The slaves copy this code into their own keys, so it must not change under rows already
    // stored.
    GetItem()->Item.SetReadOnly();
}

}  // namespace erp
