/*
 * Looks up an item by code among those flagged as advertising material, with the code kept in a
 * member between FindRecord and the query hooks.
 */
#include "vuvaradezovovuzoviv/dbl/TRAdvertisingItems.h"

#include "tbgeneric/DataBool.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace pacttables {

IMPLEMENT_DYNAMIC(TRAdvertisingItems, TableReader)

TRAdvertisingItems::TRAdvertisingItems(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TAdvertisingItems), document) {}

TableReader::FindResult TRAdvertisingItems::FindRecord(const DataStr& item) {
    m_Item = item;
    return TableReader::FindRecord();
}

TAdvertisingItems* TRAdvertisingItems::GetRecord() const {
    return RecordAs<TAdvertisingItems>("TRAdvertisingItems::GetRecord");
}

void TRAdvertisingItems::OnDefineQuery() {
    TAdvertisingItems* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Item, "P1");
    // The flag is part of the filter, so an item that exists without it is not found, just like an
    // unknown code.
    m_pTable->AddFilterParam(rec->IsAdvertising, "P2");
}

void TRAdvertisingItems::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Item);
    // The flag is fixed to true here; callers choose the item code alone.
    m_pTable->SetParamValue("P2", DataBool(true));
}

bool TRAdvertisingItems::IsEmptyQuery() {
    return m_Item.IsEmpty();
}

}  // namespace pacttables
