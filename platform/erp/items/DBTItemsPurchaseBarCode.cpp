/*
 * Reads and keys the bar codes an item is bought under. The query is limited to the master's item
 * and sorted by bar code, and OnPreparePrimaryKey gives a row that same item, so the user enters
 * just the code. An empty code is reported by OnCheckPrimaryKey; for a code entered twice the two
 * duplicate hooks supply the field to point at and the message.
 */
#include "erp/items/DBTItemsPurchaseBarCode.h"

#include "erp/items/TItem.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTItemsPurchaseBarCode, DBTSlaveBuffered)

DBTItemsPurchaseBarCode::DBTItemsPurchaseBarCode(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TItemsPurchaseBarCode), document, "PurchaseBarCodes") {}

// The query definition and the grid's columns refer to the fields of this record, not to those of
// a row.
TItemsPurchaseBarCode* DBTItemsPurchaseBarCode::GetPrototype() const {
    TB_ASSERT(GetRecord() && GetRecord()->IsKindOf(RUNTIME_CLASS(TItemsPurchaseBarCode)),
              "DBTItemsPurchaseBarCode::GetPrototype");
    return dynamic_cast<TItemsPurchaseBarCode*>(GetRecord());
}

void DBTItemsPurchaseBarCode::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetPrototype()->Item, "P1");
    m_pTable->AddSortColumn(GetPrototype()->BarCode);
}

void DBTItemsPurchaseBarCode::OnPrepareQuery() {
    auto* item = dynamic_cast<TItem*>(GetMasterRecord());
    m_pTable->SetParamValue("P1", item ? item->Item : DataStr());
}

void DBTItemsPurchaseBarCode::OnPreparePrimaryKey(int, SqlRecord* record) {
    auto* code = dynamic_cast<TItemsPurchaseBarCode*>(record);
    auto* item = dynamic_cast<TItem*>(GetMasterRecord());
    // The item is written from the master, so a new row needs no item of its own and cannot end up
    // under another one.
    if (code && item) code->Item = item->Item;
}

DataObj* DBTItemsPurchaseBarCode::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* code = dynamic_cast<TItemsPurchaseBarCode*>(record);
    return code && code->BarCode.IsEmpty() ? &code->BarCode : nullptr;
}

DataObj* DBTItemsPurchaseBarCode::GetDuplicateKeyPos(SqlRecord* record) {
    auto* code = dynamic_cast<TItemsPurchaseBarCode*>(record);
    return code ? &code->BarCode : nullptr;
}

std::string DBTItemsPurchaseBarCode::GetDuplicateKeyMsg(SqlRecord* record) {
    auto* code = dynamic_cast<TItemsPurchaseBarCode*>(record);
    // The text is formatted within this one expression, so the pointer from c_str() is still valid
    // when it is read.
    return cwsprintf("The bar code %s is given twice",
                     code ? code->BarCode.GetString().c_str() : "");
}

}  // namespace erp
